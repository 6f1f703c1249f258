#include "ui/widgets/form_menu.h"

#include <QMenu>

#include "ui/widgets/qt_text.h"

namespace quiranda::widgets {

namespace {

bool hasChildren(const ui::Form& form, const ui::Control& item) {
    for (const ui::Control* c : form.controls())
        if (c->parent() == &item && c->kind() == ui::Kind::MenuItem) return true;
    return false;
}

}  // namespace

FormMenu::FormMenu(ui::Form& form, QMenuBar* bar, Guard guard) : guard_(std::move(guard)) {
    std::map<const ui::Control*, QMenu*> menus;
    for (ui::Control* c : form.controls()) {
        if (c->kind() != ui::Kind::MenuItem) continue;
        if (!c->parent()) {
            if (hasChildren(form, *c)) {
                QMenu* menu = bar->addMenu(toQt(c->caption()));
                menu->setObjectName(QString::fromStdString(c->name()));
                menus[c] = menu;
                bind(*c, menu->menuAction());
            } else {
                QAction* command = bar->addAction(toQt(c->caption()));
                bind(*c, command);
                QObject::connect(command, &QAction::triggered, bar,
                                 [this, c] { guard_([c] { c->click(); }); });
            }
            continue;
        }
        QMenu* menu = menus.at(c->parent());
        QAction* action =
            c->caption() == "-" ? menu->addSeparator() : menu->addAction(toQt(c->caption()));
        if (!c->shortcut.empty()) {
            action->setShortcut(QKeySequence(QString::fromStdString(c->shortcut)));
            action->setShortcutContext(Qt::WindowShortcut);
        }
        bind(*c, action);
        QObject::connect(action, &QAction::triggered, menu, [this, c, action] {
            guard_([c] { c->click(); });
            // Qt toggled the mark on its own; the item says whether it is down.
            if (action->isCheckable()) action->setChecked(c->down());
        });
    }
}

void FormMenu::bind(ui::Control& item, QAction* action) {
    action->setObjectName(QString::fromStdString(item.name()));
    action->setEnabled(item.enabled());
    action->setVisible(item.visible());
    // An item that stays down is a mark beside one of a few choices (the zoom shown).
    if (item.allowToggle) {
        action->setCheckable(true);
        action->setChecked(item.down());
    }
    actions_[&item] = action;
}

QAction* FormMenu::action(const ui::Control& item) const {
    auto it = actions_.find(&item);
    return it == actions_.end() ? nullptr : it->second;
}

bool FormMenu::follow(ui::Control& item, ui::Prop p) {
    QAction* a = action(item);
    if (!a) return false;
    if (p == ui::Prop::Enabled) a->setEnabled(item.enabled());
    if (p == ui::Prop::Visible) a->setVisible(item.visible());
    if (p == ui::Prop::Down) a->setChecked(item.down());
    if (p == ui::Prop::Caption && !a->isSeparator()) a->setText(toQt(item.caption()));
    return true;
}

}  // namespace quiranda::widgets
