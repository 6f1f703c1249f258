// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ini_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
// Only SimpleIni's 8-bit parser is used, so it needs no wide-character conversion (and no ICU).
// Debian's header keeps the template bodies behind SI_IMPLEMENTATION; this is the one file that
// includes it, so the bodies are compiled here rather than taken from the ICU-built library.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include <cstdint>
#include <optional>

#include "rules/errors.h"
#include "settings/ini_edit.h"

namespace quiranda {

namespace {

constexpr std::size_t kMaxValueLength = 1023;

QString qtPath(const std::string& path) {
    return QString::fromStdString(path);
}

// The file's bytes, or nothing when it is missing or cannot be read.
std::optional<Bytes> fileText(const std::string& path) {
    if (path.empty()) return std::nullopt;  // a table run without a settings file
    QFile file(qtPath(path));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    return Bytes(data.constData(), static_cast<std::size_t>(data.size()));
}

[[noreturn]] void failWrite(const std::string& path) {
    // The path is the system's (UTF-8); the message is shown like every other game text.
    throw QuirandaError(Bytes("Não foi possível gravar o arquivo de configurações "_w) +
                        cp1252::fromUtf8(path));
}

// The whole new text goes to a temporary file in the same folder, which is then renamed over
// the old one: the settings file is always either the old one or the new one.
void replaceFile(const std::string& path, const Bytes& text) {
    QFileInfo info(qtPath(path));
    if (!QDir().mkpath(info.absolutePath())) failWrite(path);
    QSaveFile file(info.absoluteFilePath());
    if (!file.open(QIODevice::WriteOnly)) failWrite(path);
    if (file.write(text.data(), static_cast<qint64>(text.size())) !=
        static_cast<qint64>(text.size())) {
        file.cancelWriting();
        failWrite(path);
    }
    if (!file.commit()) failWrite(path);
}

}  // namespace

bool parseProfileInteger(std::string_view text, int& value) {
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        // Up to 32 bits of hexadecimal; 0xFFFFFFFF is -1, as the number is a signed 32-bit one.
        std::uint64_t v = 0;
        for (char c : text.substr(2)) {
            int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
            if (digit < 0) return false;
            v = v * 16 + static_cast<std::uint64_t>(digit);
            if (v > 0xFFFFFFFFu) return false;
        }
        value = static_cast<int>(static_cast<std::int32_t>(static_cast<std::uint32_t>(v)));
        return true;
    }
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    if (i == text.size()) return false;
    std::int64_t v = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        v = v * 10 + (text[i] - '0');
        if (v > static_cast<std::int64_t>(INT32_MAX) + 1) return false;
    }
    if (negative) v = -v;
    if (v > INT32_MAX) return false;
    value = static_cast<int>(v);
    return true;
}

struct IniValues::Parsed {
    // CSimpleIniA compares names without regard to ASCII case (CSimpleIniCaseA is the one that
    // minds case). Not in UTF-8 mode: the bytes of the file are the bytes of the value.
    CSimpleIniA ini{false, false, false};
};

IniValues IniFile::values() const {
    IniValues values;
    const std::optional<Bytes> text = fileText(path_);
    if (!text) return values;
    auto parsed = std::make_shared<IniValues::Parsed>();
    if (parsed->ini.LoadData(text->data(), text->size()) < 0) return values;
    values.parsed_ = std::move(parsed);
    return values;
}

Bytes IniValues::readString(std::string_view section, std::string_view key,
                            std::string_view defaultValue) const {
    if (!parsed_) return Bytes(defaultValue);
    const char* value = parsed_->ini.GetValue(Bytes(section).c_str(), Bytes(key).c_str(), nullptr);
    if (!value) return Bytes(defaultValue);
    return Bytes(value).substr(0, kMaxValueLength);
}

int IniValues::readInteger(std::string_view section, std::string_view key, int defaultValue) const {
    // The default is no text at all, so a missing key and a value that is no number both
    // fall to the caller's default.
    int value = 0;
    return parseProfileInteger(readString(section, key, ""), value) ? value : defaultValue;
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
    Bytes old;
    if (QFileInfo::exists(qtPath(path_))) {
        // A file that is there but cannot be read is not replaced by one holding a single value.
        std::optional<Bytes> text = fileText(path_);
        if (!text) failWrite(path_);
        old = std::move(*text);
    }
    replaceFile(path_, withValue(old, section, key, value));
}

void IniFile::writeInteger(std::string_view section, std::string_view key, int value) {
    writeString(section, key, std::to_string(value));
}

}  // namespace quiranda
