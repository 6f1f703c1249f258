// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Changing one value of a settings file as text: only the line of the key being set is
// rewritten, so a player who edits the file by hand keeps every comment, blank line, spacing and
// line ending he put there. Rebuilding the file from a parsed copy would lose blank lines between
// keys, comments after the last key and the CRLF endings of a file brought from Windows, so the
// new file is the old text with one line changed.
#include <string_view>

#include "rules/text.h"

namespace quiranda {

// The file text with `key` of `section` set to `value` (names compared without regard to ASCII
// letter case). An existing key keeps its spelling and whatever stands before its value; when a
// key appears more than once the last one is changed, as that is the one a read returns. A new
// key goes after the last key of the section's first header, a new section at the end of the
// file. A line break inside the value would split the line, so the value ends at the first one.
Bytes withValue(std::string_view text, std::string_view section, std::string_view key,
                std::string_view value);

}  // namespace quiranda
