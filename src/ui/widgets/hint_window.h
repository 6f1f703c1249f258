// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hint window of the table: tooltips in black Times New Roman on pale yellow with a black
// drop shadow 9 pixels wide at the bottom right, shown for every widget that has a tooltip.
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace quiranda::widgets {

class HintWindow : public QWidget {
  public:
    HintWindow();
    // In the lettering of the hints, at `zoom` times its size.
    void showText(const QString& text, const QPoint& at, qreal zoom = 1);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QString text_;
    QTimer expiry_;
};

// Replaces Qt's own tooltip for the whole application.
class HintFilter : public QObject {
  public:
    static void install();
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    HintWindow* window();
    QPointer<HintWindow> window_;
    QPointer<QWidget> owner_;
};

}  // namespace quiranda::widgets
