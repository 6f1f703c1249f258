// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Renders any form of the view model as widgets: one widget per control, made by the control's
// kind, placed at its position inside its parent's widget, and kept in step with the model
// through the form's listener. The widgets only draw the model and hand clicks, double clicks and
// keys back to it; the game never sees a widget.
#include <QMenuBar>
#include <QWidget>
#include <map>
#include <memory>
#include <string_view>

#include "ui/widgets/control_widget.h"
#include "ui/widgets/form_menu.h"

namespace quiranda::widgets {

class FormRenderer {
  public:
    // The widgets go into host (sized to the form's client area); menu items into menuBar when
    // one is given. Every handler a widget starts runs through guard.
    FormRenderer(ui::Form& form, QWidget* host, QMenuBar* menuBar, Guard guard, qreal zoom = 1);
    ~FormRenderer();
    FormRenderer(const FormRenderer&) = delete;
    FormRenderer& operator=(const FormRenderer&) = delete;

    ui::Form& form() const { return form_; }
    QWidget* widget(std::string_view name) const;
    QWidget* widget(const ui::Control& c) const;
    QAction* action(const ui::Control& item) const;

    // For the moving cards: puts a control's widget at a rectangle given in the design's
    // coordinates (inside its parent, at 100%), shown or not, and gives it back the place and
    // visibility the model holds.
    void placeAt(const ui::Control& c, const QRectF& design, bool shown);
    void settle(const ui::Control& c);

    // Every control's place, size and font times `factor`; the host takes the form's client
    // area at that zoom.
    void setZoom(qreal factor);
    const Zoom& zoom() const { return zoom_; }
    // Every text, hint and menu item shown again in the language the window speaks now.
    void languageChanged();

  private:
    void build(ui::Control& c);
    // A control made only when shown, the first time it is, with the controls that lie on it.
    void buildWhenShown(ui::Control& c);
    void follow(ui::Control& c, ui::Prop p);
    // Where a rectangle of the design lies on the screen.
    QRect onScreen(const QRectF& design) const;

    ui::Form& form_;
    QWidget* host_;
    Guard guard_;
    Zoom zoom_;
    std::unique_ptr<FormMenu> menu_;
    std::map<const ui::Control*, ControlWidget*> widgets_;
    int listener_ = 0;
};

}  // namespace quiranda::widgets
