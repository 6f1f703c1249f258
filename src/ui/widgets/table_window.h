// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table window: the rendered table view under its menu bar, drawn at the table's zoom. It can
// be resized: the table then takes the zoom that fits, and once the resizing rests the window
// takes the table's shape again. Closing it asks the table first; the table's exit commands ask
// it to close.
#include <QMainWindow>
#include <QTimer>
#include <memory>
#include <utility>
#include <vector>

#include "table/table_face.h"
#include "ui/widgets/accessibility.h"
#include "ui/widgets/announcement.h"
#include "ui/widgets/card_motion.h"
#include "ui/widgets/form_renderer.h"
#include "ui/widgets/sound_player.h"
#include "ui/widgets/trick_hold.h"

namespace quiranda::widgets {

class TableWindow : public QMainWindow {
  public:
    explicit TableWindow(TableFace& table);
    ~TableWindow() override;

    FormRenderer& renderer() const { return *renderer_; }
    CardMotion& motion() const { return *motion_; }
    TrickHold& trickHold() const { return *trickHold_; }
    Announcements& announcements() const { return *announcements_; }
    SoundPlayer& sounds() const { return *sounds_; }
    TableAccess& access() const { return *access_; }
    // Paints the whole window at once, before the game pauses.
    void paintNow();

    // The zoom a start opens at, in per cent: `requested` when it is not 0, else the one the
    // player last chose, else the step at which the window is about half the screen's height.
    int startingZoom(int requested);
    // The whole window at 100 %, menu bar included.
    QSize designSize() const;

  protected:
    void closeEvent(QCloseEvent* e) override;
    // Keys that nothing inside the window took: the table's own keys (see TableView).
    void keyPressEvent(QKeyEvent* e) override;
    // Qt's word that the application speaks another language: every text is shown again.
    void changeEvent(QEvent* e) override;

  private:
    void showZoom(int percent);
    void clientResized();
    void takeTableShape();
    void placeTable();

    TableFace& table_;
    QWidget* client_;  // the area under the menu bar; the table lies centred in it
    QWidget* tableArea_;
    std::unique_ptr<FormRenderer> renderer_;
    // The table's news reach the motions, the sounds and the announcements as the trick hold
    // lets them through.
    std::unique_ptr<TrickHold> trickHold_;
    std::unique_ptr<CardMotion> motion_;
    std::unique_ptr<SoundPlayer> sounds_;
    std::unique_ptr<Announcements> announcements_;
    std::unique_ptr<TableAccess> access_;
    int menuHeight_ = 0;  // the menu bar's at 100 %
    // The menu bar's and its menus' own fonts, at 100 %.
    std::vector<std::pair<QWidget*, QFont>> menuFonts_;
    QSize placedClient_;  // the client area this window last asked for
    bool followingResize_ = false;
    bool shaping_ = false;
    QTimer shapeTimer_;         // runs only after a resize from outside, never at rest
    int languageListener_ = 0;  // speaks the language ticked in the "Idioma" menu
};

// Runs a handler of the table the way the message loop does: the table's own errors reach its
// error box, and so does any other failure, instead of ending the program.
Guard tableGuard(TableFace& table);

// The application-wide look: design fonts, tooltips drawn as the hint window.
void applyApplicationLook();
// Whether this program has the focus (the idle lights freeze otherwise).
bool applicationIsActive();

}  // namespace quiranda::widgets
