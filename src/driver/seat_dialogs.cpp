// SPDX-License-Identifier: GPL-3.0-or-later
#include "driver/seat_dialogs.h"

namespace quiranda::bot {

void SeatDialogs::messageBox(std::string_view caption, std::string_view text, BoxIcon icon) {
    const ShownBox box{std::string(caption), std::string(text), icon};
    if (keepsRecords) boxes.push_back(box);
    if (whileBoxOpen) whileBoxOpen(box);
}

bool SeatDialogs::confirm(std::string_view text) {
    if (keepsRecords) questions.emplace_back(text);
    if (confirmAnswers.empty()) return defaultYes;
    const bool yes = confirmAnswers.front();
    confirmAnswers.pop_front();
    return yes;
}

void SeatDialogs::showModal(ui::Form& dialog) {
    if (keepsRecords) shownForms.push_back(dialog.name());
    dialog.setOpen(true);
    if (dialog.onShow) dialog.onShow();
    // A dialog's timers (the Ok rule of the connection dialogs) have had their tick by the time
    // a person looks at it.
    for (ui::Control* c : dialog.controls())
        if (c->kind() == ui::Kind::Timer) static_cast<ui::TimerCtl*>(c)->tick();
    auto queued = scripts.find(dialog.name());
    if (queued != scripts.end() && !queued->second.empty()) {
        auto script = std::move(queued->second.front());
        queued->second.pop_front();
        script(dialog);
    } else if (auto a = always.find(dialog.name()); a != always.end()) {
        // A copy: the script may replace itself while it runs.
        const auto script = a->second;
        script(dialog);
    }
    dialog.close();
}

void SeatDialogs::copyText(std::string_view text) {
    if (keepsRecords) copied.emplace_back(text);
}

}  // namespace quiranda::bot
