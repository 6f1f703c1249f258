// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The background chooser: the eight table backgrounds, one click each. Whatever closes it, the
// choice is stored and put on the table, so closing it untouched re-applies the current one.
// Besides, it holds the background pictures for whoever needs one.
#include <array>

#include "view/controls.h"

namespace quiranda {
class Table;
}

namespace quiranda::ui {

inline constexpr int kBackgrounds = 8;

class TForm5 : public Form {
  public:
    explicit TForm5(Table& table);

    Control Label1;
    Control Panel1, Panel2, Panel3, Panel4, Panel5, Panel6, Panel7, Panel8;
    Control Image1, Image2, Image3, Image4, image5, Image6, Image7, Image8;

    int Choice;

    Control& background(int n);  // Image1..Image8 by background number 1..8
    void FormCreate();
    // Image1Click to Image8Click.
    void BackgroundClick(int n);
    void FormClose();

  private:
    Table& table_;
    std::array<Control*, kBackgrounds> backgrounds_{};
};

// Creates a chooser, shows it modally and frees it once it has closed.
void showBackgroundChooser(Table& table);

}  // namespace quiranda::ui
