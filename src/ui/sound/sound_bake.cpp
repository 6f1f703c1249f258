// SPDX-License-Identifier: GPL-3.0-or-later
// sound-bake DIR: writes the game's sounds as WAV files into DIR, with the resource list
// prebaked.qrc that compiles them into the program under ":/sounds".
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "ui/sound/sound_synth.h"

int main(int argc, char** argv) {
    using namespace quiranda::widgets;
    if (argc != 2) {
        std::fputs("usage: sound-bake DIR\n", stderr);
        return 2;
    }
    const std::string dir = argv[1];
    std::filesystem::create_directories(dir);
    std::string qrc = "<RCC>\n  <qresource prefix=\"/sounds\">\n";
    for (Sound s : kSounds) {
        const std::string name(soundFileName(s));
        std::ofstream file(dir + "/" + name, std::ios::binary);
        file << wavFile(synthesize(s), kSoundRate);
        if (!file) {
            std::fprintf(stderr, "cannot write %s/%s\n", dir.c_str(), name.c_str());
            return 1;
        }
        qrc += "    <file>" + name + "</file>\n";
    }
    qrc += "  </qresource>\n</RCC>\n";
    std::ofstream(dir + "/prebaked.qrc") << qrc;
    return 0;
}
