// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window asks of the sound module (libquiranda_sound.so, on Qt Multimedia): to play one
// of the game's sounds. The module is loaded only when a sound is first wanted and a sound
// server is there, so the window neither starts slower nor takes more memory for the sound
// libraries, and a computer without sound never loads them.
#include "ui/sound/sound_synth.h"

namespace quiranda::widgets {

class SoundOutput {
  public:
    virtual ~SoundOutput() = default;
    virtual void play(Sound s) = 0;
};

// The module's one entry: a new output on the default sound device, or nullptr when there is
// none. The caller owns the output.
using MakeSoundOutput = SoundOutput* (*)();
inline constexpr const char* kMakeSoundOutput = "quirandaMakeSoundOutput";

}  // namespace quiranda::widgets
