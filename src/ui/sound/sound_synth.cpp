// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sound/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quiranda::widgets {

namespace {

constexpr double kTau = 2 * std::numbers::pi;

// Samples in -1..1 that the sounds are mixed into.
struct Mix {
    std::vector<double> s;
    // The length is cut to whole samples: 0.09 s gives 1984.
    explicit Mix(double seconds) : s(static_cast<std::size_t>(seconds * kSoundRate), 0.0) {}
    std::size_t at(double seconds) const {
        // Clamped to the end of the mix, so a sound that would run past it is cut short instead of
        // written outside the vector.
        return std::min(s.size(), static_cast<std::size_t>(seconds * kSoundRate));
    }
};

// A fixed sequence of noise, so every build makes the same files.
struct Noise {
    std::uint32_t state = 0x2545F491u;
    double next() {
        // A linear congruential generator that relies on unsigned arithmetic wrapping at 32 bits.
        // Its low bits repeat soonest, so the lowest eight are dropped; the other 24, divided by
        // 2^23, give 0 up to 2, shifted to -1 up to just below 1.
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / double(1 << 23) - 1.0;
    }
};

// A burst of noise through a one-pole low pass, decaying fast: a card's edge on the cloth.
void snap(Mix& m, double start, double length, double gain, double brightness, Noise& noise) {
    double low = 0;
    const std::size_t from = m.at(start), to = m.at(start + length);
    for (std::size_t i = from; i < to; ++i) {
        const double t = double(i - from) / kSoundRate;
        // Moves `low` toward the new noise by the fraction `brightness`: near 1 lets almost
        // everything through, small values leave a duller sound.
        low += brightness * (noise.next() - low);
        // The decay reaches e^-5, under 1%, at the end of the burst; the second factor ramps up
        // over the first 0.5 ms.
        const double envelope = std::exp(-t / (length / 5)) * std::min(1.0, t * 2000);
        m.s[i] += gain * envelope * low;
    }
}

// A note with a few harmonics, a quick attack and a slow decay.
void note(Mix& m, double start, double length, double hz, double gain,
          std::initializer_list<double> harmonics = {1.0, 0.35, 0.15}) {
    const std::size_t from = m.at(start), to = m.at(start + length);
    for (std::size_t i = from; i < to; ++i) {
        const double t = double(i - from) / kSoundRate;
        // A 5 ms attack, a decay to e^-4 (about 2%) and a ramp to zero over the last 10 ms,
        // without which the note would stop with a click.
        const double envelope = std::min(1.0, t * 200) * std::exp(-t * 4.0 / length) *
                                std::min(1.0, (length - t) * 100);
        double v = 0;
        int k = 1;
        // `k` numbers the harmonics from 1, so 523.25 Hz is joined by 1046.5 and 1569.75. They
        // must stay below half the sample rate, 11025 Hz, or they fold back as false tones.
        for (double h : harmonics) v += h * std::sin(kTau * hz * k++ * t);
        m.s[i] += gain * envelope * v;
    }
}

std::vector<std::int16_t> toSamples(const Mix& m) {
    // Starts above zero so that a silent mix does not divide by zero.
    double peak = 1e-9;
    for (double v : m.s) peak = std::max(peak, std::abs(v));
    // The loudest sample lands at 70% of full scale, about 22937, however much the parts add up
    // to. Gains therefore only balance the parts within one sound; they do not make it louder than
    // another.
    const double scale = 0.7 / peak * 32767.0;
    std::vector<std::int16_t> out(m.s.size());
    for (std::size_t i = 0; i < m.s.size(); ++i)
        out[i] = static_cast<std::int16_t>(std::lround(m.s[i] * scale));
    // Fade out the last 5 ms so that no sound ends with a click.
    const std::size_t fade = std::min<std::size_t>(out.size(), kSoundRate / 200);
    // Counts back from the end: the last sample is multiplied by 0, the one before by 1/110, and
    // so on.
    for (std::size_t i = 0; i < fade; ++i) {
        auto& v = out[out.size() - 1 - i];
        v = static_cast<std::int16_t>(v * double(i) / double(fade));
    }
    return out;
}

void putLE(std::string& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

}  // namespace

std::string_view soundFileName(Sound s) {
    switch (s) {
        case Sound::Card:
            return "carta.wav";
        case Sound::Shuffle:
            return "embaralhar.wav";
        case Sound::Cut:
            return "corte.wav";
        case Sound::Truco:
            return "truco.wav";
        case Sound::Trick:
            return "vaza.wav";
        case Sound::MatchWon:
            return "vitoria.wav";
        case Sound::MatchLost:
            return "derrota.wav";
    }
    return "";
}

std::vector<std::int16_t> synthesize(Sound s) {
    // A fresh generator for each call, so a sound does not depend on which were made before it.
    Noise noise;
    switch (s) {
        case Sound::Card: {
            Mix m(0.09);
            snap(m, 0.0, 0.08, 1.0, 0.35, noise);
            return toSamples(m);
        }
        case Sound::Shuffle: {
            // A riffle: many small snaps, closer together toward the end.
            Mix m(0.55);
            double t = 0.0;
            for (int k = 0; k < 18; ++k) {
                snap(m, t, 0.03, 0.5 + 0.03 * k, 0.5, noise);
                // The gaps shrink from 34 ms to 20.4 ms, so the later snaps, 30 ms long, overlap.
                t += 0.034 - 0.0008 * k;
            }
            // Starts at about 0.51 s and is cut off by the end of the mix at 0.55 s.
            snap(m, t + 0.02, 0.08, 1.2, 0.25, noise);
            return toSamples(m);
        }
        case Sound::Cut: {
            Mix m(0.22);
            snap(m, 0.0, 0.07, 1.0, 0.2, noise);
            snap(m, 0.11, 0.09, 1.2, 0.15, noise);
            return toSamples(m);
        }
        case Sound::Truco: {
            // A call: two bright notes, the second held.
            Mix m(0.42);
            note(m, 0.0, 0.12, 523.25, 0.8, {1.0, 0.6, 0.4, 0.25});
            note(m, 0.12, 0.30, 783.99, 1.0, {1.0, 0.6, 0.4, 0.25});
            return toSamples(m);
        }
        case Sound::Trick: {
            Mix m(0.3);
            snap(m, 0.0, 0.06, 0.6, 0.3, noise);
            note(m, 0.04, 0.25, 1318.5, 0.5, {1.0, 0.2});
            return toSamples(m);
        }
        case Sound::MatchWon: {
            Mix m(0.9);
            const double notes[] = {523.25, 659.25, 783.99, 1046.5};
            // Notes start 0.12 s apart but last 0.2 s, so they ring into each other; the last is
            // held until 0.86 s, inside the mix.
            for (int k = 0; k < 4; ++k) note(m, 0.12 * k, k == 3 ? 0.5 : 0.2, notes[k], 1.0);
            return toSamples(m);
        }
        case Sound::MatchLost: {
            Mix m(0.9);
            const double notes[] = {392.0, 329.63, 261.63, 196.0};
            for (int k = 0; k < 4; ++k) note(m, 0.16 * k, k == 3 ? 0.4 : 0.22, notes[k], 1.0);
            return toSamples(m);
        }
    }
    return {};
}

std::string wavFile(const std::vector<std::int16_t>& samples, int rate) {
    const auto data = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out = "RIFF";
    // The size of all that follows this field: 4 bytes of "WAVE", 24 of format chunk and 8 of data
    // header make 36, plus the samples. 1984 samples give 36 + 3968 = 4004.
    putLE(out, 36 + data, 4);
    out += "WAVEfmt ";
    putLE(out, 16, 4);  // size of the format chunk
    putLE(out, 1, 2);   // PCM
    putLE(out, 1, 2);   // mono
    putLE(out, static_cast<std::uint32_t>(rate), 4);
    putLE(out, static_cast<std::uint32_t>(rate * 2), 4);  // bytes per second
    putLE(out, 2, 2);                                     // bytes per frame
    putLE(out, 16, 2);                                    // bits per sample
    out += "data";
    putLE(out, data, 4);
    for (std::int16_t v : samples) putLE(out, static_cast<std::uint16_t>(v), 2);
    return out;
}

}  // namespace quiranda::widgets
