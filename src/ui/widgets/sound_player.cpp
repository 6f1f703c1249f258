// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/sound_player.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <cstdlib>

namespace quiranda::widgets {

// News of the table is turned into sounds, played by a module that is loaded on demand. Each piece
// of news passes through soundFor, then the enabled_ toggle, then play, which gets the output from
// findOutput. That search runs once, at the first sound wanted, and its result, even a failure,
// stays for the life of the player.
SoundPlayer::SoundPlayer(ui::NewsFeed& news, std::function<bool()> enabled, QStringList modules)
    : news_(news), enabled_(std::move(enabled)), modules_(std::move(modules)) {
    listener_ = news_.listen([this](const ui::TableNews& n) {
        if (const auto s = soundFor(n.what); s && enabled_()) play(*s);
    });
}

SoundPlayer::~SoundPlayer() {
    // The listener holds this object's address, so it is taken off before anything it uses is
    // destroyed.
    news_.forget(listener_);
    // The output's code lives in the module: it goes first. The module stays mapped (Qt keeps
    // its types registered), as a loaded plug-in does.
    output_.reset();
}

QStringList SoundPlayer::defaultModules() {
    const QString dir = QCoreApplication::applicationDirPath();
    return {dir + "/libquiranda_sound.so",
            QDir::cleanPath(dir + "/" QUIRANDA_MODULE_DIR "/libquiranda_sound.so")};
}

std::optional<Sound> SoundPlayer::soundFor(ui::News what) {
    // There is no default, so a compiler can warn of a news value left out; the return after the
    // switch serves values outside the list.
    switch (what) {
        case ui::News::Shuffle:
            return Sound::Shuffle;
        case ui::News::Cut:
            return Sound::Cut;
        case ui::News::CardPlayed:
            return Sound::Card;
        case ui::News::TrickTaken:
            return Sound::Trick;
        case ui::News::Truco:
            return Sound::Truco;
        case ui::News::MatchWon:
            return Sound::MatchWon;
        case ui::News::MatchLost:
            return Sound::MatchLost;
        case ui::News::Deal:
            return std::nullopt;  // the cut's sound goes with it
        case ui::News::TrickJudged:
        case ui::News::HandResult:
        case ui::News::Call:
            return std::nullopt;  // shown, not heard: the trick's sound is its sweep
    }
    return std::nullopt;
}

bool SoundPlayer::soundServerReachable() {
    // A non-empty PULSE_SERVER is taken at its word, without trying to connect; an empty one
    // counts as unset.
    if (const char* server = std::getenv("PULSE_SERVER"); server && *server) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime && *runtime &&
           QFileInfo::exists(QString::fromLocal8Bit(runtime) + "/pulse/native");
}

SoundOutput* SoundPlayer::findOutput() {
    if (lookedForOutput_) return output_.get();
    // Set before any check, so that every early return is remembered too: a sound server started
    // later is not noticed by this player.
    lookedForOutput_ = true;
    if (!soundServerReachable()) return nullptr;
    for (const QString& path : modules_) {
        if (!QFileInfo::exists(path)) continue;
        auto module = std::make_unique<QLibrary>(path);
        const auto make = reinterpret_cast<MakeSoundOutput>(module->resolve(kMakeSoundOutput));
        // A file that does not load or lacks the entry point is passed over for the next path.
        if (!make) continue;
        // Kept before make() is called: moduleLoaded() is then true even if make() gives no
        // output, and the search ends there all the same.
        module_ = std::move(module);
        output_.reset(make());
        break;
    }
    return output_.get();
}

void SoundPlayer::play(Sound s) {
    ++asked_;
    if (SoundOutput* output = findOutput()) output->play(s);
}

}  // namespace quiranda::widgets
