// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A playing card: its face or its back, highlighted when selected. A click reaches the game only
// while a handler is armed on the card.
#include "ui/widgets/control_widget.h"

namespace quiranda::widgets {

class CardWidget : public PaintedControl {
  public:
    CardWidget(ui::CardView& card, QWidget* parent);
    ui::CardView& card() const { return card_; }

  protected:
    void paintEvent(QPaintEvent*) override;
    void clicked() override;

  private:
    bool hasKeys() const;
    ui::CardView& card_;
};

}  // namespace quiranda::widgets
