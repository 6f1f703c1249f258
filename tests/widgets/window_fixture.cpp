#include "window_fixture.h"

#include <QApplication>

namespace quiranda::testing {

WindowFixture::WindowFixture() : window(t.table) {
    window.show();
    QApplication::processEvents();
}

}  // namespace quiranda::testing
