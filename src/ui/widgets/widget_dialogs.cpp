// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/widget_dialogs.h"

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

#include "table/qt_services.h"
#include "table/table_face.h"
#include "ui/language/language.h"
#include "ui/lettering/qt_text.h"
#include "ui/widgets/form_renderer.h"
#include "view/languages.h"

namespace quiranda::widgets {

namespace {

QMessageBox::Icon qtIcon(BoxIcon icon) {
    switch (icon) {
        case BoxIcon::None:
            return QMessageBox::NoIcon;
        case BoxIcon::Information:
            return QMessageBox::Information;
        case BoxIcon::Warning:
            return QMessageBox::Warning;
        case BoxIcon::Error:
            return QMessageBox::Critical;
        case BoxIcon::Question:
            return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

void WidgetDialogs::run(const std::function<void()>& handler) const {
    if (guard)
        guard(handler);
    else
        handler();
}

void WidgetDialogs::messageBox(std::string_view caption, std::string_view text, BoxIcon icon) {
    QMessageBox box(qtIcon(icon), language::shown(caption), language::shown(text), QMessageBox::Ok,
                    owner_);
    box.setObjectName("messageBox");
    box.setFont(Zoom{zoomOf(owner_)}.font(box.font()));
    // Texts in boxes may come from the peer: never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void WidgetDialogs::copyText(std::string_view text) {
    QGuiApplication::clipboard()->setText(toQt(text));
}

bool WidgetDialogs::confirm(std::string_view text) {
    QMessageBox box(QMessageBox::Question, toQt(kApplicationTitle), language::shown(text),
                    QMessageBox::Yes | QMessageBox::No, owner_);
    box.setObjectName("confirmBox");
    box.setFont(Zoom{zoomOf(owner_)}.font(box.font()));
    box.setTextFormat(Qt::PlainText);
    // Qt's own translations name the standard buttons in the window's language; without them
    // (Qt's translations not installed) the game's own language still answers in Portuguese.
    if (!language::qtTranslationsLoaded() && language::currentLanguage() == ui::kSourceLanguage) {
        box.button(QMessageBox::Yes)->setText(toQt("&Sim"));
        box.button(QMessageBox::No)->setText(toQt("&Não"_w));
    }
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

// At the top of the table window, from the left end of the other player's hand: the menu bar
// and the hand lie under it, face down; the manilha's panel, the trick and the own hand stay
// in view.
void WidgetDialogs::placeOverOtherHand(QDialog& dialog) const {
    const QWidget* table = owner_ ? owner_->findChild<QWidget*>("tableArea") : nullptr;
    if (!table) return;
    constexpr int kLeft = 112;  // right of the deck's pile
    const qreal zoom = zoomOf(owner_);
    dialog.adjustSize();
    const QPoint tableTop = table->mapToGlobal(QPoint(qRound(kLeft * zoom), 0));
    const QPoint windowTop = owner_->mapToGlobal(QPoint(0, 0));
    dialog.move(tableTop.x(), windowTop.y());
}

void WidgetDialogs::showModal(ui::Form& form) {
    QDialog dialog(owner_, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                               Qt::MSWindowsFixedSizeDialogHint);
    dialog.setObjectName(QString::fromStdString(form.name()));
    dialog.setWindowTitle(language::shown(form.caption()));
    // A dialog is drawn at the zoom of the window it belongs to.
    const qreal zoom = zoomOf(owner_);
    setWindowZoom(&dialog, zoom);
    FormRenderer renderer(
        form, &dialog, nullptr, [this](const std::function<void()>& h) { run(h); }, zoom);
    // Timers and socket events go on while the dialog is open, as in a nested message loop.
    TimerDriver timers(form);

    // The form closes itself through its own handlers; the dialog then ends its loop.
    auto ownClose = form.onClose;
    form.onClose = [&] {
        if (ownClose) run(ownClose);
        dialog.done(QDialog::Accepted);
    };
    form.setOpen(true);
    if (form.onShow) run(form.onShow);
    if (form.placement == ui::Form::Placement::OverOtherHand) placeOverOtherHand(dialog);
    if (form.isOpen()) dialog.exec();
    form.onClose = ownClose;
    // Closed by its close box: the form's close steps still run.
    if (form.isOpen()) run([&] { form.close(); });
}

}  // namespace quiranda::widgets
