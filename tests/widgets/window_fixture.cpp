// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_fixture.h"

#include <QApplication>
#include <QTimer>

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

void onNextModal(std::function<void(QWidget*)> act) {
    // A timer of the application's, gone once it has acted (a function that schedules itself
    // through a pointer to itself would never be freed).
    auto* poll = new QTimer(QApplication::instance());
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act = std::move(act)] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return;
        poll->stop();
        poll->deleteLater();
        act(w);
    });
    poll->start();
}

}  // namespace quiranda::testing
