// SPDX-License-Identifier: GPL-3.0-or-later
// Real tables find each other on a real quiranda-relay: a room opened as public is shown in the
// other player's "Entrar numa sala" and joined with one click.
#include <gtest/gtest.h>

#include <algorithm>

#include "net/qt_sockets.h"
#include "net/room_listing.h"
#include "raw_peer.h"
#include "relay_process.h"
#include "rules/rule_set.h"
#include "support/test_table.h"
#include "table/qt_services.h"

using namespace quiranda;
using namespace quiranda::testing;

namespace {

// For a table to use this test's relay, this must run before anything that looks for a room, a
// list or the queue. The last test leaves one table out on purpose.
void pointAt(TestTable& t, const RelayProcess& relay) {
    t.table.relayAddress = "127.0.0.1:" + relay.portText();
}

// Both ends must be connected and each must know the other by name, so a connection to the wrong
// peer does not count. It only looks at the present state, so callers poll it with pumpUntil.
bool met(TestTable& a, TestTable& b) {
    return a.table.connection().connected && b.table.connection().connected &&
           a.table.players().opponentName == b.name && b.table.players().opponentName == a.name;
}

}  // namespace

TEST(RelayFindTables, APublicRoomIsListedToTheOtherPlayerAndJoinedWithOneClick) {
    RelayProcess relay;
    TestTable host{"ANA"}, guest{"ZE"}, late{"TARDE"};
    for (TestTable* t : {&host, &guest, &late}) pointAt(*t, relay);
    QtSockets guestListingSockets, lateListingSockets;
    RoomListing guestListing(guestListingSockets), lateListing(lateListingSockets);
    guest.table.services().listing = &guestListing;
    late.table.services().listing = &lateListing;

    // Queued before any click, because opening a dialog is what runs its script. This one waits
    // until the guest's script clicks AbrirSala. The caption reads "não" at first, so a single
    // click on Publica makes the room public.
    host.dialogs.scripts["TForm9"].push_back([&](ui::Form& f) {
        f.get<ui::EditView>("Edit1").setText(host.name);
        EXPECT_EQ(f["Publica"].caption(), "Sala pública, na lista do servidor: não"_w);
        f["Publica"].click();
        f["Ok"].click();
    });
    host.dialogs.scripts["TFormSala"].push_back([](ui::Form& f) { f["Ok"].click(); });
    // The room is listed with the set its opener hosts.
    host.table.chooseRuleSet(*rules::ruleSetNamed("mineiro"));

    // The guest looks first, and sees the room come while the dialog is open.
    std::string before, counted, row;
    // Starts at the value the check below rejects, so a script that never got as far as reading
    // the second row fails the test.
    bool secondRowShown = true;
    guest.dialogs.scripts["TForm8"].push_back([&](ui::Form& f) {
        TimerDriver running(f);
        f.get<ui::EditView>("Edit1").setText(guest.name);
        EXPECT_TRUE(pumpUntil([&] { return f["Mesas"].visible(); }));
        // Must be read before the host opens its room, as the same label later carries the count:
        // first "Nenhuma sala pública esperando", then "1 mesa esperando jogadores:".
        before = f["Mesas"].caption();
        host.table.view.AbrirSala.click();
        EXPECT_TRUE(pumpUntil([&] { return f["Mesa1"].visible(); })) << "no public room listed";
        counted = f["Mesas"].caption();
        row = f["Mesa1"].caption();
        secondRowShown = f["Mesa2"].visible();
        f["Mesa1"].click();
    });
    guest.table.view.EntrarSala.click();
    EXPECT_TRUE(pumpUntil([&] { return met(host, guest); })) << "the two tables did not meet";
    EXPECT_EQ(before, "Nenhuma sala pública esperando"_w);
    EXPECT_EQ(counted, "1 mesa esperando jogadores:");
    // The row joins the name typed in the opener's dialog with the rule set chosen beforehand:
    // "ANA" and "mineiro".
    EXPECT_EQ(row, "ANA - mineiro");
    EXPECT_FALSE(secondRowShown);
    EXPECT_TRUE(host.table.connection().isServer);
    EXPECT_FALSE(guest.table.connection().isServer);

    // The room is full: a player who looks now is told there is none, and may still type a code.
    std::string none;
    late.dialogs.scripts["TForm8"].push_back([&](ui::Form& f) {
        TimerDriver running(f);
        EXPECT_TRUE(pumpUntil([&] { return f["Mesas"].visible(); }));
        none = f["Mesas"].caption();
        EXPECT_FALSE(f["Mesa1"].visible());
        f["BitBtn2"].click();
    });
    late.table.view.EntrarSala.click();
    EXPECT_EQ(none, "Nenhuma sala pública esperando"_w);
}

