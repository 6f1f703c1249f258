// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Flat toolbar buttons: a picture and/or a caption, a raised edge under the mouse, sunken while
// pressed or held down (the hide toggle). The caption's access letter works with Alt.
#include <QPushButton>

#include "ui/widgets/control_widget.h"

class QShortcut;

namespace quiranda::widgets {

class ToolButtonWidget : public PaintedControl {
  public:
    ToolButtonWidget(ui::Control& button, QWidget* parent);
    void follow(ui::Prop p) override;

  protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    void paintButton();
    void followAccessKey();
    bool hover_ = false;
    bool pressed_ = false;
    QShortcut* accessKey_ = nullptr;
};

// An ordinary push button of a dialog.
class ButtonWidget : public QPushButton, public ControlWidget {
  public:
    ButtonWidget(ui::Control& button, QWidget* parent);
    QWidget* widget() override { return this; }
    void follow(ui::Prop p) override;
    void zoomChanged() override;
};

}  // namespace quiranda::widgets
