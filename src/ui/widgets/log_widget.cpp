#include "ui/widgets/log_widget.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include "ui/widgets/fonts.h"
#include "ui/widgets/qt_text.h"

namespace quiranda::widgets {

LogWidget::LogWidget(ui::LogView& log, QWidget* parent)
    : QPlainTextEdit(parent), ControlWidget(log), log_(log) {
    setObjectName(QString::fromStdString(log.name()));
    setReadOnly(true);
    setUndoRedoEnabled(false);
    document()->setDocumentMargin(2);
    setFont(qtFont(log.font));
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(log.scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (!log.border) setFrameShape(QFrame::NoFrame);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, qtColour(log.color));
    setPalette(pal);
    showLines();
}

void LogWidget::appendLine(const ui::LogLine& line, bool first) {
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    if (!first) cursor.insertBlock();
    QTextCharFormat format;
    format.setForeground(qtColour(line.color));
    cursor.insertText(toQt(line.text), format);
}

void LogWidget::showLines() {
    const auto& lines = log_.lines();
    QScrollBar* bar = verticalScrollBar();
    const bool atEnd = bar->value() == bar->maximum();
    const bool oneMore = lines.size() == shown_.size() + 1 && !shown_.empty() &&
                         std::equal(shown_.begin(), shown_.end(), lines.begin());
    const bool oneLess = lines.size() + 1 == shown_.size() &&
                         std::equal(lines.begin(), lines.end(), shown_.begin() + 1);
    if (oneMore) {
        appendLine(lines.back(), false);
    } else if (oneLess) {
        QTextCursor cursor(document()->firstBlock());
        cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    } else {
        document()->clear();
        for (std::size_t i = 0; i < lines.size(); ++i) appendLine(lines[i], i == 0);
    }
    shown_ = lines;
    // New lines are followed unless the reader has scrolled back; a new text starts on top.
    if (oneMore && atEnd)
        bar->setValue(bar->maximum());
    else if (!oneMore && !oneLess)
        bar->setValue(0);
}

void LogWidget::follow(ui::Prop p) {
    if (p == ui::Prop::Lines) showLines();
}

}  // namespace quiranda::widgets
