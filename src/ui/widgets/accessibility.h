// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window for screen readers and the keyboard. Every widget of a rendered form is told to the
// accessibility tree by its part in the game (view/accessible_names.h): named, with a role, and
// decorations left out (their named children take their place). What happens at the table is
// spoken through a notification object, and the keyboard's place (the form's active control) is
// the widgets' focus, drawn as a ring.
#include <QObject>
#include <QString>
#include <QWidget>

#include "ui/widgets/form_renderer.h"
#include "ui/widgets/trick_hold.h"
#include "view/table_news.h"
#include "view/table_view.h"

namespace quiranda::widgets {

// Makes every control widget known to Qt's accessibility with the game's names and roles. Once
// per program; harmless again.
void installAccessibleControls();

// Marks a widget that holds a rendered form's widgets (the table area, a dialog's client area),
// so that the decorations among its children are left out of the tree too.
void markFormHost(QWidget* host);

// Done for each widget as it is made: Qt's own widgets take the control's name, and a dialog's
// tool buttons take the keyboard (Space and Enter press them).
void prepareForReaders(ControlWidget& cw);

// The ring round the control that has the keyboard (a card chosen by the arrows, the table).
void drawKeyFocus(QPainter& p, const QRect& designRect);

// The table's part: the focus follows the player's clicks into the model, and the news are
// spoken. A screen reader speaks a notification's text when it is shown (Orca does so for
// desktop notifications), which Qt 6.4's AT-SPI bridge sends as the object's showing state; its
// name changes first, with a name-changed event, for readers that follow that.
class TableAccess : public QObject {
  public:
    // The news are spoken as `hold` shows them; its held cards are named as the trick's.
    TableAccess(FormRenderer& renderer, ui::TableView& view, TrickHold& hold, QWidget* table);
    ~TableAccess() override;
    TableAccess(const TableAccess&) = delete;
    TableAccess& operator=(const TableAccess&) = delete;

    // The notification object and what it said last.
    QWidget* announcer() const { return announcer_; }
    const QString& lastSaid() const { return lastSaid_; }
    void say(const QString& text);

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void follow(ui::Control& c, ui::Prop p);

    FormRenderer& renderer_;
    ui::TableView& view_;
    TrickHold& hold_;
    ui::NewsFeed& shown_;
    QWidget* announcer_;
    QString lastSaid_;
    ui::Control* keysBefore_;
    int listener_ = 0;
    int newsListener_ = 0;
};

}  // namespace quiranda::widgets
