// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every widget of a rendered form shares: the control it shows, how it follows the control's
// changes, and how it hands clicks back. Handlers run through a guard, so an error in one reaches
// the error box instead of the event loop.
#include <QColor>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <functional>

#include "ui/lettering/qt_text.h"
#include "ui/widgets/zoom_factor.h"
#include "view/controls.h"

namespace quiranda::widgets {

using Guard = std::function<void(const std::function<void()>&)>;

class ControlWidget {
  public:
    explicit ControlWidget(ui::Control& control) : control_(control) {}
    virtual ~ControlWidget() = default;
    ControlWidget(const ControlWidget&) = delete;
    ControlWidget& operator=(const ControlWidget&) = delete;

    ui::Control& control() const { return control_; }
    virtual QWidget* widget() = 0;
    // The model changed one property; visibility, enabled state and geometry are the renderer's.
    virtual void follow(ui::Prop) { widget()->update(); }
    // The form is drawn at another zoom (the renderer has placed the widget already).
    virtual void zoomChanged() { widget()->update(); }
    // The window speaks another language: every text is shown again.
    virtual void languageChanged() { follow(ui::Prop::Caption); }

    Guard guard;
    // The renderer's, which outlives its widgets.
    const Zoom* zoom = nullptr;
    qreal zoomFactor() const { return zoom ? zoom->factor : 1; }

  protected:
    void forward(const std::function<void()>& handler) const;

  private:
    ui::Control& control_;
};

// Turns presses and releases into the control's click and double click: a click when the button
// is released over the control, a double click on the second press (which makes no click).
class ClickSource {
  public:
    void press(QMouseEvent* e);
    bool releaseIsClick(QWidget* w, QMouseEvent* e);
    void doublePress() { afterDouble_ = true; }

  private:
    bool pressed_ = false;
    bool afterDouble_ = false;
};

// A painted control widget with the common click behaviour.
class PaintedControl : public QWidget, public ControlWidget {
  public:
    PaintedControl(ui::Control& control, QWidget* parent);
    QWidget* widget() override { return this; }

  protected:
    // Painting is in design units: the control's own rectangle, on a painter scaled by the zoom,
    // with pictures drawn for the zoom times the screen's ratio.
    QRect designRect() const { return {0, 0, control().width(), control().height()}; }
    QSize designSize() const { return {control().width(), control().height()}; }
    qreal pictureRatio() const { return devicePixelRatioF() * zoomFactor(); }
    void scaleToDesign(QPainter& p) const;

    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    // Reached on a click; the plain control's click by default.
    virtual void clicked();

  private:
    ClickSource clicks_;
};

}  // namespace quiranda::widgets
