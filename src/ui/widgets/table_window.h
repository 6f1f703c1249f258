#pragma once
// The table window: the rendered table view under its menu bar, at the fixed design size. Closing
// it asks the table first; the table's exit commands ask it to close.
#include <QMainWindow>
#include <memory>

#include "game/table.h"
#include "ui/widgets/card_motion.h"
#include "ui/widgets/form_renderer.h"
#include "ui/widgets/sound_player.h"

namespace quiranda::widgets {

class TableWindow : public QMainWindow {
  public:
    explicit TableWindow(Table& table);
    ~TableWindow() override;

    FormRenderer& renderer() const { return *renderer_; }
    CardMotion& motion() const { return *motion_; }
    SoundPlayer& sounds() const { return *sounds_; }
    // Paints the whole window at once, before the game pauses.
    void paintNow();

  protected:
    void closeEvent(QCloseEvent* e) override;
    // Keys that nothing inside the window took: the table's own keys (see TableView).
    void keyPressEvent(QKeyEvent* e) override;

  private:
    Table& table_;
    QWidget* client_;
    std::unique_ptr<FormRenderer> renderer_;
    std::unique_ptr<CardMotion> motion_;
    std::unique_ptr<SoundPlayer> sounds_;
};

// Runs a handler of the table the way the message loop does: the table's own errors reach its
// error box, and so does any other failure, instead of ending the program.
Guard tableGuard(Table& table);

// The application-wide look: design fonts, tooltips drawn as the hint window.
void applyApplicationLook();
// Whether this program has the focus (the idle lights freeze otherwise).
bool applicationIsActive();

}  // namespace quiranda::widgets
