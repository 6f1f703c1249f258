// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The match a window may come back to after it was killed (a crash, a power cut): its token,
// whom it was against, the score and where the other table is. Kept in a file of its own beside
// the settings, readable by its owner only, written while a match lives and removed when it
// ends or its wait is over.
#include <optional>
#include <string>

#include "rules/text.h"

namespace quiranda {

struct KeptMatch {
    std::string token;  // 32 hex digits
    bool server = false;
    Bytes opponent;
    Bytes self;  // this side's player, as the other table knows him
    int clientPoints = 0;
    int serverPoints = 0;
    // The server side: the port it listened on; the client side: where it called.
    Bytes address;
    Bytes port;
    // Through a meeting server's room: its code and the server's "host:port".
    std::string roomCode;
    Bytes relay;
    // Seconds since 1970: started again later, the other table no longer waits.
    long long until = 0;

    bool operator==(const KeptMatch&) const = default;
};

// The file beside a settings file: its name with ".partida" for its extension.
std::string keptMatchPath(const std::string& settingsPath);

// What the file holds, or nothing when there is no file or it is not one of ours.
std::optional<KeptMatch> readKeptMatch(const std::string& path);
// Replaces the file at once, with only its owner allowed to read it; false when that failed.
bool writeKeptMatch(const std::string& path, const KeptMatch& match);
void removeKeptMatch(const std::string& path);

}  // namespace quiranda
