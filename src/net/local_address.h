// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// This computer's address as another player would connect to it, for the "IP: " label and the
// server's log line.
#include "rules/text.h"

namespace quiranda {

// The first IPv4 address of the host's own name; but many systems name themselves with a
// loopback address (127.0.1.1), which the other player cannot reach: then the first IPv4
// address of a network interface that is up and not loopback. "0.0.0.0" when there is none.
Bytes addressOfThisComputer();

}  // namespace quiranda
