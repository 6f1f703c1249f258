// SPDX-License-Identifier: GPL-3.0-or-later
// Score displays, the running light, the flash and the hidden click sequence.
#include <gtest/gtest.h>

#include <QTest>
#include <string>

#include "view/dialogs/splash_window.h"
#include "window_fixture.h"

using namespace quiranda;
using namespace quiranda::testing;

namespace {

// Which pairs of tally lights are lit: one character per pair, bottom first; both columns must
// agree.
std::string litPairs(const ui::TableView& v) {
    // Pair n ends up at index n - 1, so the string lines up with onlyPair. The tally arrays are
    // read from index 1.
    std::string s;
    for (int n = 1; n <= 12; ++n) {
        const int lamp = v.serverTally[n]->picture().index;
        // A mismatch between the columns is reported with its pair number but does not stop the
        // loop, so the string always has twelve characters.
        EXPECT_EQ(lamp, v.clientTally[n]->picture().index) << "pair " << n;
        // An odd picture index means lit, an even one unlit.
        s += lamp % 2 ? '1' : '0';
    }
    return s;
}

// The string litPairs gives when pair n alone is lit: 2 gives "010000000000". An n outside 1 to 12
// gives twelve zeros, which is how the tests say that none is lit.
std::string onlyPair(int n) {
    std::string s(12, '0');
    if (n >= 1 && n <= 12) s[static_cast<std::size_t>(n - 1)] = '1';
    return s;
}

const std::string kWelcome = "--------------- Bem Vindo ---------------";
const std::string kFirst = "QUIRANDA!!! QUIRANDA!!! QUIRANDA!!!";
// The leading and trailing spaces count, as captions are compared whole.
const std::string kSecond = " O TRUCO CHEGOU A INTERNET... ";

bool lampsAre(const ui::TableView& v, ui::Rgb colour) {
    for (ui::Control* c : v.trucoLamps())
        if (c->fontColor() != colour) return false;
    return true;
}

}  // namespace

TEST(ShowScore, TwoSpacedDigitsInFiveCells) {
    TestTable t;
    // Each digit gets a space before it, and a leading zero is kept: "07" becomes " 0 7".
    const std::pair<const char*, const char*> cases[] = {
        {"00", " 0 0"}, {"07", " 0 7"}, {"12", " 1 2"}};
    for (auto [points, shown] : cases) {
        t.table.ShowScore(points, ui::kLcdLit, t.table.view.PMT);
        // A colour unlike the one given to PMT, so that the check below shows PST took its own
        // argument.
        t.table.ShowScore(points, ui::rgb(1, 2, 3), t.table.view.PST);
        EXPECT_EQ(t.table.view.PMT.text(), shown);
        EXPECT_EQ(t.table.view.PST.text(), shown);
        EXPECT_EQ(t.table.view.PST.litColor(), ui::rgb(1, 2, 3));
    }
}

TEST(Lights, TheFirst61TicksOfTheRunningLight) {
    TestTable t;
    auto& v = t.table.view;
    t.timers.setScale("Luzes", 1000.0);  // the test ticks by hand
    // From tick `first` to `last` the lit pair runs from `from` by `step`; 0 means none lit.
    struct Stretch {
        int first, last, from, step;
        std::string text;
    };
    // The stretches must follow one another without a gap. At the top the light goes out for one
    // tick and pair 12 comes back; at the bottom it turns at once, from pair 1 on tick 25 to pair
    // 2 on tick 26. The text changes as the light starts down.
    const Stretch expected[] = {
        {1, 12, 1, +1, kWelcome},   // up in silence
        {13, 13, 0, 0, kWelcome},   // past the top
        {14, 25, 12, -1, kFirst},   // down
        {26, 36, 2, +1, kFirst},    // up again
        {37, 37, 0, 0, kFirst},     // past the top
        {38, 49, 12, -1, kSecond},  // down
        {50, 60, 2, +1, kSecond},   // up
        {61, 61, 0, 0, kSecond},    // third pass over the top
    };
    int tick = 0;
    for (const Stretch& s : expected) {
        for (int k = s.first; k <= s.last; ++k) {
            t.table.LuzesTimer();
            ++tick;
            // Catches a gap or an overlap between rows of the table, which would compare a tick
            // with the wrong stretch.
            ASSERT_EQ(tick, k);
            SCOPED_TRACE("tick " + std::to_string(k));
            // Tick 20 lies in the stretch 14 to 25, so the lit pair is 12 - (20 - 14) = 6.
            EXPECT_EQ(litPairs(v), onlyPair(s.from ? s.from + s.step * (k - s.first) : 0));
            EXPECT_EQ(v.Display.caption(), s.text);
            EXPECT_TRUE(lampsAre(v, ui::kLampDim));
            EXPECT_TRUE(v.Luzes.enabled());
            EXPECT_FALSE(v.PiscaLuz.enabled());
        }
    }
    // Tick 62 hands over to the flash; the light stays past the top.
    t.table.LuzesTimer();
    EXPECT_EQ(litPairs(v), onlyPair(0));
    EXPECT_FALSE(v.Luzes.enabled());
    EXPECT_TRUE(v.PiscaLuz.enabled());
}

