// SPDX-License-Identifier: GPL-3.0-or-later
// The window drawn larger: every control and font of the design times the zoom, pictures drawn
// for it rather than stretched, the menu's steps and keys, a resize by hand, and the zoom kept
// in the settings file.
#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <cmath>

#include "settings/settings.h"
#include "settings/temp_folder.h"
#include "window_fixture.h"

using namespace quiranda;
using namespace quiranda::testing;

namespace {

QSize designClient(const ui::TableView& v) {
    return {v.clientWidth(), v.clientHeight()};
}

QAction* checkedZoomItem(WindowFixture& f) {
    QAction* checked = nullptr;
    for (const ui::Control* item : f.view().zoomItems)
        if (QAction* a = f.window.renderer().action(*item); a->isChecked()) {
            EXPECT_EQ(checked, nullptr) << "two zoom steps marked";
            checked = a;
        }
    return checked;
}

// The steepest change of brightness between two neighbouring pixels of a row, across the left
// edge of a card at x (window pixels): a picture stretched from a smaller one spreads it out.
int steepestStep(const QImage& shot, int x, int y) {
    int steepest = 0;
    for (int i = x - 4; i < x + 4; ++i)
        steepest =
            std::max(steepest, std::abs(qGray(shot.pixel(i + 1, y)) - qGray(shot.pixel(i, y))));
    return steepest;
}

}  // namespace

TEST(ZoomSteps, TheFirstStartTakesTheStepNearestHalfTheScreen) {
    struct Case {
        int screenHeight, zoom;
    };
    // The window is 433 pixels high at 100 %.
    for (const Case& c :
         {Case{600, 100}, Case{768, 100}, Case{1024, 125}, Case{1080, 125}, Case{1440, 150},
          Case{1600, 200}, Case{2160, 250}, Case{2880, 300}, Case{4320, 300}})
        EXPECT_EQ(ui::zoomForScreen(c.screenHeight, 433), c.zoom) << c.screenHeight;
}

TEST(ZoomSteps, LargerAndSmallerGoToTheNextStepAndStopAtTheEnds) {
    EXPECT_EQ(ui::nextZoomStep(100, +1), 125);
    EXPECT_EQ(ui::nextZoomStep(150, -1), 125);
    EXPECT_EQ(ui::nextZoomStep(300, +1), 300);
    EXPECT_EQ(ui::nextZoomStep(100, -1), 100);
    // From a zoom a resize left between two steps.
    EXPECT_EQ(ui::nextZoomStep(170, +1), 200);
    EXPECT_EQ(ui::nextZoomStep(170, -1), 150);
}

TEST(Zoom, EveryStepScalesEveryControlAndFontAndTheWindowKeepsItsShape) {
    WindowFixture f;
    const QSize design = f.window.size();
    EXPECT_EQ(design, f.window.designSize());
    EXPECT_EQ(f.window.centralWidget()->size(), designClient(f.view()));
    for (std::size_t i = 0; i < ui::kZoomSteps.size(); ++i) {
        const int percent = ui::kZoomSteps[i];
        SCOPED_TRACE(percent);
        f.window.renderer().action(*f.view().zoomItems[i])->trigger();
        QApplication::processEvents();
        const widgets::Zoom zoom{percent / 100.0};
        const int menu = f.window.menuBar()->height();
        EXPECT_EQ(menu, zoom.at(design.height() - 414));
        EXPECT_EQ(f.window.size(), QSize(zoom.at(638), zoom.at(414) + menu));
        EXPECT_EQ(f.window.centralWidget()->size(), zoom.size(638, 414));
        for (const ui::Control* c : f.view().controls())
            if (QWidget* w = f.window.renderer().widget(*c)) {
                ASSERT_EQ(w->geometry(), zoom.rect(*c)) << c->name();
            }
        auto* chat = qobject_cast<QLineEdit*>(f.widget("Edit1"));
        EXPECT_EQ(chat->font().pixelSize(), zoom.at(f.view().Edit1.font.pixelSize));
        EXPECT_EQ(checkedZoomItem(f), f.window.renderer().action(*f.view().zoomItems[i]));
    }
}

TEST(Zoom, TheKeysStepThroughTheZoomsAndBackToTheDesign) {
    WindowFixture f;
    auto press = [&](const QKeySequence& keys) {
        QTest::keySequence(&f.window, keys);
        QApplication::processEvents();
        return f.t.table.zoomPercent();
    };
    EXPECT_EQ(press(QKeySequence("Ctrl++")), 125);
    EXPECT_EQ(press(QKeySequence("Ctrl++")), 150);
    EXPECT_EQ(press(QKeySequence("Ctrl+-")), 125);
    EXPECT_EQ(press(QKeySequence("Ctrl+0")), 100);
    EXPECT_EQ(f.window.size(), f.window.designSize());
    EXPECT_EQ(press(QKeySequence("Ctrl+-")), 100);
}

