// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/lettering/qt_text.h"

#include <QList>

namespace quiranda::widgets {

QString toQt(std::string_view text) {
    QString s;
    s.reserve(static_cast<qsizetype>(text.size()));
    // Where char is signed, bytes from 0x80 up would be negative without the cast.
    for (char c : text) s.append(QChar(cp1252::toUnicode(static_cast<unsigned char>(c))));
    return s;
}

Bytes fromQt(const QString& text) {
    Bytes out;
    out.reserve(static_cast<std::size_t>(text.size()));
    // Whole code points, not UTF-16 units, so an emoji becomes one "?" instead of two.
    for (char32_t cp : text.toUcs4()) {
        const int b = cp1252::fromUnicode(cp);
        out += b < 0 ? '?' : static_cast<char>(b);
    }
    return out;
}

}  // namespace quiranda::widgets
