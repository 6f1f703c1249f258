// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts the window shows are written in Brazilian Portuguese, the game's own language, and
// kept so in the view model, the match state and on the wire. The window puts each one into the
// player's language as it draws it (src/ui/language): a text it knows is shown translated, any
// other (a name, a chat line) as it is.
//
// A text is marked where it is written, so that the translation tools find it:
//
//     view.Display.setCaption(Shown::tr("Aguardando o adversário..."_w));
//
// A text made of parts is written as one pattern with %1..%9 where the parts go and filled with
// fill; the window finds the pattern again in the finished text and translates its parts
// too, so "MAQUINA pediu SEIS" reads "MAQUINA called SIX":
//
//     fill(Shown::tr("%1 pediu %2"), {name, call})
//
// Every layer that writes a text a window may show marks it so: the rules, the network's
// refusals, the table, the view. docs/translations.md has the whole rule.
#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "rules/text.h"

// Read by lupdate as Qt's Q_DECLARE_TR_FUNCTIONS (see scripts/translations.sh): every marked text
// lies in one context, the one the window looks texts up in.
#define QUIRANDA_TEXTS_OF(context)

namespace quiranda {

// The one translation context of the game's texts.
inline constexpr const char* kTextContext = "QUIRANDA";

struct Shown {
    QUIRANDA_TEXTS_OF(QUIRANDA)

    // A text with accents is written "..."_w, which gives its Windows-1252 bytes.
    static constexpr WText tr(WText text) { return text; }
    // A plain ASCII text may be written without _w; a byte above 127 here is UTF-8 that the
    // window would show garbled, so it is refused at compile time.
    // A text kept in UTF-8 (the rule sets' words, which tools print too), marked as it is; the
    // table turns it into Windows-1252 where it shows it.
    static constexpr std::string_view trUtf8(std::string_view utf8) { return utf8; }
    template <std::size_t N>
    static consteval WText tr(const char (&ascii)[N]) {
        for (std::size_t i = 0; i + 1 < N; ++i)
            if (static_cast<unsigned char>(ascii[i]) > 127)
                throw "write a text with accents as \"...\"_w";
        return WText(std::string_view(ascii, N - 1));
    }
};

// The pattern with %1..%9 replaced by the parts, in order; a % before anything else stays.
Bytes fill(std::string_view pattern, std::initializer_list<std::string_view> parts);

// A text of several lines (a hint, the help's rules) as its lines: it is marked, and translated,
// whole, so that each language breaks its lines where it needs.
std::vector<Bytes> linesOf(std::string_view text);

}  // namespace quiranda
