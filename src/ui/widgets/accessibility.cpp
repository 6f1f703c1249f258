// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/accessibility.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <map>
#include <vector>

#include "ui/language/language.h"
#include "ui/lettering/qt_text.h"
#include "view/accessible_names.h"
#include "view/shown.h"

namespace quiranda::widgets {

namespace {

constexpr const char* kFormHost = "quirandaFormHost";

ControlWidget* controlOf(QObject* o) {
    return dynamic_cast<ControlWidget*>(o);
}

// Forms drawn over the table for it (the held trick's cards), with the table they belong to.
std::map<const ui::Form*, const ui::TableView*>& tablesOf() {
    static std::map<const ui::Form*, const ui::TableView*> forms;
    return forms;
}

ui::AccessInfo infoOf(const ControlWidget& cw) {
    const ui::Control& c = cw.control();
    const auto table = tablesOf().find(&c.form());
    if (table != tablesOf().end() && c.kind() == ui::Kind::Card) {
        const std::string& name = c.name();
        return ui::heldTrickInfo(*table->second, static_cast<const ui::CardView&>(c),
                                 name.ends_with("Client"), name.starts_with("Last"));
    }
    return ui::accessInfo(c.form(), c);
}

// A widget is left out of the tree when it is hidden, or a decoration whose children (if any)
// are all the game's own painted widgets, which then take its place under its parent. A
// decoration that holds one of Qt's own widgets (a line edit, a push button) stays, unnamed, as
// those name their parent themselves.
bool holdsQtWidgets(const QWidget* w) {
    for (QObject* o : w->children())
        if (auto* child = qobject_cast<QWidget*>(o); child && !dynamic_cast<PaintedControl*>(child))
            return true;
    return false;
}

bool leftOut(const QWidget* w) {
    const auto* cw = dynamic_cast<const ControlWidget*>(w);
    return cw && infoOf(*cw).role == ui::AccessRole::Hidden && !holdsQtWidgets(w);
}

// The children the tree shows for a widget: its shown child widgets, with those left out
// replaced by their own shown children.
void shownChildren(const QWidget* w, std::vector<QWidget*>& out) {
    for (QObject* o : w->children()) {
        auto* child = qobject_cast<QWidget*>(o);
        if (!child || child->isWindow() || child->isHidden()) continue;
        if (leftOut(child))
            shownChildren(child, out);
        else
            out.push_back(child);
    }
}

class FlatAccessible : public QAccessibleWidget {
  public:
    FlatAccessible(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

    int childCount() const override { return static_cast<int>(children().size()); }
    QAccessibleInterface* child(int index) const override {
        const auto c = children();
        if (index < 0 || index >= static_cast<int>(c.size())) return nullptr;
        return QAccessible::queryAccessibleInterface(c[static_cast<std::size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        const auto c = children();
        for (std::size_t i = 0; i < c.size(); ++i)
            if (c[i] == child->object()) return static_cast<int>(i);
        return -1;
    }

  protected:
    std::vector<QWidget*> children() const {
        std::vector<QWidget*> out;
        shownChildren(widget(), out);
        return out;
    }
};

// A form's host (the table area, a dialog) keeps Qt's own role and name.
class HostAccessible : public FlatAccessible {
  public:
    explicit HostAccessible(QWidget* w)
        : FlatAccessible(w, w->isWindow() ? QAccessible::Dialog : QAccessible::Client) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->isWindow()) return widget()->windowTitle();
        return FlatAccessible::text(t);
    }
};

class ControlAccessible : public FlatAccessible {
  public:
    ControlAccessible(QWidget* w, ControlWidget& cw) : FlatAccessible(w, roleOf(cw)), cw_(cw) {}

