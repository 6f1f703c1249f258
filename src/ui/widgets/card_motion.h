// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cards that move: the window shows the way a card went to the place the table already gave
// it (dealt from the pile, played from a hand, a trick taken toward its taker, the card under
// the cut lifted off the pile). Each motion lasts 150 to 300 ms, eased; it moves the cards'
// widgets in the design's coordinates, which the renderer maps to the screen, and never the
// model. A new motion, or a change of the model to a moving card, ends the running one at once
// with every card where the model has it. Between motions no timer runs.
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QTimer>
#include <functional>
#include <vector>

#include "ui/widgets/form_renderer.h"
#include "view/table_news.h"

namespace quiranda::widgets {

class CardMotion : public QObject {
  public:
    // `enabled` says whether cards move at all (the "Animações" toggle); read at each news.
    CardMotion(FormRenderer& renderer, ui::NewsFeed& news, std::function<bool()> enabled);
    ~CardMotion() override;
    CardMotion(const CardMotion&) = delete;
    CardMotion& operator=(const CardMotion&) = delete;

    // How long each motion lasts, from its first card's start to its last card's arrival.
    static int lengthOf(ui::News what, int flights);
    static constexpr int kFrameMs = 16;

    bool running() const { return !tracks_.empty(); }
    // What the running motion shows, and how long it still runs.
    ui::News what() const { return what_; }
    int remainingMs() const;
    // Told after a motion ended (at its end, or cut short), with what it showed. It may not tell
    // the motion news of its own from inside: the motion is still ending.
    std::function<void(ui::News)> onFinished;
    bool timerActive() const { return timer_.isActive(); }
    // Ends the running motion now: every card where the model has it.
    void finish();
    // The motion as it stands `ms` after it began; past its end it finishes. With the clock
    // held, only this moves the cards (tests step a motion so instead of waiting for it).
    void seek(int ms);
    void holdClock(bool held) { clockHeld_ = held; }
    // Frames drawn since the window opened.
    long framesDrawn() const { return frames_; }

  private:
    struct Track {
        const ui::CardView* card;
        QRectF from, to;
        int delay, length;
        bool lifted, vanishes;
        QPointer<QWidget> above;  // the widget it lay under before it was raised
    };
    void take(const ui::TableNews& news);
    void tick();
    void draw(int ms);

    FormRenderer& renderer_;
    ui::NewsFeed& news_;
    std::function<bool()> enabled_;
    ui::News what_ = ui::News::Deal;
    std::vector<Track> tracks_;
    int length_ = 0;
    QTimer timer_;
    QElapsedTimer clock_;
    long frames_ = 0;
    bool clockHeld_ = false;
    int newsListener_ = 0;
    int formListener_ = 0;
};

}  // namespace quiranda::widgets
