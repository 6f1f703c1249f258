#pragma once
// The settings file, read and written value by value in the manner of the Windows profile
// routines: a missing file, section or key gives the caller's default, and writing a value leaves
// the rest of the file as it was. Values are Windows-1252 bytes, section and key names are
// compared without regard to letter case.
#include <string>
#include <string_view>
#include <utility>

#include "rules/text.h"

namespace quiranda {

class IniFile {
  public:
    explicit IniFile(std::string path) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }

    // Every read goes to the file as it is now, so a value written by another dialog (or by
    // hand) is seen at once. A text is given back trimmed of surrounding blanks and at most 1023
    // bytes long, as the profile routines' buffer holds.
    Bytes readString(std::string_view section, std::string_view key,
                     std::string_view defaultValue) const;
    // A decimal number with an optional sign, or hexadecimal after "0x"/"0X"; a value that is
    // no number (or does not fit in 32 bits) gives the default.
    int readInteger(std::string_view section, std::string_view key, int defaultValue) const;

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