    QAccessible::Role role() const override { return roleOf(cw_); }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return language::shown(infoOf(cw_).name);
        return FlatAccessible::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = FlatAccessible::state();
        const ui::AccessInfo info = infoOf(cw_);
        if (info.role == ui::AccessRole::Toggle) {
            s.checkable = true;
            s.checked = cw_.control().down();
        }
        if (pressable(info)) s.focusable = true;
        return s;
    }
    QAccessibleInterface* parent() const override {
        QWidget* up = widget()->parentWidget();
        while (up && leftOut(up)) up = up->parentWidget();
        return up ? QAccessible::queryAccessibleInterface(up) : FlatAccessible::parent();
    }
    QStringList actionNames() const override {
        if (pressable(infoOf(cw_)) && widget()->isEnabled()) return {pressAction()};
        return FlatAccessible::actionNames();
    }
    void doAction(const QString& name) override {
        if (name != pressAction() || !widget()->isEnabled()) return FlatAccessible::doAction(name);
        ui::Control& c = cw_.control();
        const auto press = [&c] {
            if (c.kind() == ui::Kind::Card)
                static_cast<ui::CardView&>(c).clickCard();
            else
                c.click();
        };
        if (cw_.guard)
            cw_.guard(press);
        else
            press();
    }

  private:
    static bool pressable(const ui::AccessInfo& info) {
        return info.role == ui::AccessRole::Button || info.role == ui::AccessRole::Toggle;
    }
    static QAccessible::Role roleOf(const ControlWidget& cw) {
        switch (infoOf(cw).role) {
            case ui::AccessRole::Button:
                return QAccessible::Button;
            case ui::AccessRole::Toggle:
                return QAccessible::Button;  // checkable: a toggle button to the reader
            case ui::AccessRole::Picture:
                return QAccessible::Graphic;
            case ui::AccessRole::Text:
                return QAccessible::StaticText;
            case ui::AccessRole::Status:
                return QAccessible::StatusBar;
            case ui::AccessRole::Group:
                return QAccessible::Grouping;
            case ui::AccessRole::Edit:
                return QAccessible::EditableText;
            case ui::AccessRole::Log:
                return QAccessible::EditableText;
            case ui::AccessRole::Hidden:
                return QAccessible::Grouping;
        }
        return QAccessible::Client;
    }
    ControlWidget& cw_;
};

// The object the table's news are spoken through.
class AnnouncerAccessible : public QAccessibleWidget {
  public:
    AnnouncerAccessible(QWidget* w, const TableAccess& access)
        : QAccessibleWidget(w, QAccessible::Notification), access_(access) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name || t == QAccessible::Description) return access_.lastSaid();
        return QAccessibleWidget::text(t);
    }

  private:
    const TableAccess& access_;
};

const TableAccess* accessOf(QObject* announcer) {
    return static_cast<const TableAccess*>(
        announcer->property("quirandaAnnouncerOf").value<void*>());
}

QAccessibleInterface* factory(const QString&, QObject* o) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w) return nullptr;
    if (const TableAccess* access = accessOf(w)) return new AnnouncerAccessible(w, *access);
    if (auto* painted = dynamic_cast<PaintedControl*>(w)) return new ControlAccessible(w, *painted);
    if (w->property(kFormHost).toBool()) return new HostAccessible(w);
    return nullptr;
}

}  // namespace

void installAccessibleControls() {
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

void markFormHost(QWidget* host) {
    installAccessibleControls();
    host->setProperty(kFormHost, true);
}

namespace {

// Space and Enter press a focused tool button of a dialog, as they press a push button.
class PressByKeys : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        ControlWidget* cw = controlOf(watched);
        if (!cw || !cw->widget()->isEnabled()) return false;
        ui::Control& c = cw->control();
        if (cw->guard)
            cw->guard([&c] { c.click(); });
        else
            c.click();
        return true;
    }
};

}  // namespace

void prepareForReaders(ControlWidget& cw) {
    QWidget* w = cw.widget();
    const ui::Control& c = cw.control();
    if (!dynamic_cast<PaintedControl*>(w)) {
        // Qt's own widgets (the line edits, the log, the push buttons) name themselves from
        // their text when they have one; a field is named by its label.
        const Bytes name = infoOf(cw).name;
        if (!name.empty()) w->setAccessibleName(language::shown(name));
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) {
            const QString scrolls = language::shown(ui::fill(ui::Shown::tr("Rolar: %1"), {name}));
            area->verticalScrollBar()->setAccessibleName(scrolls);
            area->horizontalScrollBar()->setAccessibleName(scrolls);
        }
    }
    if (c.kind() == ui::Kind::ToolButton && !dynamic_cast<const ui::TableView*>(&c.form())) {
        static PressByKeys* keys = new PressByKeys;
        w->setFocusPolicy(Qt::StrongFocus);
        w->installEventFilter(keys);
    }
}

