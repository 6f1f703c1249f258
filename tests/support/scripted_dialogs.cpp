/*
 * Stands in for the user at message boxes, questions and modal forms, so a table's code runs on
 * without waiting. Calls are recorded, then answered from queues a test filled beforehand, with a
 * default once a queue is empty.
 */
#include "support/scripted_dialogs.h"

namespace quiranda::testing {

void ScriptedDialogs::messageBox(std::string_view caption, std::string_view text, BoxIcon icon) {
    boxes.push_back({std::string(caption), std::string(text), icon});
    if (whileBoxOpen) {
        // A copy, because the callback may cause another box, and that push_back could move the
        // elements of boxes.
        const ShownBox box = boxes.back();
        whileBoxOpen(box);
    }
}

bool ScriptedDialogs::confirm(std::string_view text) {
    questions.emplace_back(text);
    if (confirmAnswers.empty()) return defaultYes;
    const bool yes = confirmAnswers.front();
    confirmAnswers.pop_front();
    return yes;
}

void ScriptedDialogs::showModal(ui::Form& dialog) {
    shownForms.push_back(dialog.name());
    dialog.setOpen(true);
    if (dialog.onShow) dialog.onShow();
    // A dialog's timers (the Ok rule of the connection dialogs) have had their tick by the time
    // a person looks at it.
    for (ui::Control* c : dialog.controls())
        if (c->kind() == ui::Kind::Timer) static_cast<ui::TimerCtl*>(c)->tick();
    auto queued = scripts.find(dialog.name());
    if (queued != scripts.end() && !queued->second.empty()) {
        // Taken off the queue before it runs, so a script that opens the same form again gets the
        // next one.
        auto script = std::move(queued->second.front());
        queued->second.pop_front();
        script(dialog);
    } else if (auto a = always.find(dialog.name()); a != always.end()) {
        a->second(dialog);
    }
    dialog.close();
}

}  // namespace quiranda::testing
