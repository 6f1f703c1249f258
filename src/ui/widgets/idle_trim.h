// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Gives the memory that a burst of play freed back to the system a moment after the table
// changed. The C library keeps freed blocks in the middle of its heap for later use; a window
// that rests for minutes between hands would otherwise hold them all that time. It runs only
// after a change of the table, so a table at rest never wakes for it.
#include <QObject>
#include <QTimer>

#include "view/controls.h"

namespace quiranda::widgets {

class IdleTrim {
  public:
    explicit IdleTrim(ui::Form& form, int afterMs = 1000);
    ~IdleTrim();
    IdleTrim(const IdleTrim&) = delete;
    IdleTrim& operator=(const IdleTrim&) = delete;

    int trims() const { return trims_; }

  private:
    ui::Form& form_;
    int listener_;
    QTimer trimDue_;
    int trims_ = 0;
};

}  // namespace quiranda::widgets
