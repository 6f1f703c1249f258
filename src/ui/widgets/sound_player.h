// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table's sounds as the news of the table come: a card put down, the shuffle, the cut, a
// call of truco, a trick taken, a match won or lost. They are played by the sound module (see
// sound_output.h), looked for at the first sound, not at start-up; a computer without a sound
// server or output (a build machine, the offscreen platform) plays nothing, says nothing, and
// the game goes on.
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "ui/sound/sound_output.h"
#include "view/table_news.h"

class QLibrary;

namespace quiranda::widgets {

class SoundPlayer {
  public:
    // `enabled` says whether sounds play at all (the "Som" toggle); read at each news. The
    // module is looked for in `modules`, first found first (by default beside the program, and
    // in the install's module folder found from it, where it is installed).
    SoundPlayer(ui::NewsFeed& news, std::function<bool()> enabled,
                QStringList modules = defaultModules());
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    static QStringList defaultModules();
    // The sound a piece of news makes, if any.
    static std::optional<Sound> soundFor(ui::News what);
    // Whether a sound output was found; only known after the first sound was asked for.
    bool hasOutput() const { return output_ != nullptr; }
    // Whether the sound module was loaded to look for one.
    bool moduleLoaded() const { return module_ != nullptr; }
    // Sounds asked for while the toggle was on, whether or not anything could play them.
    int asked() const { return asked_; }
    // Whether a sound server is there to be asked for an output: Qt's audio on Linux speaks to
    // PulseAudio (or PipeWire in its place), and without a server it only complains.
    static bool soundServerReachable();

  private:
    void play(Sound s);
    SoundOutput* findOutput();

    ui::NewsFeed& news_;
    std::function<bool()> enabled_;
    QStringList modules_;
    int listener_ = 0;
    int asked_ = 0;
    bool lookedForOutput_ = false;
    std::unique_ptr<QLibrary> module_;
    std::unique_ptr<SoundOutput> output_;
};

}  // namespace quiranda::widgets
