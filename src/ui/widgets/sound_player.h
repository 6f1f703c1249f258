#pragma once
// The table's sounds, played with Qt Multimedia as the news of the table come: a card put down,
// the shuffle, the cut, a call of truco, a trick taken, a match won or lost. The sound system is
// looked for at the first sound, not at start-up; a computer without one (a build machine, the
// offscreen platform) plays nothing, says nothing, and the game goes on.
#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "ui/model/table_news.h"
#include "ui/widgets/sound_synth.h"

class QSoundEffect;

namespace quiranda::widgets {

class SoundPlayer : public QObject {
  public:
    // `enabled` says whether sounds play at all (the "Som" toggle); read at each news.
    SoundPlayer(ui::NewsFeed& news, std::function<bool()> enabled);
    ~SoundPlayer() override;
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // The sound a piece of news makes, if any.
    static std::optional<Sound> soundFor(ui::News what);
    // Whether a sound output was found; only known after the first sound was asked for.
    bool hasOutput() const { return output_ == Output::Found; }
    // Sounds asked for while the toggle was on, whether or not anything could play them.
    int asked() const { return asked_; }
    // Whether a sound server is there to be asked for an output: Qt's audio on Linux speaks to
    // PulseAudio (or PipeWire in its place), and without a server it only complains.
    static bool soundServerReachable();

  private:
    void play(Sound s);
    bool findOutput();

    ui::NewsFeed& news_;
    std::function<bool()> enabled_;
    int listener_ = 0;
    int asked_ = 0;
    enum class Output { Unknown, Found, None } output_ = Output::Unknown;
    std::array<QSoundEffect*, kSounds.size()> effects_{};
};

}  // namespace quiranda::widgets
