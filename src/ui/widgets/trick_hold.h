// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window shows of a trick waits for the player to see it. The table takes every frame
// at once and its view moves on; the window keeps the judged trick in view for a while (both
// cards where they were played), then slides it toward the player who took it and leaves it
// smaller beside the table until the next trick is judged. A click on the table or the
// player's next card ends the wait at once. What happens meanwhile (the other player's next
// card, the next deal, a hand's result) is shown once the wait is over, in its order; the
// other player's first card of a hand waits for the deal to be seen too.
//
// Between the table's news and the window's motions and sounds: they listen to `shown()`, which
// tells the news as the window gets to them. The result of a trick (who took it, the result
// labels) appears when its last card has arrived, not while it is still on its way.
#include <QElapsedTimer>
#include <QObject>
#include <QRectF>
#include <QTimer>
#include <QVariantAnimation>
#include <array>
#include <memory>
#include <vector>

#include "ui/widgets/card_motion.h"
#include "ui/widgets/form_renderer.h"
#include "view/table_news.h"
#include "view/table_view.h"

namespace quiranda::widgets {

class TrickHold : public QObject {
  public:
    // How long a judged trick stays in view once both cards are down; 0 turns the wait off
    // (the news pass straight on). Window tests start with it off.
    static int standardHoldMs;
    static constexpr int kHoldMs = 1000;

    TrickHold(FormRenderer& renderer, ui::TableView& view);
    ~TrickHold() override;
    TrickHold(const TrickHold&) = delete;
    TrickHold& operator=(const TrickHold&) = delete;

    // The news as the window shows them.
    ui::NewsFeed& shown() { return shown_; }
    // The motion of the cards, which a trick's last card may still be on its way in.
    void watch(CardMotion& motion);
    // Lets go of the motion watched, which is about to go.
    void unwatch();
    void setHoldMs(int ms) { holdMs_ = ms; }
    int holdMs() const { return holdMs_; }
    void setZoom(qreal factor);

    enum class Stage { Idle, Arriving, Holding, Sweeping };
    Stage stage() const { return stage_; }
    // Whether the news of the table are waiting for the trick to be seen.
    bool waiting() const { return stage_ == Stage::Arriving || stage_ == Stage::Holding; }
    // Ends the wait now, as a click on the table does.
    void release();
    // With the clock held no timer runs: only step() moves on, to the end of the stage (or, at
    // rest, shows the card that waits for the deal).
    void holdClock(bool held) { clockHeld_ = held; }
    void step();

    // The cards of the judged trick as shown while it waits (the client side's, the server
    // side's, then at a table for four the partners'), and the last trick of two players,
    // smaller, beside the table.
    static constexpr int kMostCards = 4;
    const ui::CardView& heldCard(int i) const { return *held_[static_cast<std::size_t>(i)]; }
    const ui::CardView& lastCard(int i) const { return i == 0 ? last1_ : last2_; }
    QWidget* overlay() const { return overlay_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void take(const ui::TableNews& news);
    void holdTrick(const ui::TableNews& judged);
    void startHolding();
    void sweep();
    void settleSweep();
    void queue(const ui::TableNews& news);
    void replayQueued();
    void replayAfterDeal();
    void pass(const ui::TableNews& news);
    void animate(int ms);
    void placeGhosts(double progress);
    // The result controls show what they say only once the trick's last card has arrived.
    void holdResults();
    void releaseResults();
    void motionEnded(ui::News what);

    FormRenderer& renderer_;
    ui::TableView& view_;
    CardMotion* motion_ = nullptr;
    ui::NewsFeed shown_;
    int holdMs_ = standardHoldMs;
    Stage stage_ = Stage::Idle;
    bool clockHeld_ = false;

    // The ghosts of the trick: a form of their own over the table, which never takes a click.
    ui::Form ghosts_;
    ui::CardView held1_, held2_, last1_, last2_, held3_, held4_;
    std::array<ui::CardView*, kMostCards> held_{};
    QWidget* overlay_ = nullptr;
    std::unique_ptr<FormRenderer> ghostRenderer_;
    struct Path {
        ui::CardView* ghost;
        QRectF from, to;
    };
    std::vector<Path> paths_;
    QRectF towards_;  // where the trick goes: toward the hand of the player who took it
    QVariantAnimation animation_;
    bool leaving_ = false;
    QTimer holdTimer_;
    std::vector<const ui::CardView*> trickCards_;  // the table's own cards of the held trick

    std::vector<ui::TableNews> queued_;     // waiting for the trick to be seen
    std::vector<ui::TableNews> afterDeal_;  // the other player's card, waiting for the deal
    QElapsedTimer dealClock_;               // since the deal was shown
    int dealMs_ = 0;
    QTimer afterDealTimer_;

    std::vector<ui::Control*> results_;   // the trick's result controls
    std::vector<ui::Control*> changed_;   // changed since the last news was shown
    std::vector<ui::Control*> heldBack_;  // hidden until the trick's last card has arrived
    bool resultsHeld_ = false;

    int newsListener_ = 0;
    int formListener_ = 0;
};

}  // namespace quiranda::widgets
