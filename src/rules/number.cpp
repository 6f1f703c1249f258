// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/number.h"

#include <climits>
#include <string>

#include "rules/errors.h"

namespace quiranda {

namespace {

// Reads a signed decimal into an int through one strict parser, so the version that throws with
// the refused text and the version that answers yes or no accept exactly the same fields.
bool parse(std::string_view text, int& out) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    if (i == text.size()) return false;
    long long v = 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
        // Stopping past 2147483648 keeps long digit runs from overflowing v, yet lets INT_MIN
        // through once negated.
        if (v > static_cast<long long>(INT_MAX) + 1) return false;
    }
    if (negative) v = -v;
    if (v > INT_MAX || v < INT_MIN) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

int decimalField(std::string_view text) {
    int v = 0;
    if (!parse(text, v)) throw ConversionError(std::string(text));
    return v;
}

bool isDecimal(std::string_view text) {
    int v = 0;
    return parse(text, v);
}

}  // namespace quiranda
