// Widget tests need a QApplication; without a display they use the offscreen platform.
#include <gtest/gtest.h>
#include <QApplication>

#include "ui/widgets/table_window.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    quiranda::widgets::applyApplicationLook();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
