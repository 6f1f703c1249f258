// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialog service on widgets: message boxes with their caption and icon, the Yes/No question,
// and any form of the view model shown as a modal dialog whose timers keep running.
#include <QDialog>
#include <QPointer>
#include <QWidget>

#include "table/services.h"
#include "ui/widgets/control_widget.h"

namespace quiranda::widgets {

class WidgetDialogs : public DialogService {
  public:
    explicit WidgetDialogs(QWidget* owner = nullptr) : owner_(owner) {}
    // The window the dialogs belong to (the table window, once it exists).
    void setOwner(QWidget* owner) { owner_ = owner; }
    // Runs the handlers that a dialog's widgets start (the table's guard, in the program).
    Guard guard;

    void messageBox(std::string_view caption, std::string_view text, BoxIcon icon) override;
    bool confirm(std::string_view text) override;
    void showModal(ui::Form& dialog) override;
    void copyText(std::string_view text) override;

  private:
    void run(const std::function<void()>& handler) const;
    void placeOverOtherHand(QDialog& dialog) const;
    QPointer<QWidget> owner_;
};

}  // namespace quiranda::widgets
