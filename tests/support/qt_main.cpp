// SPDX-License-Identifier: GPL-3.0-or-later
// Table tests run inside a Qt event loop: sockets and timers are real.
#include <gtest/gtest.h>
#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
