// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's sounds, made from sine waves and noise: a card put down, the shuffle, the cut, a
// call of truco, a trick taken, a match won and a match lost. The build writes them as WAV files
// into the program's resources (sound-bake); nothing here needs Qt.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quiranda::widgets {

enum class Sound { Card, Shuffle, Cut, Truco, Trick, MatchWon, MatchLost };
inline constexpr std::array<Sound, 7> kSounds = {Sound::Card,     Sound::Shuffle, Sound::Cut,
                                                 Sound::Truco,    Sound::Trick,   Sound::MatchWon,
                                                 Sound::MatchLost};
inline constexpr int kSoundRate = 22050;

// The file a sound is stored under in the resources (":/sounds/<name>").
std::string_view soundFileName(Sound s);
// Mono 16-bit samples at kSoundRate, within full scale, silent at both ends.
std::vector<std::int16_t> synthesize(Sound s);
// A RIFF/WAVE file of mono 16-bit samples.
std::string wavFile(const std::vector<std::int16_t>& samples, int rate);

}  // namespace quiranda::widgets
