// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/cards.h"

namespace quiranda {

// Converts between a card's three-character code and its value and suit numbers. The two readers
// look at separate parts of the code, so one can succeed where the other gives nothing: "7 X" has
// the value 7 and no suit. For the deck's values and suits 0 to 3, codeFromCard builds a code that
// both read back.
std::optional<int> valueFromCode(std::string_view code) {
    if (code.empty()) return std::nullopt;
    // One-character values first, so "10P".."12P" (first character "1") fall through to the
    // two-character ones.
    constexpr std::string_view singles = "A234567";
    if (auto pos = singles.find(code[0]); pos != std::string_view::npos)
        return static_cast<int>(pos) + 1;
    if (code.size() >= 2) {
        auto two = code.substr(0, 2);
        if (two == "10") return 10;
        if (two == "11") return 11;
        if (two == "12") return 12;
    }
    return std::nullopt;
}

std::optional<int> suitFromCode(std::string_view code) {
    if (code.size() < 3) return std::nullopt;
    switch (code[2]) {
        case 'P':
            return Paus;
        case 'C':
            return Copas;
        case 'E':
            return Espadas;
        case 'M':
            return Ouros;
        default:
            return std::nullopt;
    }
}

CodeText codeFromCard(int value, int suit) {
    CodeText code = value == 1   ? "A "
                    : value <= 7 ? std::string(1, char('0' + value)) + " "
                                 : std::to_string(value);
    // Indexed by suit number, hence P, M, C, E and not the template's order: suit 1 gives 'M',
    // which suitFromCode reads back as Ouros.
    constexpr char letters[] = {'P', 'M', 'C', 'E'};
    code += (suit >= 0 && suit <= 3) ? letters[suit] : '?';
    return code;
}

}  // namespace quiranda
