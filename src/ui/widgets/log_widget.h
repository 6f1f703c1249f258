// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The log: a read-only text box of plain lines, each in its own colour. Lines are inserted as
// plain text, so nothing a peer sends is ever read as markup.
#include <QPlainTextEdit>
#include <vector>

#include "ui/widgets/control_widget.h"

namespace quiranda::widgets {

class LogWidget : public QPlainTextEdit, public ControlWidget {
  public:
    LogWidget(ui::LogView& log, QWidget* parent);
    QWidget* widget() override { return this; }
    void follow(ui::Prop p) override;
    void languageChanged() override;
    void zoomChanged() override;

  private:
    void showLines();
    void showWholeText();
    void appendLine(const ui::LogLine& line, bool first);
    ui::LogView& log_;
    std::vector<ui::LogLine> shown_;
    bool syncQueued_ = false;
    bool followsEnd_ = true;  // the newest line is in view, and stays so as the end moves
};

}  // namespace quiranda::widgets
