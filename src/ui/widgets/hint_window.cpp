// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/hint_window.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>

#include "ui/lettering/fonts.h"
#include "ui/widgets/zoom_factor.h"

namespace quiranda::widgets {

namespace {

// Shows the tooltips of the application's widgets in one borderless window. A filter on the
// application object takes the tooltip events, makes the window on first need and hands it text,
// place and zoom. The window fits itself to the text and hides when its timer runs out or when the
// widget that owns the hint is left, pressed or hidden.
constexpr int kShadow = 9;
constexpr int kPadding = 4;

}  // namespace

HintWindow::HintWindow() : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint) {
    setObjectName("KrHint1");
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(qtFont({"Times New Roman", 13, false, false}));
    expiry_.setSingleShot(true);
    QObject::connect(&expiry_, &QTimer::timeout, this, &QWidget::hide);
}

void HintWindow::showText(const QString& text, const QPoint& at, qreal zoom) {
    text_ = text;
    setFont(Zoom{zoom}.font(qtFont({"Times New Roman", 13, false, false})));
    // Without a word-wrap flag the text breaks only at its own newlines. A text of 100 by 15 gives
    // a window of 119 by 34: 4 of padding and 1 of frame on either side, then 9 for the shadow.
    const QRect box =
        QFontMetrics(font()).boundingRect(QRect(0, 0, 2000, 2000), Qt::AlignLeft, text);
    resize(box.width() + 2 * kPadding + 2 + kShadow, box.height() + 2 * kPadding + 2 + kShadow);
    // The window is the hint and its shadow only: without a compositing manager the see-through
    // corners beside the shadow would show black.
    const QRect body(0, 0, width() - kShadow, height() - kShadow);
    setMask(QRegion(body) + QRegion(body.translated(kShadow, kShadow)));
    QPoint pos = at;
    if (QScreen* screen = QGuiApplication::screenAt(at)) {
        const QRect area = screen->availableGeometry();
        pos.setX(std::min(pos.x(), area.right() - width()));
        // `at` lies 20 below the pointer, so 24 leaves a gap of 4 above it: pointer at 1000, `at`
        // 1020, height 34, top at 962, end at 996.
        if (pos.y() + height() > area.bottom()) pos.setY(at.y() - height() - 24);
    }
    move(pos);
    show();
    raise();
    update();
    // Starting a running timer restarts it, so a new hint gets its full 8 seconds.
    expiry_.start(8000);
}

void HintWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect body(0, 0, width() - kShadow, height() - kShadow);
    p.fillRect(body.translated(kShadow, kShadow), QColor(0, 0, 0, 120));
    p.fillRect(body, QColor(255, 255, 225));
    p.setPen(Qt::black);
    // An outline reaches one pixel past its rectangle's width and height, hence the -1.
    p.drawRect(body.adjusted(0, 0, -1, -1));
    p.setFont(font());
    p.drawText(body.adjusted(kPadding + 1, kPadding + 1, -kPadding - 1, -kPadding - 1),
               Qt::AlignLeft | Qt::AlignTop, text_);
}

void HintFilter::install() {
    static HintFilter filter;
    qApp->installEventFilter(&filter);
}

HintWindow* HintFilter::window() {
    if (!window_) window_ = new HintWindow;
    return window_;
}

bool HintFilter::eventFilter(QObject* watched, QEvent* e) {
    switch (e->type()) {
        case QEvent::ToolTip: {
            auto* w = qobject_cast<QWidget*>(watched);
            // Left unhandled, the event goes on to the parent widget, whose own tooltip may then
            // show.
            if (!w || w->toolTip().isEmpty()) return false;
            owner_ = w;
            // Plain text: the hints are ours, but nothing in a hint is read as markup.
            window()->showText(w->toolTip(),
                               static_cast<QHelpEvent*>(e)->globalPos() + QPoint(2, 20), zoomOf(w));
            return true;
        }
        case QEvent::Leave:
        case QEvent::MouseButtonPress:
        case QEvent::Hide:
        case QEvent::WindowDeactivate:
            // Only the owner's events count, as the filter sees those of every widget.
            if (window_ && window_->isVisible() && watched == owner_) window_->hide();
            return false;
        default:
            return false;
    }
}

}  // namespace quiranda::widgets
