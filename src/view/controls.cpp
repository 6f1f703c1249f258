// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/controls.h"

#include <algorithm>

#include "rules/errors.h"

namespace quiranda::ui {

// Holds the state of a form's controls and reports each change of it. A setter returns early when
// the value is the one already held; otherwise it stores the value first and then calls changed(),
// which goes through Form::notify() to the listeners, so they read the new state. Input comes in
// by click(), clickCard(), keyDown() and tick(), which run the callback set on the control, if
// there is one.
Control::Control(Form& form, Kind kind, std::string name, Control* parent, int left, int top,
                 int width, int height)
    : form_(form),
      kind_(kind),
      name_(std::move(name)),
      parent_(parent),
      left_(left),
      top_(top),
      width_(width),
      height_(height) {
    // Runs before any derived constructor body, so the form gets a pointer whose derived part, a
    // CardView's for example, is not built yet.
    form_.registerControl(this);
}

void Control::changed(Prop p) {
    form_.notify(*this, p);
}

void Control::setVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    changed(Prop::Visible);
}

void Control::setEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    changed(Prop::Enabled);
}

void Control::setLeft(int x) {
    if (left_ == x) return;
    left_ = x;
    changed(Prop::Geometry);
}

void Control::setTop(int y) {
    if (top_ == y) return;
    top_ = y;
    changed(Prop::Geometry);
}

void Control::setBounds(int left, int top, int width, int height) {
    // All four are stored before the one Geometry notice, so no listener sees a control moved but
    // not yet resized, as separate setters would show it.
    if (left_ == left && top_ == top && width_ == width && height_ == height) return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    changed(Prop::Geometry);
}

void Control::setCaption(std::string_view text) {
    if (caption_ == text) return;
    caption_ = text;
    changed(Prop::Caption);
}

void Control::setFontColor(Rgb c) {
    if (fontColor_ == c) return;
    fontColor_ = c;
    changed(Prop::FontColor);
}

void Control::setPicture(Picture p) {
    if (picture_ == p) return;
    picture_ = p;
    changed(Prop::Picture);
}

void Control::setDown(bool d) {
    if (down_ == d) return;
    down_ = d;
    changed(Prop::Down);
}

void Control::click() {
    if (!enabled_) return;
    // The toggle comes first, so onClick reads the new down state and listeners have already heard
    // of it.
    if (allowToggle) setDown(!down_);
    if (onClick) onClick();
}

void Control::dblClick() {
    if (enabled_ && onDblClick) onDblClick();
}

CardView::CardView(Form& form, std::string name, Control* parent, int left, int top)
    : Control(form, Kind::Card, std::move(name), parent, left, top, kCardWidth, kCardHeight) {}

void CardView::setValue(int v) {
    // The range is checked before anything is stored, so a refused value leaves the card as it
    // was.
    if (v < 0 || v > 13) throw QuirandaError("Value out of range");
    if (value_ == v) return;
    value_ = v;
    changed(Prop::Face);
}

void CardView::setSuit(int s) {
    if (s < 0 || s > 3) throw QuirandaError("Suit out of range");
    if (suit_ == s) return;
    suit_ = s;
    changed(Prop::Face);
}

void CardView::setFaceIndex(int index) {
    // Index 30 gives suit 30 / 13 = 2 and value 30 % 13 = 4. When both change, Face is reported
    // twice, and at the first notice the card still has its old value.
    if (index < 0 || index >= 13 * 4) throw QuirandaError("Value out of range");
    setSuit(index / 13);
    setValue(index % 13);
}

void CardView::setBackIndex(int b) {
    if (b < 1 || b > kBackDesigns) throw QuirandaError("Back index out of range");
    if (backIndex_ == b) return;
    backIndex_ = b;
    changed(Prop::Back);
}

void CardView::setShow(ShowMode s) {
    if (show_ == s) return;
    show_ = s;
    changed(Prop::Show);
}

void CardView::setSelected(bool s) {
    if (selected_ == s) return;
    selected_ = s;
    changed(Prop::Selected);
}

void CardView::setArmed(CardAction a) {
    if (armed_ == a) return;
    armed_ = a;
    changed(Prop::Handler);
}

void CardView::clickCard() {
    // A card with no action armed ignores the click even when it is enabled and visible.
    if (!enabled() || !visible() || !armed_) return;
    if (onCardClick) onCardClick(*this);
}

LogView::LogView(Form& form, std::string name, Control* parent, int left, int top, int width,
                 int height)
    : Control(form, Kind::Log, std::move(name), parent, left, top, width, height) {
    // The log starts with one empty line, which counts towards keptLines: with a limit of 3, the
    // third added line pushes it out.
    lines_.push_back({Bytes(), current_});
}

