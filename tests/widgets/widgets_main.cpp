// SPDX-License-Identifier: GPL-3.0-or-later
// Widget tests need a QApplication; without a display they use the offscreen platform.
#include <gtest/gtest.h>
#include <QApplication>

#include "ui/widgets/table_window.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    quiranda::widgets::applyApplicationLook();
    // A window's judged trick passes at once, as the tests step through a hand themselves; the
    // tests of the wait turn it on.
    quiranda::widgets::TrickHold::standardHoldMs = 0;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
