// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/local_address.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <unistd.h>

#include <optional>

namespace quiranda {

namespace {

// Asks the resolver for the machine's own name first and walks the interface list only if that
// fails or gives loopback; addresses stay in network byte order until they become text.
bool isLoopback(in_addr a) {
    return (ntohl(a.s_addr) >> 24) == 127;
}

Bytes dotted(in_addr a) {
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &a, text, sizeof text);
    return text;
}

std::optional<in_addr> addressOfOwnName() {
    char name[256] = {};
    // A truncated name may come back unterminated; the spared last byte stays zero.
    if (gethostname(name, sizeof name - 1) != 0) return std::nullopt;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(name, nullptr, &hints, &found) != 0) return std::nullopt;
    // Copied out before the list that holds it is freed.
    const in_addr a = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr;
    freeaddrinfo(found);
    return a;
}

std::optional<in_addr> firstInterfaceAddress() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return std::nullopt;
    std::optional<in_addr> first;
    for (const ifaddrs* i = list; i && !first; i = i->ifa_next) {
        // An interface without an address has a null ifa_addr, so that test comes first.
        if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET || !(i->ifa_flags & IFF_UP)) continue;
        const in_addr a = reinterpret_cast<const sockaddr_in*>(i->ifa_addr)->sin_addr;
        if (!isLoopback(a)) first = a;
    }
    freeifaddrs(list);
    return first;
}

}  // namespace

Bytes addressOfThisComputer() {
    const std::optional<in_addr> named = addressOfOwnName();
    if (named && !isLoopback(*named)) return dotted(*named);
    if (const std::optional<in_addr> a = firstInterfaceAddress()) return dotted(*a);
    return named ? dotted(*named) : "0.0.0.0";
}

}  // namespace quiranda