void LogView::addLine(std::string_view text) {
    lines_.push_back({Bytes(text), current_, false});
    // Drops the oldest lines, as many as are over the limit, before listeners are told; a limit of
    // 0 keeps them all.
    if (keptLines > 0 && lines_.size() > keptLines)
        lines_.erase(lines_.begin(), lines_.end() - static_cast<std::ptrdiff_t>(keptLines));
    changed(Prop::Lines);
}

void LogView::addTypedLine(std::string_view text) {
    lines_.push_back({Bytes(text), current_, true});
    if (keptLines > 0 && lines_.size() > keptLines)
        lines_.erase(lines_.begin(), lines_.end() - static_cast<std::ptrdiff_t>(keptLines));
    changed(Prop::Lines);
}

void LogView::deleteFirstLine() {
    if (lines_.empty()) return;
    lines_.erase(lines_.begin());
    changed(Prop::Lines);
}

LcdView::LcdView(Form& form, std::string name, Control* parent, int left, int top, int width,
                 int height)
    : Control(form, Kind::Lcd, std::move(name), parent, left, top, width, height) {}

void LcdView::setText(std::string_view t) {
    if (text_ == t) return;
    text_ = t;
    changed(Prop::Text);
}

void LcdView::setLitColor(Rgb c) {
    // A new colour is reported as Text, so listeners cannot tell it from new digits.
    if (lit_ == c) return;
    lit_ = c;
    changed(Prop::Text);
}

EditView::EditView(Form& form, std::string name, Control* parent, int left, int top, int width,
                   int height)
    : Control(form, Kind::Edit, std::move(name), parent, left, top, width, height) {}

void EditView::setText(std::string_view t) {
    Bytes v(t);
    // Raised before the comparison, so typing "abc" over "ABC" is no change. The cast matters
    // because toupper() is undefined for negative values, which accented bytes have where char is
    // signed.
    if (upperCase)
        for (char& c : v) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
    if (text_ == v) return;
    text_ = std::move(v);
    changed(Prop::Text);
}

void EditView::keyDown(int key) {
    if (onKeyDown) onKeyDown(key);
}

TimerCtl::TimerCtl(Form& form, std::string name, int interval)
    : Control(form, Kind::Timer, std::move(name), nullptr, 0, 0, 0, 0), interval_(interval) {
    // A timer starts stopped: tick() does nothing until setEnabled(true).
    setEnabled(false);
}

void TimerCtl::setInterval(int ms) {
    if (interval_ == ms) return;
    interval_ = ms;
    changed(Prop::Interval);
}

void TimerCtl::tick() {
    if (enabled() && onTimer) onTimer();
}

RangeView::RangeView(Form& form, Kind kind, std::string name, Control* parent, int left, int top,
                     int width, int height, int min_, int max_)
    : Control(form, kind, std::move(name), parent, left, top, width, height),
      min(min_),
      max(max_),
      position_(min_) {}

void RangeView::setPosition(int p) {
    // Only a scroll bar refuses a position outside min..max; the other kinds store what they are
    // given.
    if (kind() == Kind::ScrollBar && (p < min || p > max))
        throw QuirandaError("Scroll bar property out of range");
    if (position_ == p) return;
    position_ = p;
    changed(Prop::Position);
    // Called after the listeners. A handler that sets the same position again ends at the
    // comparison above, so it does not loop.
    if (onChange) onChange();
}

Form::Form(std::string name, std::string_view caption, int clientWidth, int clientHeight)
    : name_(std::move(name)), caption_(caption), width_(clientWidth), height_(clientHeight) {}

Form::~Form() = default;

Control* Form::find(std::string_view name) const {
    // If two controls share a name, the one registered earlier in the list is found.
    for (Control* c : controls_)
        if (c->name() == name) return c;
    return nullptr;
}

Control* Form::must(std::string_view name) const {
    Control* c = find(name);
    if (!c) throw std::logic_error("no control named " + std::string(name));
    return c;
}

int Form::addListener(Listener l) {
    // Ids only count up, so an id already removed cannot match a later listener.
    listeners_.emplace_back(nextListener_, std::move(l));
    return nextListener_++;
}

void Form::removeListener(int id) {
    std::erase_if(listeners_, [id](const auto& p) { return p.first == id; });
}

void Form::notify(Control& c, Prop p) {
    // A listener must not add or remove listeners from inside its call, as that can invalidate
    // this loop's iterators.
    for (auto& [id, l] : listeners_) l(c, p);
}

void Form::close() {
    if (!open_) return;
    // Cleared before the callback, so an onClose that calls close() again returns at once.
    open_ = false;
    if (onClose) onClose();
}

}  // namespace quiranda::ui
