// SPDX-License-Identifier: GPL-3.0-or-later
// The trained betting table, compiled in.
#include <cstdint>

#include "bot/betting.h"

namespace quiranda::bot {

namespace {
#include "bot/betting_table.inc"

static_assert(sizeof kCallTable == kBetStates);
static_assert(sizeof kAnswerTable == 2 * kBetStates);
static_assert(sizeof kElevenTable == kElevenStates);
}  // namespace

BetTableView shippedBetTable() {
    return {kCallTable, kAnswerTable, kElevenTable};
}

}  // namespace quiranda::bot
