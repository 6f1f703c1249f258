// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/edit_widget.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QStyleHints>
#include <QTimer>

#include "ui/lettering/fonts.h"
#include "ui/lettering/qt_text.h"

namespace quiranda::widgets {

int virtualKey(int key) {
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Tab:
            return 9;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Space:
            return 32;
        case Qt::Key_PageUp:
            return 33;
        case Qt::Key_PageDown:
            return 34;
        case Qt::Key_End:
            return 35;
        case Qt::Key_Home:
            return 36;
        case Qt::Key_Left:
            return 37;
        case Qt::Key_Up:
            return 38;
        case Qt::Key_Right:
            return 39;
        case Qt::Key_Down:
            return 40;
        case Qt::Key_Insert:
            return 45;
        case Qt::Key_Delete:
            return 46;
        default:
            break;
    }
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return key;  // Qt's codes for these are their ASCII values, as Windows' are
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return 112 + (key - Qt::Key_F1);
    return 0;
}

namespace {

// Restarts the blinking of every edit's caret and stops it again after kCaretBlinkMs. The
// flash time is the application's, and only the focused edit shows a caret.
void caretActivity() {
    static int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    static QTimer* rest = [] {
        auto* t = new QTimer(QCoreApplication::instance());
        t->setSingleShot(true);
        QObject::connect(t, &QTimer::timeout,
                         [] { QGuiApplication::styleHints()->setCursorFlashTime(0); });
        return t;
    }();
    if (flashTime <= 0) return;  // the desktop asks for a steady caret already
    QGuiApplication::styleHints()->setCursorFlashTime(flashTime);
    rest->start(kCaretBlinkMs);
}

// A key, a click or a change of focus anywhere in the application is activity: every caret
// (a dialog's spin box too, as the flash time is the application's) blinks again.
class CaretActivityFilter : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* e) override {
        const QEvent::Type t = e->type();
        if (t == QEvent::KeyPress || t == QEvent::MouseButtonPress || t == QEvent::FocusIn)
            caretActivity();
        return QObject::eventFilter(watched, e);
    }
};

void watchForCaretActivity() {
    static CaretActivityFilter* filter = [] {
        auto* f = new CaretActivityFilter;
        f->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(f);
        return f;
    }();
    (void)filter;
}

}  // namespace

EditWidget::EditWidget(ui::EditView& edit, QWidget* parent)
    : QLineEdit(parent), ControlWidget(edit), edit_(edit) {
    setObjectName(QString::fromStdString(edit.name()));
    setFont(qtFont(edit.font));
    setFrame(true);
    if (!edit.transparent) {
        QPalette pal = palette();
        pal.setColor(QPalette::Base, qtColour(edit.color));
        pal.setColor(QPalette::Text, qtColour(edit.fontColor()));
        setPalette(pal);
    }
    showModelText();
    watchForCaretActivity();
    QObject::connect(this, &QLineEdit::textEdited, this, [this](const QString& typed) {
        forward([&] { edit_.setText(fromQt(typed)); });
        showModelText();
    });
}

void EditWidget::showModelText() {
    const QString shown = toQt(edit_.text());
    if (shown == text()) return;
    const int cursor = cursorPosition();
    setText(shown);
    setCursorPosition(std::min(cursor, static_cast<int>(shown.size())));
}

void EditWidget::zoomChanged() {
    setFont(zoom->font(qtFont(edit_.font)));
}

void EditWidget::follow(ui::Prop p) {
    if (p == ui::Prop::Text) showModelText();
}

void EditWidget::keyPressEvent(QKeyEvent* e) {
    // The handler sees the key before the edit acts on it, with the text as it stood before the
    // key (Enter sends the line as typed).
    if (const int vk = virtualKey(e->key())) forward([&] { edit_.keyDown(vk); });
    QLineEdit::keyPressEvent(e);
}

void EditWidget::focusInEvent(QFocusEvent* e) {
    // A click on the edit takes the keyboard back: the form knows who has it.
    edit_.form().setActiveControl(&edit_);
    QLineEdit::focusInEvent(e);
}

}  // namespace quiranda::widgets
