// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one-line edit: typed text goes to the model in Windows-1252 ("?" for what the code page
// cannot hold) and keys reach the edit's key handler as Windows virtual key codes.
#include <QLineEdit>

#include "ui/widgets/control_widget.h"

namespace quiranda::widgets {

class EditWidget : public QLineEdit, public ControlWidget {
  public:
    EditWidget(ui::EditView& edit, QWidget* parent);
    QWidget* widget() override { return this; }
    void follow(ui::Prop p) override;
    void zoomChanged() override;

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

  private:
    void showModelText();
    ui::EditView& edit_;
};

// The Windows virtual key code of a key (Enter 13, Up 38, Down 40, letters and digits as their
// upper-case character), or 0 for a key the game never asks about.
int virtualKey(int qtKey);

// A caret that blinks for ever wakes the program twice a second while nobody types. As on the
// usual desktops, it stops blinking, and stays shown, after this long without input in an edit.
inline constexpr int kCaretBlinkMs = 10000;

}  // namespace quiranda::widgets
