// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module: the game's sounds (made at build time into its resources) on Qt Multimedia's
// sound effects, one per sound, kept loaded for as long as the window lives.
#include "ui/sound/sound_output.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QString>
#include <QUrl>
#include <array>
#include <memory>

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

class EffectsOutput : public SoundOutput {
  public:
    explicit EffectsOutput(const QAudioDevice& device) {
        registerSounds();
        for (std::size_t k = 0; k < kSounds.size(); ++k) {
            effects_[k] = std::make_unique<QSoundEffect>(device);
            effects_[k]->setSource(
                QUrl("qrc:/sounds/" + QString::fromLatin1(soundFileName(kSounds[k]).data())));
            effects_[k]->setVolume(0.6f);
        }
    }
    void play(Sound s) override {
        for (std::size_t k = 0; k < kSounds.size(); ++k)
            if (kSounds[k] == s) effects_[k]->play();
    }

  private:
    std::array<std::unique_ptr<QSoundEffect>, kSounds.size()> effects_;
};

}  // namespace

}  // namespace quiranda::widgets

extern "C" Q_DECL_EXPORT quiranda::widgets::SoundOutput* quirandaMakeSoundOutput() {
    using namespace quiranda::widgets;
    passOn = qInstallMessageHandler(quietAboutTheServer);
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    qInstallMessageHandler(passOn);
    if (device.isNull()) return nullptr;
    return new EffectsOutput(device);
}
