// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/form_renderer.h"

#include <QStringList>
#include <algorithm>

#include "ui/language/language.h"
#include "ui/lettering/qt_text.h"
#include "ui/widgets/accessibility.h"
#include "ui/widgets/card_widget.h"
#include "ui/widgets/edit_widget.h"
#include "ui/widgets/image_widget.h"
#include "ui/widgets/label_widget.h"
#include "ui/widgets/lcd_widget.h"
#include "ui/widgets/log_widget.h"
#include "ui/widgets/panel_widget.h"
#include "ui/widgets/range_widgets.h"
#include "ui/widgets/tool_button_widget.h"

namespace quiranda::widgets {

namespace {

// The casts are unchecked, so a control's kind must match its real class. Null means that no
// widget is drawn: a timer shows nothing, and menu items belong to FormMenu. The parent widget
// owns what is returned.
ControlWidget* make(ui::Control& c, QWidget* parent) {
    using ui::Kind;
    switch (c.kind()) {
        case Kind::Panel:
        case Kind::Shape:
            return new PanelWidget(c, parent);
        case Kind::Label:
            return new LabelWidget(c, parent);
        case Kind::Image:
            return new ImageWidget(c, parent);
        case Kind::Card:
            return new CardWidget(static_cast<ui::CardView&>(c), parent);
        case Kind::ToolButton:
            return new ToolButtonWidget(c, parent);
        case Kind::Button:
            return new ButtonWidget(c, parent);
        case Kind::Edit:
            return new EditWidget(static_cast<ui::EditView&>(c), parent);
        case Kind::Log:
            return new LogWidget(static_cast<ui::LogView&>(c), parent);
        case Kind::Lcd:
            return new LcdWidget(static_cast<ui::LcdView&>(c), parent);
        case Kind::ScrollBar:
            return new ScrollBarWidget(static_cast<ui::RangeView&>(c), parent);
        case Kind::SpinEdit:
            return new SpinEditWidget(static_cast<ui::RangeView&>(c), parent);
        case Kind::ProgressBar:
            return new ProgressWidget(static_cast<ui::RangeView&>(c), parent);
        case Kind::Timer:
        case Kind::MenuItem:
            return nullptr;
    }
    return nullptr;
}

// A hint's lines are one text to translate: a language breaks them where it needs.
QString hintText(const ui::Control& c) {
    Bytes text;
    // The newline goes in before a line only once there is text, so "a" and "b" give "a\nb" with
    // none at the end.
    for (const Bytes& line : c.hint) text += (text.empty() ? "" : "\n") + line;
    return language::shown(text);
}

}  // namespace

FormRenderer::FormRenderer(ui::Form& form, QWidget* host, QMenuBar* menuBar, Guard guard,
                           qreal zoom)
    : form_(form), host_(host), guard_(std::move(guard)), zoom_{zoom} {
    host_->setFixedSize(zoom_.size(form.clientWidth(), form.clientHeight()));
    markFormHost(host_);
    // Parents must come before their children in the form's list, since build looks up the
    // parent's widget.
    for (ui::Control* c : form.controls()) build(*c);
    if (menuBar) menu_ = std::make_unique<FormMenu>(form, menuBar, guard_);
    if (ui::Control* active = form.activeControl()) follow(*active, ui::Prop::Focus);
    // Registered last, so changes made while the widgets are being built do not reach follow
    // through the listener.
    listener_ = form.addListener([this](ui::Control& c, ui::Prop p) { follow(c, p); });
}

FormRenderer::~FormRenderer() {
    // The listener holds this renderer's address, so it must go before the renderer does, and the
    // form has to be alive still. The widgets are left to their Qt parents.
    form_.removeListener(listener_);
}

void FormRenderer::build(ui::Control& c) {
    // Controls lying on a skipped one are skipped too, as their parent has no widget.
    // buildWhenShown makes them together later.
    if (c.madeWhenShown && !c.visible()) return;
    QWidget* parent = host_;
    if (c.parent()) {
        auto it = widgets_.find(c.parent());
        if (it == widgets_.end()) return;  // a control inside something not drawn
        parent = it->second->widget();
    }
    ControlWidget* cw = make(c, parent);
    if (!cw) return;
    cw->guard = guard_;
    // The widgets point at this member rather than keep a copy, so a factor set in setZoom is at
    // once the one they read.
    cw->zoom = &zoom_;
    QWidget* w = cw->widget();
    w->setObjectName(QString::fromStdString(c.name()));
    if (c.handCursor) w->setCursor(Qt::PointingHandCursor);
    if (!c.hint.empty()) w->setToolTip(hintText(c));
    w->setGeometry(zoom_.rect(c));
    // At zoom 1 this call is left out, so a widget's constructor must set it up for 100% by
    // itself.
    if (zoom_.factor != 1) cw->zoomChanged();
    w->setEnabled(c.enabled());
    // Qt keeps a child added to a window already on screen hidden until it is told to show, which
    // matters for controls built late.
    w->setVisible(c.visible());
    // This puts it beneath the siblings made so far, and later ones are stacked above it. Of two
    // such controls, the later ends up lowest.
    if (c.underSiblings) w->lower();
    prepareForReaders(*cw);
    widgets_[&c] = cw;
}

void FormRenderer::buildWhenShown(ui::Control& c) {
    build(c);
    // build may have made nothing, for instance when the parent itself is not drawn.
    if (!widgets_.contains(&c)) return;
    // What lies on it comes after it in the form's list, as every child does.
    const auto& all = form_.controls();
    // One pass is enough: a control built here is in widgets_ by the time its own children come
    // up, so whole subtrees follow. Those still waiting to be shown are turned away by build.
    for (auto it = std::find(all.begin(), all.end(), &c); it != all.end(); ++it)
        if (!widgets_.contains(*it) && (*it)->parent() && widgets_.contains((*it)->parent()))
            build(**it);
}

void FormRenderer::follow(ui::Control& c, ui::Prop p) {
    // The menu goes first, as its items have no widget and would otherwise end the search below.
    if (menu_ && menu_->follow(c, p)) return;
    auto it = widgets_.find(&c);
    if (it == widgets_.end()) {
        // Only the first showing gets here. Once made, the widget stays in widgets_ and is just
        // hidden and shown.
        if (p == ui::Prop::Visible && c.madeWhenShown && c.visible()) buildWhenShown(c);
        return;
    }
    QWidget* w = it->second->widget();
    switch (p) {
        case ui::Prop::Visible:
            w->setVisible(c.visible());
            return;
        case ui::Prop::Enabled:
            w->setEnabled(c.enabled());
            w->update();
            return;
        case ui::Prop::Geometry:
            w->setGeometry(zoom_.rect(c));
            return;
        case ui::Prop::Focus:
            // Only the control that now holds the focus acts, since Qt takes it from the previous
            // one itself. For an edit, setFocus comes back through focusInEvent to
            // setActiveControl with the same control.
            if (form_.activeControl() == &c) w->setFocus(Qt::OtherFocusReason);
            return;
        default:
            it->second->follow(p);
    }
}

QRect FormRenderer::onScreen(const QRectF& design) const {
    // Both edges are rounded, as the layout's own rectangles are, so that a card at rest lies on
    // the very pixels of its place.
    const auto at = [this](qreal v) { return qRound(v * zoom_.factor); };
    // Width and height are differences of rounded edges. At zoom 1.5, a rectangle from 1 to 2 gets
    // edges 2 and 3 and is 1 pixel wide. Rounding its width of 1.5 by itself would give 2 and
    // overlap a neighbour starting at 2.
    const int l = at(design.left()), t = at(design.top());
    return {l, t, at(design.left() + design.width()) - l, at(design.top() + design.height()) - t};
}

void FormRenderer::placeAt(const ui::Control& c, const QRectF& design, bool shown) {
    QWidget* w = widget(c);
    if (!w) return;
    // Only the widget moves; the model keeps its own place, which settle restores. A geometry
    // change in the model or a new zoom also puts the widget back there.
    w->setGeometry(onScreen(design));
    w->setVisible(shown);
}

void FormRenderer::settle(const ui::Control& c) {
    QWidget* w = widget(c);
    if (!w) return;
    w->setGeometry(zoom_.rect(c));
    w->setVisible(c.visible());
}

void FormRenderer::setZoom(qreal factor) {
    if (factor == zoom_.factor) return;
    // The factor must be set before the loop, which reads it for each rectangle and through each
    // widget's zoom pointer. The order of the widgets does not matter, as each rectangle is
    // relative to its parent and computed from the model, so rounding does not build up over
    // repeated zooms.
    zoom_.factor = factor;
    host_->setFixedSize(zoom_.size(form_.clientWidth(), form_.clientHeight()));
    for (const auto& [control, cw] : widgets_) {
        cw->widget()->setGeometry(zoom_.rect(*control));
        cw->zoomChanged();
    }
}

void FormRenderer::languageChanged() {
    for (const auto& [control, cw] : widgets_) {
        // Tooltips are set by the renderer, not by the widgets, so they are translated again here.
        if (!control->hint.empty()) cw->widget()->setToolTip(hintText(*control));
        cw->languageChanged();
    }
    if (menu_) menu_->languageChanged();
}

QWidget* FormRenderer::widget(const ui::Control& c) const {
    auto it = widgets_.find(&c);
    return it == widgets_.end() ? nullptr : it->second->widget();
}

QWidget* FormRenderer::widget(std::string_view name) const {
    const ui::Control* c = form_.find(name);
    // An unknown name and a control that has no widget both give null.
    return c ? widget(*c) : nullptr;
}

QAction* FormRenderer::action(const ui::Control& item) const {
    return menu_ ? menu_->action(item) : nullptr;
}

}  // namespace quiranda::widgets
