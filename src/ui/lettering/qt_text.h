// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game keeps its texts as Windows-1252 bytes; the widgets speak Unicode. Every byte maps to
// one character and back, including 0x80..0x9F (the euro sign, curly quotes, ...), which Latin-1
// would get wrong.
#include <QColor>
#include <QString>
#include <string_view>

#include "rules/text.h"
#include "view/controls.h"

namespace quiranda::widgets {

QString toQt(std::string_view text);
// Typed text: a character Windows-1252 cannot hold becomes "?".
Bytes fromQt(const QString& text);

inline QColor qtColour(ui::Rgb c) {
    return QColor(static_cast<int>((c >> 16) & 255), static_cast<int>((c >> 8) & 255),
                  static_cast<int>(c & 255));
}

}  // namespace quiranda::widgets
