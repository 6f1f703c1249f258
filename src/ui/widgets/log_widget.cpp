// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/log_widget.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>

#include "ui/language/language.h"
#include "ui/lettering/fonts.h"
#include "ui/lettering/qt_text.h"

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
    // The box keeps to its newest line while the reader has not scrolled away from it, whatever
    // moves the end: new lines, and a new zoom or width that wraps the lines anew. The end is
    // known only once the text is laid out, which may be after the lines came.
    QScrollBar* bar = verticalScrollBar();
    connect(bar, &QScrollBar::valueChanged, this,
            [this, bar](int value) { followsEnd_ = value == bar->maximum(); });
    connect(bar, &QScrollBar::rangeChanged, this, [bar, this](int, int maximum) {
        if (followsEnd_) bar->setValue(maximum);
    });
    showLines();
}

void LogWidget::appendLine(const ui::LogLine& line, bool first) {
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    if (!first) cursor.insertBlock();
    QTextCharFormat format;
    format.setForeground(qtColour(line.color));
    cursor.insertText(line.asTyped ? toQt(line.text) : language::shown(line.text), format);
}

void LogWidget::showLines() {
    const auto& lines = log_.lines();
    if (log_.wholeText) return showWholeText();
    QScrollBar* bar = verticalScrollBar();
    const bool atEnd = followsEnd_;
    // The box shows the log as it was at the last look. Since then lines may have gone from the
    // top and come at the end, many at once (a flood of chat between two passes of the loop):
    // find how many went, so that only those are removed and only the newcomers appended.
    std::size_t gone = 0;
    while (gone < shown_.size() && !(shown_.size() - gone <= lines.size() &&
                                     std::equal(shown_.begin() + static_cast<std::ptrdiff_t>(gone),
                                                shown_.end(), lines.begin())))
        ++gone;
    const bool keeps = gone < shown_.size();
    std::size_t added = lines.size();
    if (keeps) {
        QTextCursor cursor(document()->firstBlock());
        for (std::size_t i = 0; i < gone; ++i)
            cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        added = lines.size() - (shown_.size() - gone);
        for (std::size_t i = lines.size() - added; i < lines.size(); ++i)
            appendLine(lines[i], false);
    } else {
        document()->clear();
        for (std::size_t i = 0; i < lines.size(); ++i) appendLine(lines[i], i == 0);
    }
    shown_ = lines;
    // New lines are followed unless the reader has scrolled back; a new text starts on top.
    if (keeps && added > 0 && atEnd) {
        bar->setValue(bar->maximum());
    } else if (!keeps) {
        bar->setValue(0);
        followsEnd_ = bar->value() == bar->maximum();
    }
}

void LogWidget::showWholeText() {
    Bytes text;
    for (const ui::LogLine& line : log_.lines()) text += (text.empty() ? "" : "\n") + line.text;
    document()->clear();
    QTextCursor cursor(document());
    QTextCharFormat format;
    if (!log_.lines().empty()) format.setForeground(qtColour(log_.lines().front().color));
    cursor.insertText(language::shown(text), format);
    shown_ = log_.lines();
    verticalScrollBar()->setValue(0);
}

void LogWidget::zoomChanged() {
    setFont(zoom->font(qtFont(log_.font)));
    document()->setDocumentMargin(2 * zoom->factor);
    // The scroll bar's width is the style's, which follows the window's zoom.
    verticalScrollBar()->updateGeometry();
}

void LogWidget::languageChanged() {
    shown_.clear();
    showLines();
}

void LogWidget::follow(ui::Prop p) {
    if (p != ui::Prop::Lines || syncQueued_) return;
    // The box follows the log once per pass of the event loop, however many lines came and went
    // in between: a peer's flood of chat costs one update per read, not one per line.
    syncQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            syncQueued_ = false;
            showLines();
        },
        Qt::QueuedConnection);
}

}  // namespace quiranda::widgets
