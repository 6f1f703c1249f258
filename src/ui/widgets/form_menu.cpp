// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/form_menu.h"

#include <QActionGroup>
#include <QMenu>

#include "ui/language/language.h"
#include "ui/lettering/qt_text.h"

namespace quiranda::widgets {

namespace {

// Only menu items whose parent is this very item count. The answer decides whether an item becomes
// a menu or a plain action, and each call walks the form's whole list.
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
                auto* menu = new QMenu(language::shown(c->caption()), bar);
                const ui::Control* next =
                    c->menuBefore.empty() ? nullptr : form.find(c->menuBefore);
                // The item named in menuBefore counts only if it already has an action, so it has
                // to come earlier in the form's list. Otherwise the menu goes to the end of the
                // bar.
                if (next && actions_.count(next))
                    bar->insertMenu(actions_.at(next), menu);
                else
                    bar->addMenu(menu);
                menu->setObjectName(QString::fromStdString(c->name()));
                menus[c] = menu;
                // A menu is tracked by its menuAction, whose text, enabled state and visibility
                // are those of the menu's title, so follow treats menus and commands alike.
                bind(*c, menu->menuAction());
            } else {
                QAction* command = bar->addAction(language::shown(c->caption()));
                bind(*c, command);
                QObject::connect(command, &QAction::triggered, bar,
                                 [this, c] { guard_([c] { c->click(); }); });
            }
            // Leaving here skips the check mark and shortcut steps below, which therefore apply
            // only to items inside a menu.
            continue;
        }
        // A parent must precede its items in the form's list: at() throws when its menu has not
        // been made yet.
        QMenu* menu = menus.at(c->parent());
        QAction* action = nullptr;
        if (hasChildren(form, *c)) {
            // A menu inside a menu (Jogo's Idioma).
            auto* sub = menu->addMenu(language::shown(c->caption()));
            sub->setObjectName(QString::fromStdString(c->name()));
            menus[c] = sub;
            action = sub->menuAction();
        } else {
            action = c->caption() == "-" ? menu->addSeparator()
                                         : menu->addAction(language::shown(c->caption()));
        }
        const ui::Control* next = c->menuBefore.empty() ? nullptr : form.find(c->menuBefore);
        if (next && actions_.count(next)) {
            // The action was just appended at the end. removeAction takes it out without deleting
            // it, so the same action can go in before its neighbour.
            menu->removeAction(action);
            menu->insertAction(actions_.at(next), action);
        }
        if (c->checkable) {
            action->setCheckable(true);
            action->setChecked(c->down());
            if (c->choiceGroup) {
                // The reference is to the map's own slot, null on first use, so the new group is
                // stored by the assignment. With the menu in the key, group 1 of two menus makes
                // two separate choices.
                QActionGroup*& group = choices_[{menu, c->choiceGroup}];
                if (!group) group = new QActionGroup(menu);
                group->addAction(action);
            }
        }
        if (!c->shortcut.empty()) {
            action->setShortcut(QKeySequence(QString::fromStdString(c->shortcut)));
            action->setShortcutContext(Qt::WindowShortcut);
        }
        bind(*c, action);
        // A toggle shows what the model holds after the click, not what Qt flipped it to.
        QObject::connect(action, &QAction::triggered, menu, [this, c, action] {
            guard_([c] { c->click(); });
            // setChecked emits toggled, not triggered, so this correction does not run the click
            // again.
            if (action->isCheckable()) action->setChecked(c->down());
        });
    }
}

void FormMenu::bind(ui::Control& item, QAction* action) {
    action->setObjectName(QString::fromStdString(item.name()));
    action->setEnabled(item.enabled());
    action->setVisible(item.visible());
    // Later items' menuBefore, follow and languageChanged all find the action through this entry.
    actions_[&item] = action;
}

QAction* FormMenu::action(const ui::Control& item) const {
    auto it = actions_.find(&item);
    return it == actions_.end() ? nullptr : it->second;
}

void FormMenu::languageChanged() {
    for (const auto& [item, action] : actions_)
        if (!action->isSeparator()) action->setText(language::shown(item->caption()));
}

bool FormMenu::follow(ui::Control& item, ui::Prop p) {
    QAction* a = action(item);
    if (!a) return false;
    if (p == ui::Prop::Enabled) a->setEnabled(item.enabled());
    if (p == ui::Prop::Visible) a->setVisible(item.visible());
    if (p == ui::Prop::Caption && !a->isSeparator()) a->setText(language::shown(item.caption()));
    if (p == ui::Prop::Down && a->isCheckable()) a->setChecked(item.down());
    // True even for a property that changes nothing here: the item is the menu's, and the renderer
    // looks no further.
    return true;
}

}  // namespace quiranda::widgets