void drawKeyFocus(QPainter& p, const QRect& designRect) {
    p.save();
    // Yellow inside black: seen on the felt, on a card's white face and on its back alike.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 4));
    p.drawRect(designRect.adjusted(2, 2, -2, -2));
    p.setPen(QPen(QColor(255, 220, 0), 2));
    p.drawRect(designRect.adjusted(2, 2, -2, -2));
    p.restore();
}

TableAccess::TableAccess(FormRenderer& renderer, ui::TableView& view, TrickHold& hold,
                         QWidget* table)
    : renderer_(renderer),
      view_(view),
      hold_(hold),
      shown_(hold.shown()),
      keysBefore_(&view.Edit1) {
    installAccessibleControls();
    tablesOf()[&hold.heldCard(0).form()] = &view;
    announcer_ = new QWidget(table);
    announcer_->setObjectName("Anuncio");
    announcer_->setProperty("quirandaAnnouncerOf", QVariant::fromValue<void*>(this));
    announcer_->setGeometry(0, 0, 1, 1);
    announcer_->setAttribute(Qt::WA_TransparentForMouseEvents);
    announcer_->hide();
    // A click on the table hands it the keyboard; the model learns of every focus the widgets
    // take, so that a click on the chat line or a dialog's return leaves it right.
    if (QWidget* papel = renderer.widget(view.PAPEL)) papel->setFocusPolicy(Qt::ClickFocus);
    for (ui::Control* c : view.controls())
        if (QWidget* w = renderer.widget(*c)) w->installEventFilter(this);
    listener_ = view.addListener([this](ui::Control& c, ui::Prop p) { follow(c, p); });
    newsListener_ = shown_.listen([this](const ui::TableNews& news) {
        const Bytes said = ui::spokenNews(view_, news);
        if (!said.empty()) say(language::shown(said));
    });
}

TableAccess::~TableAccess() {
    tablesOf().erase(&hold_.heldCard(0).form());
    view_.removeListener(listener_);
    shown_.forget(newsListener_);
}

void TableAccess::say(const QString& text) {
    lastSaid_ = text;
    // Shown anew each time: the reader speaks a notification as it appears.
    announcer_->hide();
    QAccessibleEvent named(announcer_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    announcer_->show();
}

bool TableAccess::eventFilter(QObject* watched, QEvent* e) {
    // Another language chosen in the menu: Qt's own widgets take their names in it.
    if (e->type() == QEvent::LanguageChange)
        if (ControlWidget* cw = controlOf(watched)) prepareForReaders(*cw);
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
        auto* w = static_cast<QWidget*>(watched);
        w->update();
        if (e->type() == QEvent::FocusIn)
            if (ControlWidget* cw = controlOf(watched)) view_.setActiveControl(&cw->control());
    }
    return QObject::eventFilter(watched, e);
}

void TableAccess::follow(ui::Control& c, ui::Prop p) {
    QWidget* w = renderer_.widget(c);
    if (!w) return;
    if (p == ui::Prop::Focus) {
        // The ring leaves the card that had the keys, which may have had no focus of Qt's.
        if (QWidget* before = renderer_.widget(*keysBefore_)) before->update();
        keysBefore_ = &c;
        w->update();
        return;
    }
    if (&c == &view_.Display && p == ui::Prop::Caption)
        if (const Bytes said = ui::spokenStatus(c.caption()); !said.empty())
            say(language::shown(said));
    if (!QAccessible::isActive()) return;
    switch (p) {
        case ui::Prop::Caption:
        case ui::Prop::Face:
        case ui::Prop::Show:
        case ui::Prop::Text:
        case ui::Prop::Handler:
        case ui::Prop::Down: {
            QAccessibleEvent named(w, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&named);
            // The score line and the panels' names are read off the second score and the
            // players' names.
            if (&c != &view_.PST && &c != &view_.Label2 && &c != &view_.Label3) return;
            for (ui::Control* reader :
                 {static_cast<ui::Control*>(&view_.PMT), &view_.Panel2, &view_.Panel4})
                if (QWidget* rw = renderer_.widget(*reader)) {
                    QAccessibleEvent again(rw, QAccessible::NameChanged);
                    QAccessible::updateAccessibility(&again);
                }
            return;
        }
        default:
            return;
    }
}

}  // namespace quiranda::widgets
