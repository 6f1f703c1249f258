// SPDX-License-Identifier: GPL-3.0-or-later
// The match engine read from the frames of a connection: what each seat may do at each step,
// and which frames of a sender are steps it may not take.
#include "rules/match_engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quiranda::rules;

namespace {

// One frame of a script: who sends it and whether the engine takes it.
struct Line {
    bool fromServer;
    std::string frame;
    bool taken = true;
};

Line S(std::string f, bool taken = true) {
    return {true, std::move(f), taken};
}
Line C(std::string f, bool taken = true) {
    return {false, std::move(f), taken};
}

void play(MatchEngine& e, const std::vector<Line>& script) {
    for (const Line& l : script)
        EXPECT_EQ(e.take(l.frame, l.fromServer), l.taken)
            << (l.fromServer ? "server: " : "client: ") << l.frame;
}

// A new match's first hand dealt after the client's cut: the client holds 3 of Paus, 2 of Paus
// and the ace of Paus, the server the 4s of Paus, Copas and Espadas; the turned-up 7 of Ouros
// makes the 10s manilhas.
std::vector<Line> dealt(bool clientLeads) {
    return {S("NEW"),          S("EMB"),         S("CORTAR:S"),
            C("CA:41", false), C("CA:12"),       S("MA:7 M"),
            S("CC:4 P4 C4 E"), S("C:3 P2 PA P"), S(clientLeads ? "VcJoga:0" : "VcJoga:1")};
}

}  // namespace

TEST(MatchEngine, AHandFollowsItsFramesAndRefusesStepsOutOfTurn) {
    MatchEngine e;
    EXPECT_FALSE(e.take("CA:3", false)) << "a cut before any deal";
    play(e, dealt(/*clientLeads=*/false));
    EXPECT_EQ(e.toAct(), Side::Server);
    EXPECT_FALSE(e.may(Side::Client, ActionKind::Play, 1));
    EXPECT_TRUE(e.may(Side::Server, ActionKind::Truco));
    EXPECT_FALSE(e.mayHide(Side::Server)) << "no card goes face down in the first trick";
    play(e, {C("1J:3 P", false), S("1M:4 P"), C("1J:3 P", false) /* before its turn is announced */,
             S("VcJoga:0"), C("2J:4 C", false) /* not its card */,
             C("1J:", false) /* no card at all */, C("1J:3 P 4", false) /* nor more */, C("1J:3 P"),
             C("2J:2 P", false) /* the trick is judged */});
    EXPECT_EQ(e.phase(), MatchPhase::TrickDone);
    play(e, {S("1C:Ganhou"), S("1S:Perdeu"), S("LIMPA"), S("NJ:2"), S("VcJoga:0")});
    EXPECT_EQ(e.surprises(), 0);
    // The client took the first trick and leads the second, face down if it likes.
    EXPECT_TRUE(e.mayHide(Side::Client));
    EXPECT_FALSE(e.may(Side::Client, ActionKind::Play, 1)) << "a slot already played";
    play(e, {C("2J:E"), S("VcJoga:1"), S("2M:E", false) /* never over a face-down card */,
             S("3M:4 E")});
    EXPECT_EQ(e.hand().result[1], ServerWon);
    play(e, {S("2C:Perdeu"), S("2S:Ganhou"), S("LIMPA"), S("NJ:3"), S("VcJoga:1")});
    play(e, {S("2M:4 C"), S("VcJoga:0"), C("3J:A P")});
    EXPECT_EQ(e.phase(), MatchPhase::Settling);
    play(e, {S("3C:Ganhou"), S("ME:VOCE LEVOU..."), S("LL21:0"), S("PA:1")});
    EXPECT_EQ(e.points(Side::Client), 1);
    EXPECT_EQ(e.phase(), MatchPhase::Idle);
    EXPECT_EQ(e.surprises(), 0);
}

TEST(MatchEngine, CallsAreMadeOnTheCallersTurnAndAnsweredOnlyByTheCalled) {
    MatchEngine e;
    play(e, dealt(/*clientLeads=*/true));
    play(e, {S("TRUCO", false), S("TR:SIM", false), C("TR:SIM", false), C("TRUCO")});
    EXPECT_EQ(e.toAct(), Side::Server);
    EXPECT_FALSE(e.may(Side::Client, ActionKind::Play, 1)) << "play waits for the answer";
    play(e, {C("TR:SIM", false), S("TR:TRUCO")});  // accepts and raises to six
    EXPECT_EQ(e.hand().level, 1);
    EXPECT_EQ(e.toAct(), Side::Client);
    play(e, {C("TR:SIM")});
    EXPECT_EQ(e.hand().level, 2);
    // The client accepted last: only it may raise to nine, on its turn, which it still has.
    EXPECT_TRUE(e.may(Side::Client, ActionKind::Truco));
    play(e, {C("TRUCO"), S("TR:TRUCO")});  // nine accepted, twelve called
    EXPECT_FALSE(e.may(Side::Client, ActionKind::Raise)) << "twelve cannot be raised";
    play(e, {C("TR:TRUCO", false), C("TR:NAO")});
    EXPECT_EQ(e.phase(), MatchPhase::Settling);
    play(e, {S("LL19:0"), S("PB:9"), S("TR:SIM", false)});
    EXPECT_EQ(e.surprises(), 0);
}

