#include "ui/widgets/table_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPalette>
#include <exception>

#include "ui/widgets/application_style.h"
#include "ui/widgets/edit_widget.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/hint_window.h"
#include "ui/widgets/pictures.h"
#include "ui/widgets/qt_text.h"

namespace quiranda::widgets {

Guard tableGuard(Table& table) {
    return [&table](const std::function<void()>& handler) {
        try {
            table.guarded(handler);
        } catch (const std::exception& e) {
            table.AppException(e.what());
        }
    };
}

TableWindow::TableWindow(Table& table) : table_(table), client_(new QWidget(this)) {
    setObjectName(QString::fromStdString(table.view.name()));
    // Fixed single border: no resizing, no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(toQt(table.view.caption()));
    client_->setObjectName("client");
    setCentralWidget(client_);
    menuBar()->setObjectName("MainMenu1");
    renderer_ = std::make_unique<FormRenderer>(table.view, client_, menuBar(), tableGuard(table));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    ui::TableView& view = table.view;
    motion_ = std::make_unique<CardMotion>(*renderer_, view.news,
                                           [&view] { return view.Animacoes1.down(); });
    sounds_ = std::make_unique<SoundPlayer>(view.news, [&view] { return view.Som1.down(); });
    table.closeWindow = [this] { close(); };
}

TableWindow::~TableWindow() {
    table_.closeWindow = nullptr;
}

void TableWindow::paintNow() {
    // What the table shows now is told first, so that a moving card is painted on its way.
    table_.tellNews();
    if (isVisible()) repaint();
}

void TableWindow::closeEvent(QCloseEvent* e) {
    bool mayClose = true;
    tableGuard(table_)([&] { mayClose = table_.requestClose(); });
    if (mayClose)
        e->accept();
    else
        e->ignore();
}

void TableWindow::keyPressEvent(QKeyEvent* e) {
    // Ctrl and Alt keys belong to the menu and the buttons' access keys.
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return QMainWindow::keyPressEvent(e);
    const int vk = virtualKey(e->key());
    if (!vk && e->text().isEmpty()) return QMainWindow::keyPressEvent(e);
    bool taken = false;
    ui::TableView& view = table_.view;
    const bool inChat = view.activeControl() == &view.Edit1;
    tableGuard(table_)([&] { taken = view.keyPressed(vk ? vk : ui::kKeyThatTypes); });
    if (taken) return e->accept();
    // A key typed at the table starts a chat line: it goes on to the line now focused.
    QWidget* chat = renderer_->widget(view.Edit1);
    if (!inChat && chat && view.activeControl() == &view.Edit1) {
        QKeyEvent again(e->type(), e->key(), e->modifiers(), e->text(), e->isAutoRepeat(),
                        static_cast<ushort>(e->count()));
        QCoreApplication::sendEvent(chat, &again);
        return e->accept();
    }
    QMainWindow::keyPressEvent(e);
}

void applyApplicationLook() {
    QApplication::setStyle(new ApplicationStyle);
    installFontSubstitutes();
    QApplication::setFont(qtFont({"Arial", 12, false, false}));
    HintFilter::install();
}

bool applicationIsActive() {
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

}  // namespace quiranda::widgets
