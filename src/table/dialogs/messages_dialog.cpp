// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/dialogs/messages_dialog.h"
#include "view/shown.h"

#include <array>
#include <string_view>

#include "settings/settings.h"
#include "table/dialogs/dialog_handlers.h"
#include "table/table.h"

namespace quiranda::ui {

namespace {

// What "Padrão" puts back in the five call fields; the quick messages have no standard text.
constexpr std::array<std::string_view, 5> kStandardCallTexts = {"TRUCO!!!", "SEIS!!!", "NOVE!!!",
                                                                "DOZE!!!", "VITORIA!!!"};

// Two columns of five: the calls and the victory on the left, the quick messages on the right,
// each field under its caption.
constexpr int kColumnWidth = 236;
constexpr int kRowHeight = 42;

int columnLeft(int k) {
    return k <= 5 ? 8 : 252;
}

int captionTop(int k) {
    return 8 + ((k - 1) % 5) * kRowHeight;
}

}  // namespace

#define CAPTION(k)                                                                                \
    Label##k(*this, Kind::Label, "Label" #k, nullptr, columnLeft(k), captionTop(k), kColumnWidth, \
             14)
#define FIELD(k) \
    Edit##k(*this, "Edit" #k, nullptr, columnLeft(k), captionTop(k) + 14, kColumnWidth, 21)
#define BUTTON(name, left) name(*this, Kind::ToolButton, #name, nullptr, left, 228, 90, 25)

TForm11::TForm11(Table& table)
    : Form("TForm11", Shown::tr("Mensagens"), 496, 263),
      CAPTION(1),
      CAPTION(2),
      CAPTION(3),
      CAPTION(4),
      CAPTION(5),
      FIELD(1),
      FIELD(2),
      FIELD(3),
      FIELD(4),
      FIELD(5),
      CAPTION(6),
      CAPTION(7),
      CAPTION(8),
      CAPTION(9),
      CAPTION(10),
      FIELD(6),
      FIELD(7),
      FIELD(8),
      FIELD(9),
      FIELD(10),
      BUTTON(ToolbarButton973, 8),
      BUTTON(ToolbarButton971, 203),
      BUTTON(ToolbarButton974, 398),
      table_(table) {
    const std::array<std::string_view, 10> captions = {Shown::tr("TRUCO:"),
                                                       Shown::tr("SEIS:"),
                                                       Shown::tr("NOVE:"),
                                                       Shown::tr("DOZE:"),
                                                       Shown::tr("VITÓRIA:"_w),
                                                       "1:",
                                                       "2:",
                                                       "3:",
                                                       "4:",
                                                       "5:"};
    Control* labels[] = {&Label1, &Label2, &Label3, &Label4, &Label5,
                         &Label6, &Label7, &Label8, &Label9, &Label10};
    for (int k = 1; k <= 10; ++k) {
        labels[k - 1]->setCaption(captions[static_cast<std::size_t>(k - 1)]);
        labels[k - 1]->font.bold = true;
        field(k).transparent = false;
        field(k).color = rgb(255, 255, 255);
    }
    ToolbarButton973.setCaption(Shown::tr("Padrão"_w));
    ToolbarButton971.setCaption(Shown::tr("Ok"));
    ToolbarButton974.setCaption(Shown::tr("Fechar"));

    onShow = guardedHandler(table, *this, &TForm11::FormShow);
    ToolbarButton973.onClick = guardedHandler(table, *this, &TForm11::ToolbarButton973Click);
    ToolbarButton971.onClick = guardedHandler(table, *this, &TForm11::ToolbarButton971Click);
    ToolbarButton974.onClick = guardedHandler(table, *this, &TForm11::ToolbarButton974Click);
}

#undef CAPTION
#undef FIELD
#undef BUTTON

EditView& TForm11::field(int k) {
    const std::array<EditView*, 10> fields = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5,
                                              &Edit6, &Edit7, &Edit8, &Edit9, &Edit10};
    return *fields.at(static_cast<std::size_t>(k - 1));
}

void TForm11::FormShow() {
    // Every field opens with the text in use, the five call texts too, so that "Ok" without
    // an edit keeps the texts as they are.
    EditedTexts = table_.options().messageTexts;
    for (int k = 1; k <= 10; ++k) field(k).setText(EditedTexts[k]);
}

void TForm11::ToolbarButton973Click() {
    for (int k = 1; k <= 5; ++k)
        field(k).setText(kStandardCallTexts[static_cast<std::size_t>(k - 1)]);
}

void TForm11::ToolbarButton971Click() {
    std::array<Bytes, 10> texts;
    for (int k = 1; k <= 10; ++k) {
        EditedTexts[k] = field(k).text().substr(0, kMessageTextLength);
        texts[static_cast<std::size_t>(k - 1)] = EditedTexts[k];
    }
    // The texts are in use from here on; a write that fails leaves the editor open.
    table_.setMessageTexts(EditedTexts);
    if (IniFile* file = table_.settingsFile()) storeMessageTexts(*file, texts);
    close();
}

void TForm11::ToolbarButton974Click() {
    close();
}

void showMessageEditor(Table& table) {
    {
        TForm11 editor(table);
        table.services().dialogs.showModal(editor);
    }
    // Connecting sets the buttons; while connected, the editor is what can change them.
    if (table.connection().connected) table.enableQuickButtons();
}

}  // namespace quiranda::ui
