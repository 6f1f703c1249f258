#include "ui/widgets/fonts.h"

#include <QStringList>

namespace quiranda::widgets {

void installFontSubstitutes() {
    QFont::insertSubstitutions("Arial", {"Liberation Sans", "Arimo", "Nimbus Sans", "DejaVu Sans"});
    QFont::insertSubstitutions("Times New Roman",
                               {"Liberation Serif", "Tinos", "Nimbus Roman", "DejaVu Serif"});
    QFont::insertSubstitutions("Bookman Old Style", {"URW Bookman", "Bookman", "TeX Gyre Bonum",
                                                     "Liberation Serif", "DejaVu Serif"});
}

QFont qtFont(const ui::Font& f) {
    QFont font(QString::fromStdString(f.family));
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
