// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/lettering/fonts.h"

#include <fontconfig/fontconfig.h>
#include <sched.h>

#include <QFontDatabase>
#include <QStringList>
#include <array>

namespace quiranda::widgets {

namespace {

struct StandIns {
    const char* designFamily;
    QStringList installed;  // in order of preference
};

const std::array<StandIns, 3>& standIns() {
    static const std::array<StandIns, 3> table{{
        {"Arial", {"Liberation Sans", "Arimo", "Nimbus Sans", "DejaVu Sans"}},
        {"Times New Roman", {"Liberation Serif", "Tinos", "Nimbus Roman", "DejaVu Serif"}},
        {"Bookman Old Style",
         {"URW Bookman", "Bookman", "TeX Gyre Bonum", "Liberation Serif", "DejaVu Serif"}},
    }};
    return table;
}

// The first stand-in this system has for each design face, found once. Asking Qt for a face it
// does not hold ("Arial") makes it fetch fontconfig's sorted fallback list before it tries the
// substitutes, once for every size and weight: naming the installed face spares that.
QString installedFamily(const std::string& family) {
    struct Found {
        std::array<QString, 3> families;
        Found() {
            // The plain list: hasFamily() would have fontconfig resolve each name as an alias.
            const QStringList present = QFontDatabase::families();
            for (std::size_t i = 0; i < standIns().size(); ++i)
                for (const QString& f : standIns()[i].installed)
                    if (present.contains(f)) {
                        families[i] = f;
                        break;
                    }
        }
    };
    static const Found found;  // first use from any thread; the rest only read it
    for (std::size_t i = 0; i < standIns().size(); ++i)
        if (family == standIns()[i].designFamily && !found.families[i].isEmpty())
            return found.families[i];
    return QString::fromStdString(family);
}

// The calling thread keeps off processor `cpu`, when it has others to run on.
void keepOffProcessor(int cpu) {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (cpu < 0 || sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
    if (!CPU_ISSET(cpu, &allowed) || CPU_COUNT(&allowed) < 2) return;
    CPU_CLR(cpu, &allowed);
    sched_setaffinity(0, sizeof allowed, &allowed);
}

}  // namespace

std::future<void> loadFontConfigurationAhead() {
    // A new thread often starts on its creator's processor, and the two then take turns on it
    // while others idle: the reading would hold back the connection to the display it is meant
    // to overlap. It keeps off the processor the window's thread is on for its short life.
    const int windowCpu = sched_getcpu();
    return std::async(std::launch::async, [windowCpu] {
        keepOffProcessor(windowCpu);
        FcInit();
    });
}

void installFontSubstitutes() {
    for (const StandIns& s : standIns()) QFont::insertSubstitutions(s.designFamily, s.installed);
}

QFont qtFont(const ui::Font& f) {
    QFont font(installedFamily(f.family));
    const bool serif = f.family != "Arial";
    font.setStyleHint(serif ? QFont::Serif : QFont::SansSerif);
    font.setPixelSize(f.pixelSize);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    // The game's text is Windows-1252, which every face it uses holds whole; without merging,
    // Qt does not ask fontconfig for a sorted list of fallback faces for every font, which was
    // a good part of the start-up.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

}  // namespace quiranda::widgets