TEST(Zoom, CardsAtTwiceTheSizeAreDrawnForItAndTheirEdgesStaySharp) {
    WindowFixture f;
    // The deck spread on the table at start: its first card's left edge, half way down.
    auto edgeNow = [&] {
        QWidget* card = f.window.renderer().widget(f.view().deck[1]);
        return card->mapTo(&f.window, QPoint(0, card->height() / 2));
    };
    const QImage design = f.window.grab().toImage();
    const QPoint designEdge = edgeNow();
    f.t.table.setZoom(200, false);
    QApplication::processEvents();
    const QImage zoomed = f.window.grab().toImage();
    // What --screenshot FILE --zoom 2 writes.
    EXPECT_EQ(zoomed.size(), QSize(1276, 866));
    const int sharp = steepestStep(design, designEdge.x(), designEdge.y());
    ASSERT_GT(sharp, 40);
    EXPECT_GE(steepestStep(zoomed, edgeNow().x(), edgeNow().y()), sharp * 9 / 10);

    // The same picture stretched to twice its size, as a window that only scaled would show it.
    const QImage stretched =
        design.scaled(design.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_LT(steepestStep(stretched, 2 * designEdge.x(), 2 * designEdge.y()), sharp * 7 / 10);
}

TEST(Zoom, AResizeByHandTakesTheZoomThatFitsThenTheTablesShape) {
    WindowFixture f;
    const QSize design = f.window.designSize();
    const int menu = f.window.menuBar()->height();
    // Wider than the table's shape: the height decides.
    f.window.resize(1400, design.height() * 3 / 2 + 2);
    QApplication::processEvents();
    EXPECT_EQ(f.t.table.zoomPercent(), 150);
    const widgets::Zoom zoom{1.5};
    const QSize shape(zoom.at(638), zoom.at(414) + zoom.at(menu));
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.window.size() == shape; }))
        << f.window.size().width() << "x" << f.window.size().height();
    // Smaller than the design: the design size.
    f.window.resize(500, 300);
    QApplication::processEvents();
    EXPECT_EQ(f.t.table.zoomPercent(), 100);
}

TEST(Zoom, TheChosenZoomIsKeptAndTheNextStartOpensAtIt) {
    TempFolder folder;
    const std::string path = folder.file("quiranda.INI");
    {
        WindowFixture f;
        f.t.table.useSettingsFile(path);
        // Picked for the screen at start: not kept.
        f.t.table.setZoom(f.window.startingZoom(0), false);
        EXPECT_FALSE(std::filesystem::exists(path));
        f.window.renderer().action(f.view().ZoomIn)->trigger();
        EXPECT_EQ(loadWindowZoom(IniFile(path).values()), f.t.table.zoomPercent());
        f.t.table.setZoom(250, true);
    }
    WindowFixture next;
    next.t.table.useSettingsFile(path);
    EXPECT_EQ(next.window.startingZoom(0), 250);
    // The command line's zoom goes first.
    EXPECT_EQ(next.window.startingZoom(200), 200);
}

// The zoom steps are one choice, so the menu marks them as radio items; choosing one from the
// menu moves the mark there.
TEST(Zoom, TheStepsAreOneChoiceMarkedAsRadioItems) {
    WindowFixture f;
    QActionGroup* group = nullptr;
    for (const ui::Control* item : f.view().zoomItems) {
        QAction* a = f.window.renderer().action(*item);
        ASSERT_NE(a->actionGroup(), nullptr) << item->name();
        if (!group) group = a->actionGroup();
        EXPECT_EQ(a->actionGroup(), group) << item->name();
    }
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->isExclusive());
    QAction* step = f.window.renderer().action(*f.view().zoomItems.back());
    step->trigger();
    QApplication::processEvents();
    EXPECT_EQ(checkedZoomItem(f), step);
    step = f.window.renderer().action(*f.view().zoomItems.front());
    step->trigger();
    QApplication::processEvents();
    EXPECT_EQ(checkedZoomItem(f), step);
}

// The log follows its newest line at every zoom: a new zoom wraps the lines anew, and the box
// still shows the end, and the lines after it too.
TEST(Zoom, TheLogKeepsShowingItsNewestLineAcrossAZoomChange) {
    WindowFixture f;
    auto& memo = f.view().Memo1;
    auto* log = qobject_cast<QPlainTextEdit*>(f.widget("Memo1"));
    ASSERT_NE(log, nullptr);
    const auto add = [&](int n) {
        if (memo.lineCount() > 9) memo.deleteFirstLine();
        memo.addLine("MAQUINA pediu TRUCO na jogada " + std::to_string(n) + " desta mão"_w);
        QApplication::processEvents();
    };
    const auto newestShown = [&] {
        QScrollBar* bar = log->verticalScrollBar();
        return bar->maximum() > 0 && bar->value() == bar->maximum();
    };
    int n = 0;
    while (n < 12) add(++n);
    ASSERT_TRUE(newestShown());
    for (int zoom : {200, 125, 100}) {
        SCOPED_TRACE(zoom);
        f.t.table.setZoom(zoom, false);
        QApplication::processEvents();
        EXPECT_TRUE(newestShown());
        add(++n);
        add(++n);
        EXPECT_TRUE(newestShown());
    }
}
