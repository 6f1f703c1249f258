#include "ui/widgets/sound_player.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <cstdlib>

// The sounds the build wrote into the resources (sound-bake).
static void registerSounds() {
    Q_INIT_RESOURCE(prebaked_sounds);
}

namespace quiranda::widgets {

namespace {

QtMessageHandler passOn = nullptr;

// Qt's audio says it could not reach the sound server as a warning; a missing sound system is no
// fault of the game's, so that one is not shown.
void quietAboutTheServer(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith(QLatin1String("PulseAudioService"))) return;
    if (passOn) passOn(type, context, text);
}

}  // namespace

SoundPlayer::SoundPlayer(ui::NewsFeed& news, std::function<bool()> enabled)
    : news_(news), enabled_(std::move(enabled)) {
    listener_ = news_.listen([this](const ui::TableNews& n) {
        if (const auto s = soundFor(n.what); s && enabled_()) play(*s);
    });
}

SoundPlayer::~SoundPlayer() {
    news_.forget(listener_);
}

std::optional<Sound> SoundPlayer::soundFor(ui::News what) {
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
    }
    return std::nullopt;
}

bool SoundPlayer::soundServerReachable() {
    if (const char* server = std::getenv("PULSE_SERVER"); server && *server) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime && *runtime &&
           QFileInfo::exists(QString::fromLocal8Bit(runtime) + "/pulse/native");
}

bool SoundPlayer::findOutput() {
    if (output_ != Output::Unknown) return output_ == Output::Found;
    output_ = Output::None;
    if (!soundServerReachable()) return false;
    passOn = qInstallMessageHandler(quietAboutTheServer);
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    qInstallMessageHandler(passOn);
    if (device.isNull()) return false;
    registerSounds();
    for (std::size_t k = 0; k < kSounds.size(); ++k) {
        auto* effect = new QSoundEffect(device, this);
        effect->setSource(
            QUrl("qrc:/sounds/" + QString::fromLatin1(soundFileName(kSounds[k]).data())));
        effect->setVolume(0.6f);
        effects_[k] = effect;
    }
    output_ = Output::Found;
    return true;
}

void SoundPlayer::play(Sound s) {
    ++asked_;
    if (!findOutput()) return;
    for (std::size_t k = 0; k < kSounds.size(); ++k)
        if (kSounds[k] == s) effects_[k]->play();
}

}  // namespace quiranda::widgets