TEST(Lights, AFlashIsSixTicksOfAllLitAllUnlitThenTheLightResumesDownwards) {
    TestTable t;
    auto& v = t.table.view;
    t.timers.setScale("Luzes", 1000.0);
    // The sixth flash tick switches Luzes back on and the 62nd light tick switches PiscaLuz on, so
    // both timers are slowed.
    t.timers.setScale("PiscaLuz", 1000.0);
    for (int k = 0; k < 62; ++k) t.table.LuzesTimer();
    ASSERT_TRUE(v.PiscaLuz.enabled());
    const std::string all(12, '1'), none(12, '0');
    const std::string flash[] = {all, none, all, none, all, none};
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE("flash tick " + std::to_string(k + 1));
        t.table.PiscaLuzTimer();
        EXPECT_EQ(litPairs(v), flash[k]);
        EXPECT_TRUE(lampsAre(v, ui::kLampLit));
        EXPECT_FALSE(v.Display.caption().empty());
        // The flash's own text is left open: it must only be something, and not the banner that
        // was up before.
        EXPECT_NE(v.Display.caption(), kSecond);
        // The timers swap on the sixth tick, k == 5; until then only PiscaLuz is enabled.
        EXPECT_EQ(v.PiscaLuz.enabled(), k < 5);
        EXPECT_EQ(v.Luzes.enabled(), k == 5);
    }
    // The pass count is already one: the light comes down with the first banner.
    t.table.LuzesTimer();
    EXPECT_EQ(litPairs(v), onlyPair(12));
    EXPECT_EQ(v.Display.caption(), kFirst);
    EXPECT_TRUE(lampsAre(v, ui::kLampDim));
}

TEST(Lights, NothingMovesWhileAnotherProgramIsActive) {
    TestTable t;
    auto& v = t.table.view;
    t.timers.setScale("Luzes", 1000.0);
    for (int k = 0; k < 5; ++k) t.table.LuzesTimer();
    // The hook captures this by reference, so setting it later changes what the table is told.
    bool active = false;
    t.hooks.isActiveApplication = [&] { return active; };
    for (int k = 0; k < 10; ++k) t.table.LuzesTimer();
    EXPECT_EQ(litPairs(v), onlyPair(5));
    // Five light ticks are far from the handover, so the flash is switched on by hand to see that
    // its tick is ignored too.
    v.PiscaLuz.setEnabled(true);
    t.table.PiscaLuzTimer();
    EXPECT_EQ(t.table.lights().blinkTicks, 0);
    active = true;
    t.table.LuzesTimer();
    // The light goes on from pair 5 to 6: the ten ticks ignored are not made up.
    EXPECT_EQ(litPairs(v), onlyPair(6));
}

TEST(Lights, TheyRunOnTheirTimerInTheWindow) {
    WindowFixture f;
    f.t.timers.setScale("Luzes", 1.0);  // the fixture holds them back
    ASSERT_TRUE(f.view().Luzes.enabled());
    // At least 2, not exactly 2, as several ticks may pass between two looks.
    ASSERT_TRUE(pumpUntil([&] { return f.t.table.lights().lightPos >= 2; }, 3000));
}

TEST(HiddenSequence, FiveClicksInOrderTurnTheOpponentsCardsFaceUp) {
    // 1 Image14, 2 Image12, 3 Image24, 4 PMT, 5 PST.
    struct Case {
        const char* clicks;
        bool faceUp;
    };
    // A step left out or out of order spoils the sequence, but a fresh start mends it: in
    // "123412345" the second 1 begins again and the last five clicks complete it.
    const Case cases[] = {
        {"12345", true},  {"112345", true},  // Image14 twice still counts as the first step
        {"2345", false},  {"13245", false},    {"12435", false}, {"1234", false},
        {"12355", false}, {"123412345", true}, {"5", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clicks);
        // A new table for each case, so that steps taken in one do not count in the next.
        TestTable t;
        auto& v = t.table.view;
        for (const char* p = c.clicks; *p; ++p) {
            switch (*p) {
                case '1':
                    // The client column's images are numbered after the server's twelve, so
                    // Image14 is pair 2 here and Image24 is pair 12.
                    v.clientTally[2]->click();
                    break;
                case '2':
                    v.serverTally[12]->click();
                    break;
                case '3':
                    v.clientTally[12]->click();
                    break;
                case '4':
                    v.PMT.click();
                    break;
                case '5':
                    v.PST.click();
                    break;
            }
        }
        for (ui::CardView* m : v.opponentHand()) {
            EXPECT_EQ(m->show() == ui::ShowMode::Face, c.faceUp);
            EXPECT_FALSE(m->visible());  // before the first deal they stay hidden
        }
        if (c.faceUp) {
            // A completed sequence clears its steps, so the next one has to begin at the first
            // click again.
            for (bool step : t.table.lights().revealSteps) EXPECT_FALSE(step);
        }
        // Most cases end with a click on PST, which must not leave "PST" as the last thing sent.
        // The test for empty comes first because back() needs an element.
        EXPECT_TRUE(t.sent.empty() || t.sent.back() != "PST");
    }
}

TEST(HiddenSequence, WorksWithClicksOnTheWidgets) {
    WindowFixture f;
    // The order of the names is the sequence itself, the same as "12345" above.
    for (const char* name : {"Image14", "Image12", "Image24", "PMT", "PST"})
        QTest::mouseClick(f.widget(name), Qt::LeftButton);
    EXPECT_EQ(f.view().Minha1.show(), ui::ShowMode::Face);
}

TEST(Splash, TheBarShows10_35_75_100AndStopsAtItsMaximum) {
    ui::SplashWindow splash;
    std::vector<int> shown;
    // The steps add up to 10, 35, 75, 100 and 110; the last goes past the end and the bar stays at
    // 100.
    for (int step : {10, 25, 40, 25, 10}) {
        splash.advance(step);
        shown.push_back(splash.Bar1.position());
    }
    EXPECT_EQ(shown, (std::vector<int>{10, 35, 75, 100, 100}));
    EXPECT_FALSE(splash.ico.visible());
}
