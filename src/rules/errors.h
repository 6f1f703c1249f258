// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Errors that abandon the handler that raised them and reach the application's error box
// (AppException): a number in a peer's message that is not a number, a settings file that
// cannot be written. The text is Windows-1252, like every text of the game.
#include <stdexcept>
#include <string>

namespace quiranda {

class QuirandaError : public std::runtime_error {
  public:
    explicit QuirandaError(const std::string& text) : std::runtime_error(text) {}
};

// A numeric field that does not hold a number: the text is the one users of the game have
// always seen in that box.
class ConversionError : public QuirandaError {
  public:
    explicit ConversionError(const std::string& field)
        : QuirandaError("'" + field + "' is not a valid integer value") {}
};

}  // namespace quiranda
