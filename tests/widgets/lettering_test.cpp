// SPDX-License-Identifier: GPL-3.0-or-later
// The art lettering drawn ahead on another thread must be the very picture the label would draw
// itself, and a caption changed after it was started must not show the stale picture.
#include <gtest/gtest.h>

#include <QImage>

#include <QApplication>
#include "ui/widgets/label_widget.h"

#include "support/test_table.h"
#include "ui/widgets/table_window.h"

using namespace quiranda;
using namespace quiranda::testing;

namespace {

// A table window whose label `name` shows `caption` (not one drawn at build time) and may have
// started its lettering before the window's first paint.
struct Window {
    Window(const char* name, const char* caption, bool ahead) : window(t.table) {
        t.table.view[name].setCaption(caption);
        if (ahead) widgets::prepareLettering(&window);
    }
    QImage shown(const char* name) {
        if (!window.isVisible()) {
            window.show();
            QApplication::processEvents();
        }
        return window.renderer().widget(name)->grab().toImage().convertToFormat(
            QImage::Format_ARGB32_Premultiplied);
    }
    TestTable t;
    widgets::TableWindow window;
};

}  // namespace

TEST(Lettering, DrawnAheadIsWhatTheLabelDrawsAndFollowsALaterCaption) {
    // Display (outlined) and ArtLabel1 (gradient) are the table's art lettering.
    for (const char* name : {"Display", "ArtLabel1"}) {
        SCOPED_TRACE(name);
        Window plain(name, "UM TEXTO", false), ahead(name, "UM TEXTO", true),
            changed(name, "UM TEXTO", true);
        EXPECT_EQ(ahead.shown(name), plain.shown(name));
        changed.t.table.view[name].setCaption("OUTRO TEXTO");
        plain.t.table.view[name].setCaption("OUTRO TEXTO");
        EXPECT_EQ(changed.shown(name), plain.shown(name));
    }
}
