// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialogs of a table nobody looks at: the computer's, a test's, a soak's. Whoever plays the
// seat says in advance how each question and each dialog is answered, and can read afterwards
// what was shown. A dialog shown modally runs its onShow, then every enabled timer of the dialog
// ticks once, then its script runs (so a script sees the controls as the dialog's timers keep
// them; the connection dialogs also re-check their Ok on every change of an entry, so a script
// may type and click at once).
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "table/services.h"
#include "view/controls.h"

namespace quiranda::bot {

struct ShownBox {
    std::string caption;
    std::string text;
    BoxIcon icon;
};

class SeatDialogs : public DialogService {
  public:
    void messageBox(std::string_view caption, std::string_view text, BoxIcon icon) override;
    bool confirm(std::string_view text) override;
    void showModal(ui::Form& dialog) override;
    void copyText(std::string_view text) override;

    // Answers for the Yes/No question, in order; when none is left the answer is `defaultYes`.
    std::deque<bool> confirmAnswers;
    bool defaultYes = true;
    // What a dialog's user does, by the dialog's name ("TForm7", ...), each used once in order;
    // a dialog left open by its script (or with no script) is closed as by its close box.
    std::map<std::string, std::deque<std::function<void(ui::Form&)>>> scripts;
    // A script used for every showing of a dialog when no one-time script is queued.
    std::map<std::string, std::function<void(ui::Form&)>> always;
    // Runs while a message box is "open" (a modal box keeps the event loop turning).
    std::function<void(const ShownBox&)> whileBoxOpen;

    // What was shown, for a test to read. A table that plays on for days keeps none of it.
    bool keepsRecords = true;
    std::vector<ShownBox> boxes;
    std::vector<std::string> copied;  // what went to the clipboard
    std::vector<std::string> questions;
    std::vector<std::string> shownForms;
};

// The dialogs of the computer's own table, which may play match after match for as long as the
// program runs: answered the same way, with nothing kept of what was shown.
class BotDialogs : public SeatDialogs {
  public:
    BotDialogs() { keepsRecords = false; }
};

}  // namespace quiranda::bot
