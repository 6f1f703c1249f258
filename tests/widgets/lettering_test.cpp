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

// A table window whose labels may have started their lettering before the window's first paint.
struct Window {
    explicit Window(bool ahead) : window(t.table) {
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
        Window plain(false), ahead(true), changed(true);
        EXPECT_EQ(ahead.shown(name), plain.shown(name));
        changed.t.table.view[name].setCaption("OUTRO TEXTO");
        plain.t.table.view[name].setCaption("OUTRO TEXTO");
        EXPECT_EQ(changed.shown(name), plain.shown(name));
    }
}
