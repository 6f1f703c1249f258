// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings file, read and written value by value: a missing file, section or key gives the
// caller's default, and writing a value leaves the rest of the file as it was. Values are
// Windows-1252 bytes; section and key names are compared without regard to letter case.
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "rules/text.h"

namespace quiranda {

// The values of the settings file as one read of it found them, for taking many values from a
// single read. A missing or unreadable file holds none: every read gives the caller's default.
class IniValues {
  public:
    IniValues() = default;  // no file at all

    // A text is given back trimmed of surrounding blanks and at most 1023 bytes long.
    Bytes readString(std::string_view section, std::string_view key,
                     std::string_view defaultValue) const;
    // A decimal number with an optional sign, or hexadecimal after "0x"/"0X"; a value that is
    // no number (or does not fit in 32 bits) gives the default.
    int readInteger(std::string_view section, std::string_view key, int defaultValue) const;

  private:
    friend class IniFile;
    struct Parsed;
    std::shared_ptr<const Parsed> parsed_;
};

class IniFile {
  public:
    explicit IniFile(std::string path) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }

    // One read of the file as it is now.
    IniValues values() const;
    // Every read goes to the file as it is now, so a value written by another dialog (or by
    // hand) is seen at once; each is one read of the whole file, as values() is.
    Bytes readString(std::string_view section, std::string_view key,
                     std::string_view defaultValue) const {
        return values().readString(section, key, defaultValue);
    }
    int readInteger(std::string_view section, std::string_view key, int defaultValue) const {
        return values().readInteger(section, key, defaultValue);
    }

    // Each write replaces the whole file at once (a new file beside it, renamed over it), so a
    // failure leaves the old file untouched; it throws QuirandaError naming the file. A missing
    // file is created, and so is its folder.
    void writeString(std::string_view section, std::string_view key, std::string_view value);
    void writeInteger(std::string_view section, std::string_view key, int value);

  private:
    std::string path_;
};

// The decimal or "0x" hexadecimal value of a settings text, for readInteger's rules.
bool parseProfileInteger(std::string_view text, int& value);

}  // namespace quiranda
