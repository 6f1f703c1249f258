// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_fixture.h"

#include <QApplication>

namespace quiranda::testing {

namespace {

// The idle lights keep their own pace of 50 ms, which a loaded machine passes before the window
// has shown: a tick would run the table's refresh in the middle of a test of the state before
// any event. A test of the lights ticks them itself.
Table& withoutLightTicks(TestTable& t) {
    t.timers.setScale("Luzes", 1000.0);
    return t.table;
}

}  // namespace

WindowFixture::WindowFixture() : window(withoutLightTicks(t)) {
    window.show();
    QApplication::processEvents();
}

}  // namespace quiranda::testing
