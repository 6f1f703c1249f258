// SPDX-License-Identifier: GPL-3.0-or-later
// The refresh tick runs after every event instead of every millisecond. That must leave the
// table exactly as a tick would: after each event of a whole match, one more tick changes
// nothing on either table.
#include <gtest/gtest.h>

#include "support/scripted_player.h"
#include "support/test_table.h"

using namespace quiranda;
using namespace quiranda::testing;

namespace {

// Counts what one more refresh tick would still change.
struct RefreshCheck {
    explicit RefreshCheck(Table& t)
        : table(t), watch(t, {}, [this] {
              if (!table.view.Placar.enabled()) return;
              ++events;
              int changes = 0;
              const int id = table.view.addListener([&](ui::Control&, ui::Prop) { ++changes; });
              table.PlacarTimer();
              table.view.removeListener(id);
              if (changes > 0) ++stale;
          }) {}
    Table& table;
    int events = 0;
    int stale = 0;
    TableWatch watch;
};

}  // namespace

TEST(Refresh, AfterEveryEventOfAMatchTheControlsAreWhatATickWouldLeave) {
    TablePair pair;
    RefreshCheck server(pair.server.table), client(pair.client.table);
    ScriptedPlayer s(pair.server), c(pair.client);
    s.cutPolicy = [] { return 9; };
    c.cutPolicy = [] { return 31; };
    s.hidePolicy = [](const ScriptedPlayer::Turn& t) { return t.trick == 3; };
    pair.server.table.view.Novob.click();
    ASSERT_TRUE(pumpUntil([&] { return pair.client.table.view.Vitoria.visible(); }, 60000));
    EXPECT_GT(server.events, 100);
    EXPECT_GT(client.events, 100);
    EXPECT_EQ(server.stale, 0);
    EXPECT_EQ(client.stale, 0);
}
