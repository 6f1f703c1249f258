// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/card_motion.h"

#include <QEasingCurve>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace quiranda::widgets {

namespace {

// Each dealt card starts a little after the one before, and flies for kDealFlight: the deal
// takes half a second, slow enough to be seen card by card.
constexpr int kDealGap = 60;
constexpr int kDealFlight = 200;
constexpr int kLift = 320;
constexpr int kPlay = 200;
constexpr int kSweep = 250;

QRectF designRect(const ui::DesignRect& r) {
    return QRectF(r.left, r.top, r.width, r.height);
}

// The sibling widget just above w, which it goes back under once it has arrived.
QWidget* widgetAbove(QWidget* w) {
    const QObjectList& siblings = w->parentWidget()->children();
    bool past = false;
    for (QObject* o : siblings) {
        if (o == w) {
            past = true;
        } else if (past && o->isWidgetType()) {
            return static_cast<QWidget*>(o);
        }
    }
    return nullptr;
}

}  // namespace

CardMotion::CardMotion(FormRenderer& renderer, ui::NewsFeed& news, std::function<bool()> enabled)
    : renderer_(renderer), news_(news), enabled_(std::move(enabled)) {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(kFrameMs);
    connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
    newsListener_ = news_.listen([this](const ui::TableNews& n) { take(n); });
    // The table moved a card the motion is still showing the way of: it goes where it now is.
    formListener_ = renderer_.form().addListener([this](ui::Control& c, ui::Prop p) {
        if (p != ui::Prop::Visible && p != ui::Prop::Geometry) return;
        for (auto it = tracks_.begin(); it != tracks_.end(); ++it) {
            if (it->card != &c) continue;
            // A dealt card the table took away (the other player played it): the rest of the
            // deal goes on.
            if (what_ == ui::News::Deal && p == ui::Prop::Visible && !c.visible() &&
                tracks_.size() > 1) {
                const Track gone = *it;
                tracks_.erase(it);
                renderer_.settle(*gone.card);
                if (QWidget* w = renderer_.widget(*gone.card); w && gone.above)
                    w->stackUnder(gone.above);
                return;
            }
            return finish();
        }
    });
}

CardMotion::~CardMotion() {
    news_.forget(newsListener_);
    renderer_.form().removeListener(formListener_);
    finish();
}

int CardMotion::lengthOf(ui::News what, int flights) {
    switch (what) {
        case ui::News::Deal:
            return std::max(kLift, kDealGap * std::max(flights - 2, 0) + kDealFlight);
        case ui::News::CardPlayed:
            return kPlay;
        case ui::News::TrickTaken:
            return kSweep;
        default:
            return 0;
    }
}

void CardMotion::take(const ui::TableNews& news) {
    // Every step of the game ends the motion before it; a call moves no card, and a judged
    // trick stays where it lies until it is taken.
    if (news.what == ui::News::TrickJudged) return;
    if (news.flights.empty() && news.what != ui::News::Truco) return;
    finish();
    if (news.flights.empty() || !enabled_()) return;
    what_ = news.what;
    int dealt = 0;
    for (const ui::CardFlight& f : news.flights) {
        QWidget* w = renderer_.widget(*f.card);
        if (!w) continue;
        Track t{f.card, designRect(f.from), designRect(f.to), 0, 0, f.lifted, f.vanishes, {}};
        if (what_ == ui::News::Deal && f.lifted) {
            t.length = kLift;
        } else if (what_ == ui::News::Deal) {
            t.delay = kDealGap * dealt++;
            t.length = kDealFlight;
        } else {
            t.length = lengthOf(what_, 1);
        }
        t.above = widgetAbove(w);
        w->raise();
        tracks_.push_back(t);
    }
    if (tracks_.empty()) return;
    length_ = 0;
    for (const Track& t : tracks_) length_ = std::max(length_, t.delay + t.length);
    clock_.start();
    draw(0);
    if (!clockHeld_) timer_.start();
}

int CardMotion::remainingMs() const {
    if (!running()) return 0;
    return std::max(0, length_ - static_cast<int>(clock_.elapsed()));
}

void CardMotion::tick() {
    draw(static_cast<int>(clock_.elapsed()));
}

void CardMotion::seek(int ms) {
    if (running()) draw(ms);
}

void CardMotion::draw(int ms) {
    if (ms >= length_) return finish();
    ++frames_;
    // Cards coming to rest slow down as they arrive; a trick taken away speeds up as it goes.
    const QEasingCurve arrive(QEasingCurve::OutCubic);
    const QEasingCurve leave(QEasingCurve::InOutCubic);
    for (const Track& t : tracks_) {
        const double linear = std::clamp(double(ms - t.delay) / t.length, 0.0, 1.0);
        const double p = (t.vanishes ? leave : arrive).valueForProgress(linear);
        QRectF r(t.from.topLeft() + (t.to.topLeft() - t.from.topLeft()) * p,
                 t.from.size() + (t.to.size() - t.from.size()) * p);
        if (t.lifted) {
            // Lifted off the pile: it rises and grows a little on its way, and lies down again.
            const double up = std::sin(std::numbers::pi * linear);
            const QPointF centre = r.center() - QPointF(0, 16 * up);
            r.setSize(r.size() * (1 + 0.12 * up));
            r.moveCenter(centre);
        }
        renderer_.placeAt(*t.card, r, t.vanishes ? linear < 1 : t.card->visible());
    }
}

void CardMotion::finish() {
    timer_.stop();
    if (tracks_.empty()) return;
    // Back in the model's places, and under the widgets each lay under, last raised first.
    std::vector<Track> done;
    done.swap(tracks_);
    for (auto it = done.rbegin(); it != done.rend(); ++it) {
        renderer_.settle(*it->card);
        if (QWidget* w = renderer_.widget(*it->card); w && it->above) w->stackUnder(it->above);
    }
    if (onFinished) onFinished(what_);
}

}  // namespace quiranda::widgets
