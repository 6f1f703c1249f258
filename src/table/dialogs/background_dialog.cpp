// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/dialogs/background_dialog.h"
#include "view/shown.h"

#include <string>

#include "settings/settings.h"
#include "table/dialogs/dialog_handlers.h"
#include "table/table.h"

namespace quiranda::ui {

namespace {

// Two rows of four raised frames under the title.
constexpr int kFrame = 73;
constexpr int kGap = 12;
constexpr int kFirstLeft = 14;
constexpr int kFirstTop = 32;
constexpr int kInset = 2;

// Frames are numbered from 1, row by row, four to a row. Frame 6 is in column 1, so its left edge
// is 14 + 1 * 85 = 99.
int frameLeft(int n) {
    return kFirstLeft + ((n - 1) % 4) * (kFrame + kGap);
}

// Integer division picks the row: frames 1 to 4 start at 32, frames 5 to 8 at 32 + 85 = 117.
int frameTop(int n) {
    return kFirstTop + ((n - 1) / 4) * (kFrame + kGap);
}

}  // namespace

#define FRAME(n) \
    Panel##n(*this, Kind::Panel, "Panel" #n, nullptr, frameLeft(n), frameTop(n), kFrame, kFrame)
// The picture is given its panel as parent and is inset by 2 on each side, which leaves 73 - 4 =
// 69 for width and height.
#define PICTURE(name, n, kind) \
    name(*this, kind, #name, &Panel##n, kInset, kInset, kFrame - 2 * kInset, kFrame - 2 * kInset)

TForm5::TForm5(Table& table)
    : Form("TForm5", Shown::tr("Fundo"), 356, 215),
      Label1(*this, Kind::Label, "Label1", nullptr, 0, 8, 356, 16),
      FRAME(1),
      FRAME(2),
      FRAME(3),
      FRAME(4),
      FRAME(5),
      FRAME(6),
      FRAME(7),
      FRAME(8),
      PICTURE(Image1, 1, Kind::Image),
      PICTURE(Image2, 2, Kind::Image),
      PICTURE(Image3, 3, Kind::Image),
      PICTURE(Image4, 4, Kind::Image),
      // The fifth background is a tiling panel rather than a plain image.
      PICTURE(image5, 5, Kind::Panel),
      PICTURE(Image6, 6, Kind::Image),
      PICTURE(Image7, 7, Kind::Image),
      PICTURE(Image8, 8, Kind::Image),
      Choice(0),
      table_(table),
      backgrounds_{&Image1, &Image2, &Image3, &Image4, &image5, &Image6, &Image7, &Image8} {
    Label1.setCaption(Shown::tr("CLIQUE SOBRE O FUNDO DESEJADO"));
    Label1.font.bold = true;
    Label1.align = Align::Center;
    for (Control* frame :
         {&Panel1, &Panel2, &Panel3, &Panel4, &Panel5, &Panel6, &Panel7, &Panel8}) {
        frame->transparent = false;
        frame->color = rgb(192, 192, 192);
    }
    for (int n = 1; n <= kBackgrounds; ++n) {
        Control& picture = background(n);
        picture.setPicture({Picture::Kind::Background, n});
        picture.handCursor = true;
        // The number is captured by value, so each picture reports its own; the table is captured
        // by reference and must outlive the form.
        picture.onClick = [this, &table, n] { table.guarded([&] { BackgroundClick(n); }); };
    }
    onClose = guardedHandler(table, *this, &TForm5::FormClose);
    FormCreate();
}

#undef FRAME
#undef PICTURE

Control& TForm5::background(int n) {
    // Numbers run from 1 and the list from 0. A number outside the list makes at() throw, so
    // callers check the range first.
    return *backgrounds_.at(static_cast<std::size_t>(n - 1));
}

void TForm5::FormCreate() {
    // Starting from the current background means that closing without a click applies and stores
    // the same number again.
    Choice = table_.options().backgroundIndex;
}

void TForm5::BackgroundClick(int n) {
    // The choice has to be set before closing, because FormClose reads it.
    Choice = n;
    close();
}

void TForm5::FormClose() {
    // The choice goes on the table before the write, so that a file that cannot be written
    // still leaves the chosen background for the rest of this run.
    TableView& view = table_.view;
    table_.setBackground(Choice);
    // A number outside the eight backgrounds leaves PAPEL's picture as it was, and Wallpaper1 then
    // copies that one.
    if (Choice >= 1 && Choice <= kBackgrounds) view.PAPEL.setPicture(background(Choice).picture());
    view.Wallpaper1.setPicture(view.PAPEL.picture());
    // With no settings file the choice is simply not stored.
    if (IniFile* file = table_.settingsFile()) storeBackground(*file, Choice);
}

void showBackgroundChooser(Table& table) {
    TForm5 chooser(table);
    table.services().dialogs.showModal(chooser);
}

}  // namespace quiranda::ui