TEST(RelayFindTables, TwoPlayersOfTheQuickMatchMeetAndTheOneWhoWaitedLongerIsTheServer) {
    RelayProcess relay;
    TestTable first{"PRIMEIRO"}, second{"SEGUNDO"}, quitter{"DESISTE"};
    for (TestTable* t : {&first, &second, &quitter}) pointAt(*t, relay);
    // The lambda copies the pointer t, because it runs long after this loop's variable is gone.
    for (TestTable* t : {&first, &second, &quitter})
        t->dialogs.scripts["TForm9"].push_back([t](ui::Form& f) {
            f.get<ui::EditView>("Edit1").setText(t->name);
            f["Ok"].click();
        });

    // The first waits and watches the time go by; the second comes while it waits.
    std::string waited;
    bool closedByItself = false;
    first.dialogs.scripts["TFormRapido"].push_back([&](ui::Form& f) {
        TimerDriver running(f);
        // Waiting for the first second to show gives this table a head start over the second,
        // which is what settles who becomes the server.
        EXPECT_TRUE(pumpUntil([&] { return f["Espera"].caption() == "Esperando há 0:01"_w; }));
        waited = f["Espera"].caption();
        second.table.view.JogoRapido.click();
        // The script presses no button here, so the box can only close because the opponent came.
        closedByItself = pumpUntil([&] { return !f.isOpen(); });
    });
    first.table.view.JogoRapido.click();
    EXPECT_TRUE(closedByItself) << "the wait's box stayed open";
    EXPECT_TRUE(pumpUntil([&] { return met(first, second); })) << "the two tables did not meet";
    EXPECT_EQ(waited, "Esperando há 0:01"_w);
    EXPECT_TRUE(first.table.connection().isServer);
    EXPECT_FALSE(second.table.connection().isServer);
    // The client's first frame is the version, as over any connection.
    ASSERT_FALSE(first.received.empty());
    // The frame comes from the second table through the relay. Being at the front, it also shows
    // that none of the relay's own replies were taken for game frames.
    EXPECT_EQ(first.received.front(), kVersionLiteral);

    // One who gives up leaves the queue, and the table is free again.
    quitter.dialogs.scripts["TFormRapido"].push_back([&](ui::Form& f) {
        // The place in the queue must be seen taken before it is given up. Otherwise the wait for
        // 0 below could be met by the count from before this table joined.
        EXPECT_TRUE(pumpUntil(
            [&] { return relay.counters().find("in the quick queue 1") != std::string::npos; }));
        f["Cancelar"].click();
    });
    quitter.table.view.JogoRapido.click();
    EXPECT_TRUE(pumpUntil(
        [&] { return relay.counters().find("in the quick queue 0") != std::string::npos; }));
    EXPECT_FALSE(quitter.table.connection().listening);
    EXPECT_TRUE(quitter.table.view.JogoRapido.enabled());
}

TEST(RelayFindTables, ATableWithAMeetingServerSaysHowManyTablesWaitAndOneWithoutAsksNobody) {
    RelayProcess relay;
    // These two stay connected to the end of the test, which keeps their rooms waiting and
    // accounts for the 2 connections expected last.
    Peer ana(relay.port()), ze(relay.port());
    for (Peer* p : {&ana, &ze}) {
        p->send(relay::openPublicLine({"", 2, "paulista", 1, "ANA"}));
        // Reading each code first means both rooms exist before the table asks, so the count it is
        // told is exactly 2.
        ASSERT_EQ(relay::parseReply(p->line()).answer, relay::Answer::Code);
    }
    const auto said = [](TestTable& t, const std::string& text) {
        const auto& lines = t.table.view.Memo1.lines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const ui::LogLine& l) { return l.text == text; });
    };
    // Both tables get a listing and the same call; only the relay's address differs, so that alone
    // decides whether a table asks.
    TestTable invited{"CONVIDADO"}, alone{"SOZINHO"};
    QtSockets invitedSockets, aloneSockets;
    RoomListing invitedListing(invitedSockets), aloneListing(aloneSockets);
    invited.table.services().listing = &invitedListing;
    alone.table.services().listing = &aloneListing;
    pointAt(invited, relay);
    invited.table.inviteToWaitingRooms();
    alone.table.inviteToWaitingRooms();
    EXPECT_TRUE(pumpUntil([&] { return said(invited, "2 mesas esperando jogadores"); }));
    // Told once, and the connection let go.
    EXPECT_TRUE(pumpUntil([&] { return !invitedSockets.hasConnectedSocket(); }));
    // Checked only after the other table has asked and let go, so this one had the same turns of
    // the event loop in which to connect.
    EXPECT_FALSE(aloneSockets.hasConnectedSocket());
    // The comma ends the number, so 20 would not match. A connection kept by the invited table
    // would make it 3; the relay is polled because it may notice the close a little later.
    EXPECT_TRUE(pumpUntil([&] {
        return relay.counters().find("connections 2,") != std::string::npos;
    })) << relay.counters();
}
