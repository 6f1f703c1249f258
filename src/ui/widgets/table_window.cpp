// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/table_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QScreen>
#include <algorithm>
#include <exception>
#include <functional>

#include "settings/settings.h"
#include "ui/language/language.h"
#include "ui/lettering/fonts.h"
#include "ui/lettering/qt_text.h"
#include "ui/widgets/application_style.h"
#include "ui/widgets/edit_widget.h"
#include "ui/widgets/hint_window.h"
#include "ui/widgets/pictures.h"
#include "view/zoom.h"

namespace quiranda::widgets {

Guard tableGuard(TableFace& table) {
    return [&table](const std::function<void()>& handler) {
        try {
            table.guarded(handler);
        } catch (const std::exception& e) {
            table.AppException(e.what());
        }
    };
}

namespace {

// The area under the menu bar, which tells its window when it was resized.
class ClientArea : public QWidget {
  public:
    using QWidget::QWidget;
    std::function<void()> resized;

  protected:
    void resizeEvent(QResizeEvent*) override {
        if (resized) resized();
    }
};

// A resize by hand takes the zoom in steps of this many per cent, so that dragging an edge does
// not draw every picture anew at every pixel.
constexpr int kFreeZoomStep = 5;
// How long a resize by hand rests before the window takes the table's shape again.
constexpr int kShapeDelayMs = 250;

}  // namespace

TableWindow::TableWindow(TableFace& table) : table_(table) {
    setObjectName(QString::fromStdString(table.tableView().name()));
    setWindowTitle(language::shown(table.tableView().caption()));
    auto* client = new ClientArea(this);
    client_ = client;
    client_->setObjectName("client");
    // Beside the table, when the window cannot take its shape (maximised): the dark of the felt.
    client_->setAutoFillBackground(true);
    QPalette dark = client_->palette();
    dark.setColor(QPalette::Window, Qt::black);
    client_->setPalette(dark);
    setCentralWidget(client_);
    tableArea_ = new QWidget(client_);
    tableArea_->setObjectName("tableArea");
    menuBar()->setObjectName("MainMenu1");
    renderer_ =
        std::make_unique<FormRenderer>(table.tableView(), tableArea_, menuBar(), tableGuard(table));
    ui::TableView& view = table.tableView();
    trickHold_ = std::make_unique<TrickHold>(*renderer_, view);
    motion_ = std::make_unique<CardMotion>(*renderer_, trickHold_->shown(),
                                           [&view] { return view.Animacoes1.down(); });
    trickHold_->watch(*motion_);
    sounds_ =
        std::make_unique<SoundPlayer>(trickHold_->shown(), [&view] { return view.Som1.down(); });
    announcements_ = std::make_unique<Announcements>(*renderer_, renderer_->widget(view.PAPEL),
                                                     trickHold_->shown());
    access_ =
        std::make_unique<TableAccess>(*renderer_, view, *trickHold_, renderer_->widget(view.PAPEL));
    client_->setMinimumSize(view.clientWidth(), view.clientHeight());
    menuHeight_ = menuBar()->sizeHint().height();
    placedClient_ = QSize(view.clientWidth(), view.clientHeight());
    resize(designSize());
    shapeTimer_.setSingleShot(true);
    shapeTimer_.setInterval(kShapeDelayMs);
    QObject::connect(&shapeTimer_, &QTimer::timeout, this, [this] { takeTableShape(); });
    client->resized = [this] { clientResized(); };
    table.showIn([this] { close(); }, [this](int percent) { showZoom(percent); });
    languageListener_ = view.addListener([&view](ui::Control& c, ui::Prop p) {
        if (p != ui::Prop::Down || c.parent() != &view.Idioma1 || !c.down()) return;
        if (view.chosenLanguage() != language::currentLanguage())
            language::useLanguage(view.chosenLanguage());
    });
}

TableWindow::~TableWindow() {
    table_.tableView().removeListener(languageListener_);
    table_.showIn(nullptr, nullptr);
    // The motion reads the hold's news and goes first; the hold, which watches it, must not
    // reach for it afterwards.
    trickHold_->unwatch();
}

QSize TableWindow::designSize() const {
    return {table_.tableView().clientWidth(), table_.tableView().clientHeight() + menuHeight_};
}

int TableWindow::startingZoom(int requested) {
    if (requested > 0) return requested;
    if (const int chosen = table_.chosenZoom()) return chosen;
    const QScreen* s = screen();
    if (!s) return 100;
    return ui::zoomForScreen(s->availableGeometry().height(), designSize().height());
}

void TableWindow::showZoom(int percent) {
    const qreal factor = percent / 100.0;
    setWindowZoom(this, factor);
    keepPicturesFor(devicePixelRatioF() * factor);
    const Zoom zoom{factor};
    if (menuFonts_.empty()) {
        menuFonts_.emplace_back(menuBar(), menuBar()->font());
        for (QMenu* menu : menuBar()->findChildren<QMenu*>())
            menuFonts_.emplace_back(menu, menu->font());
    }
    for (const auto& [w, font] : menuFonts_) w->setFont(zoom.font(font));
    if (percent == 100) {
        menuBar()->setMinimumHeight(0);
        menuBar()->setMaximumHeight(QWIDGETSIZE_MAX);
    } else {
        menuBar()->setFixedHeight(zoom.at(menuHeight_));
    }
    renderer_->setZoom(factor);
    trickHold_->setZoom(factor);
    announcements_->setZoom(factor);
    if (!followingResize_) {
        // Asked for from the menu or at start: the window takes the table's size.
        shapeTimer_.stop();
        takeTableShape();
    }
    placeTable();
}

void TableWindow::takeTableShape() {
    placedClient_ = tableArea_->size();
    if (isMaximized() || isFullScreen()) return;
    // The window's smallest size follows the menu bar's new height once laid out again. The
    // client area passes through sizes on the way that are no one's choice.
    shaping_ = true;
    layout()->activate();
    resize(placedClient_.width(), placedClient_.height() + Zoom{renderer_->zoom()}.at(menuHeight_));
    shaping_ = false;
}

void TableWindow::clientResized() {
    placeTable();
    if (shaping_ || !isVisible() || client_->size() == placedClient_) return;
    // Resized from outside (an edge dragged, the window maximised): the zoom that fits. The
    // menu bar grows with the zoom too, so the whole window is measured.
    const QSize design = designSize();
    const qreal fits = std::min(qreal(width()) / design.width(), qreal(height()) / design.height());
    const int percent =
        std::clamp(qFloor(fits * 100 / kFreeZoomStep) * kFreeZoomStep, ui::kZoomMin, ui::kZoomMax);
    // Not a step of the game: the table's refresh does not run for it. A settings file that
    // cannot be written is said in the error box, as for any other setting.
    if (percent != table_.zoomPercent()) {
        followingResize_ = true;
        try {
            table_.setZoom(percent, true);
        } catch (const std::exception& e) {
            table_.AppException(e.what());
        }
        followingResize_ = false;
    }
    placeTable();
    shapeTimer_.start();
}

void TableWindow::placeTable() {
    const QSize area = client_->size(), table = tableArea_->size();
    tableArea_->move(std::max(0, (area.width() - table.width()) / 2),
                     std::max(0, (area.height() - table.height()) / 2));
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

void TableWindow::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) {
        setWindowTitle(language::shown(table_.tableView().caption()));
        renderer_->languageChanged();
    }
    QMainWindow::changeEvent(e);
}

void TableWindow::keyPressEvent(QKeyEvent* e) {
    // Ctrl and Alt keys belong to the menu and the buttons' access keys.
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return QMainWindow::keyPressEvent(e);
    const int vk = virtualKey(e->key());
    if (!vk && e->text().isEmpty()) return QMainWindow::keyPressEvent(e);
    bool taken = false;
    ui::TableView& view = table_.tableView();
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
