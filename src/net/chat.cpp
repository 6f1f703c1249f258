// The chat line with its recall, the quick messages, the log and the peer's status texts.
#include "game/table.h"

namespace quiranda {

void Table::Edit971KeyDown(int) {}
void Table::mbClick(int) {}

void Table::ReceiveStatus(std::string_view frame) {
    ShowStatus(frame.substr(3));
}

void Table::LogUnknown(std::string_view frame) {
    // A log that only receives keeps its last ten lines.
    if (view.Memo1.lineCount() > 9) view.Memo1.deleteFirstLine();
    view.Memo1.setCurrentColor(ui::kLogRed);
    view.Memo1.addLine(frame);
}

void Table::EnableQuickButtons() {
    for (int n = 1; n <= 5; ++n) view.quickButton(n).setEnabled(!messageTexts[5 + n].empty());
}

void Table::DisableQuickButtons() {
    for (int n = 1; n <= 5; ++n) view.quickButton(n).setEnabled(false);
}

}  // namespace quiranda
