// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For test rigs, fuzzers and benches only: sets a table up in a state a match would take long
// to reach (the score at 11, the first turn, the first cut), writing the feature state the
// handlers own. The program itself never includes this.
#include "table/table.h"

namespace quiranda {

struct TableTestAccess {
    static ConnectionState& connection(Table& t) { return t.connection_; }
    static Players& players(Table& t) { return t.players_; }
    static DealState& deal(Table& t) { return t.deal_; }
    static PlayFlow& flow(Table& t) { return t.flow_; }
    // The score lives in the match engine.
    static void setScore(Table& t, int clientPoints, int serverPoints) {
        t.engine_.startFrom({clientPoints, serverPoints});
    }
    static LightsState& lights(Table& t) { return t.lights_; }
    static TableOptions& options(Table& t) { return t.options_; }
    static ChatState& chat(Table& t) { return t.chat_; }
};

}  // namespace quiranda