TEST(MatchEngine, StepsOfTheServerWithoutAFrameAreReadFromWhatFollows) {
    // The server player runs on its turn: the hand is settled for the client.
    MatchEngine run;
    play(run, dealt(false));
    play(run, {S("ME:CLIENTE, LEVOU..."), S("LL21:0"), S("PA:1")});
    EXPECT_EQ(run.surprises(), 0);
    // A result nobody could have reached is a surprise: the client settled on the client's turn.
    MatchEngine odd;
    play(odd, dealt(true));
    play(odd, {S("LL21:0")});
    EXPECT_EQ(odd.surprises(), 1);
}

TEST(MatchEngine, AtElevenTheCallerLosesAndOnlyThePlayerAtElevenDecides) {
    // The server player stands at 11 and the client at 5.
    const std::vector<Line> toEleven = {S("NEW"),    S("PA:5"),         S("PB:11"),
                                        S("EMB"),    S("CORTAR:S"),     C("CA:1"),
                                        S("MA:7 M"), S("CC:4 P4 C4 E"), S("C:3 P2 PA P")};
    MatchEngine e;
    play(e, toEleven);
    EXPECT_TRUE(e.may(Side::Server, ActionKind::PlayEleven));
    EXPECT_FALSE(e.take("OR:1", false)) << "the client is not the one at 11";
    play(e, {S("trava"), S("destrava"), S("VcJoga:0")});
    EXPECT_TRUE(e.hand().elevenPlayed[1]);
    // A call now loses the match for the caller: the client calls, the server takes the hand.
    play(e, {C("TRUCO"), C("TRUCO11", false), S("LL13:11"), S("PB:12"), S("Perdedor")});
    EXPECT_EQ(e.surprises(), 0);

    // The server calls at 11: the client answers that the call lost it.
    MatchEngine f;
    play(f, toEleven);
    play(f,
         {S("destrava"), S("VcJoga:1"), S("TRUCO"), C("TR:SIM", false), C("TRUCO11"), S("LL21:5")});
    EXPECT_EQ(f.surprises(), 0);

    // The client at 11 answers once, before anyone plays.
    MatchEngine g;
    play(g, {S("NEW"), S("PA:11"), S("PB:4"), S("EMB"), S("CORTAR:N"), S("C:3 P2 PA P"),
             S("CC:4 P4 C4 E"), S("MA:7 M"), S("trava"), S("onze")});
    play(g, {C("1J:3 P", false), C("OR:1"), C("OR:0", false), S("VcJoga:1")});
    EXPECT_EQ(g.toAct(), Side::Server);
}

// A lost connection voids the hand in play; the score both engines go on from is the server
// side's word alone.
TEST(MatchEngine, AVoidHandTakesNoStepAndOnlyTheServerSetsTheResumedScore) {
    MatchEngine e;
    play(e, dealt(/*clientLeads=*/true));
    play(e, {S("PA:4"), S("PB:6")});
    e.voidHand();
    EXPECT_EQ(e.phase(), MatchPhase::Idle);
    play(e, {C("1J:3 P", false), C("TRUCO", false), C("VOLTA:RETOMADA:11:0")});
    EXPECT_EQ(e.points(Side::Client), 4) << "a client cannot set the score";
    play(e, {S("VOLTA:RETOMADA:7:5")});
    EXPECT_EQ(e.points(Side::Client), 7);
    EXPECT_EQ(e.points(Side::Server), 5);
    play(e, {S("VOLTA:RETOMADA:13:5"), S("VOLTA:RETOMADA:7")});
    EXPECT_EQ(e.points(Side::Client), 7) << "a score out of the match's range is no score";
    // The next hand is dealt as any other.
    play(e, {S("EMB"), S("CORTAR:N"), S("MA:7 M"), S("CC:4 P4 C4 E"), S("C:3 P2 PA P"),
             S("VcJoga:1"), S("1M:4 P")});
    EXPECT_EQ(e.surprises(), 0);
}

TEST(MatchEngine, EveryWatcherHearsEachStepUntilItStopsWatching) {
    MatchEngine e;
    std::vector<std::string> heard;
    const int first =
        e.watchSteps([&](Side, Action, const HandState&) { heard.push_back("first"); });
    e.watchSteps([&](Side, Action a, const HandState&) {
        heard.push_back(a.kind == ActionKind::Truco ? "second: truco" : "second");
    });
    play(e, dealt(/*clientLeads=*/false));
    play(e, {S("TRUCO")});
    e.stopWatching(first);
    play(e, {C("TR:SIM")});
    // The client's cut, the server's call, the client's answer.
    EXPECT_EQ(heard,
              (std::vector<std::string>{"first", "second", "first", "second: truco", "second"}));
}
