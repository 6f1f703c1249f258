// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Numbers inside messages are plain decimal. A field that is not one raises the conversion error
// that abandons the handler reading it (and is shown in the application's error box).
#include <string_view>

namespace quiranda {

// The decimal value of the text: optional leading blanks, an optional sign, digits; anything
// else (empty text, letters, a trailing blank, overflow) throws ConversionError.
int decimalField(std::string_view text);

// The same test without the error: whether decimalField would accept the text.
bool isDecimal(std::string_view text);

}  // namespace quiranda
