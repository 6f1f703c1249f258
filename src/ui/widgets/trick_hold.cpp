// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/trick_hold.h"

#include <QApplication>
#include <QEasingCurve>
#include <QMouseEvent>
#include <QWidget>
#include <algorithm>

namespace quiranda::widgets {

int TrickHold::standardHoldMs = TrickHold::kHoldMs;

namespace {

constexpr int kSweepMs = 250;
// The last trick, at half size, in the free felt right of the two cards.
constexpr int kSmallWidth = 36, kSmallHeight = 48;
constexpr int kLastLeft = 440, kLastTop = 196, kLastGap = 4;

QRectF designRect(const ui::DesignRect& r) {
    return QRectF(r.left, r.top, r.width, r.height);
}

void copyFace(ui::CardView& ghost, const ui::CardView& card) {
    ghost.setValue(card.value());
    ghost.setSuit(card.suit());
    ghost.setBackIndex(card.backIndex());
    ghost.setShow(card.show());
}

}  // namespace

TrickHold::TrickHold(FormRenderer& renderer, ui::TableView& view)
    : renderer_(renderer),
      view_(view),
      ghosts_("TrickHold", "", view.PAPEL.width(), view.PAPEL.height()),
      held1_(ghosts_, "HeldClient", nullptr, 0, 0),
      held2_(ghosts_, "HeldServer", nullptr, 0, 0),
      last1_(ghosts_, "LastClient", nullptr, kLastLeft, kLastTop),
      last2_(ghosts_, "LastServer", nullptr, kLastLeft + kSmallWidth + kLastGap, kLastTop),
      held3_(ghosts_, "HeldClientPartner", nullptr, 0, 0),
      held4_(ghosts_, "HeldServerPartner", nullptr, 0, 0),
      held_{&held1_, &held2_, &held3_, &held4_} {
    for (ui::CardView* c : {&held1_, &held2_, &last1_, &last2_, &held3_, &held4_})
        c->setVisible(false);
    for (ui::CardView* c : {&last1_, &last2_})
        c->setBounds(c->left(), c->top(), kSmallWidth, kSmallHeight);
    overlay_ = new QWidget(renderer_.widget(view.PAPEL));
    overlay_->setObjectName("TrickHold");
    overlay_->setAttribute(Qt::WA_TransparentForMouseEvents);
    overlay_->move(0, 0);
    ghostRenderer_ =
        std::make_unique<FormRenderer>(ghosts_, overlay_, nullptr, nullptr, renderer.zoom().factor);
    for (ui::Control* c : ghosts_.controls())
        if (QWidget* w = ghostRenderer_->widget(*c))
            w->setAttribute(Qt::WA_TransparentForMouseEvents);
    overlay_->raise();
    overlay_->hide();

    results_ = {&view.TrickMark, &view.Label5,  &view.Label6,  &view.Label7, &view.Label8,
                &view.Label15,   &view.Label16, &view.Label17, &view.Label18};
    newsListener_ = view.news.listen([this](const ui::TableNews& n) { take(n); });
    formListener_ = view.addListener([this](ui::Control& c, ui::Prop p) {
        if (&c == &view_.HandPanel && p == ui::Prop::Visible && !c.visible()) {
            // The hand is over: its last trick goes with it.
            last1_.setVisible(false);
            last2_.setVisible(false);
        }
        if (std::find(results_.begin(), results_.end(), &c) == results_.end()) return;
        if (!resultsHeld_) {
            if (std::find(changed_.begin(), changed_.end(), &c) == changed_.end())
                changed_.push_back(&c);
            return;
        }
        if (QWidget* w = renderer_.widget(c)) w->hide();
        if (std::find(heldBack_.begin(), heldBack_.end(), &c) == heldBack_.end())
            heldBack_.push_back(&c);
    });

    animation_.setStartValue(0.0);
    animation_.setEndValue(1.0);
    connect(&animation_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& v) { placeGhosts(v.toDouble()); });
    connect(&animation_, &QVariantAnimation::finished, this, [this] {
        if (leaving_)
            settleSweep();
        else
            startHolding();
    });
    holdTimer_.setSingleShot(true);
    connect(&holdTimer_, &QTimer::timeout, this, [this] { sweep(); });
    afterDealTimer_.setSingleShot(true);
    connect(&afterDealTimer_, &QTimer::timeout, this, [this] { replayAfterDeal(); });
}

TrickHold::~TrickHold() {
    view_.news.forget(newsListener_);
    view_.removeListener(formListener_);
    qApp->removeEventFilter(this);
    if (motion_) motion_->onFinished = nullptr;
    delete overlay_;
}

void TrickHold::watch(CardMotion& motion) {
    motion_ = &motion;
    motion.onFinished = [this](ui::News what) { motionEnded(what); };
}

void TrickHold::unwatch() {
    if (motion_) motion_->onFinished = nullptr;
    motion_ = nullptr;
}

void TrickHold::setZoom(qreal factor) {
    ghostRenderer_->setZoom(factor);
    if (!animation_.state()) placeGhosts(1);
}

void TrickHold::take(const ui::TableNews& news) {
    if (holdMs_ <= 0) return pass(news);
    // The other player's first card waits for the deal to be seen; anything else shows it
    // first.
    const int dealLeft =
        dealClock_.isValid() ? dealMs_ - static_cast<int>(dealClock_.elapsed()) : 0;
    const bool dealInView = dealMs_ > 0 && dealClock_.isValid() && (clockHeld_ || dealLeft > 0);
    const bool waitsForDeal =
        news.what == ui::News::CardPlayed && !news.own && !waiting() && dealInView;
    if (waitsForDeal) {
        for (const ui::CardFlight& f : news.flights)
            renderer_.placeAt(*f.card, designRect(f.to), false);
        afterDeal_.push_back(news);
        if (!clockHeld_) afterDealTimer_.start(dealLeft);
        return;
    }
    if (!afterDeal_.empty()) replayAfterDeal();
    switch (news.what) {
        case ui::News::TrickJudged:
            return holdTrick(news);
        case ui::News::TrickTaken:
            return;  // the hold takes the trick away itself
        case ui::News::CardPlayed:
            if (waiting() && news.own) {
                // The player's next card ends the wait at once.
                sweep();
                return pass(news);
            }
            break;
        default:
            break;
    }
    if (waiting()) return queue(news);
    pass(news);
}

void TrickHold::pass(const ui::TableNews& news) {
    if (news.what == ui::News::Deal) {
        last1_.setVisible(false);
        last2_.setVisible(false);
        // The deal is seen as long as its motion lasts.
        dealMs_ = view_.Animacoes1.down()
                      ? CardMotion::lengthOf(ui::News::Deal, static_cast<int>(news.flights.size()))
                      : 0;
        dealClock_.start();
    }
    if (news.what == ui::News::CardPlayed) dealClock_.invalidate();
    shown_.tell(news);
    // A card on its way to the table: what its trick's result says waits for its arrival.
    if (news.what == ui::News::CardPlayed && motion_ && motion_->running() &&
        motion_->what() == ui::News::CardPlayed)
        holdResults();
    changed_.clear();
}

void TrickHold::queue(const ui::TableNews& news) {
    // Kept off the screen until its turn: the motion starts it from where it came.
    for (const ui::CardFlight& f : news.flights)
        if (!f.vanishes) renderer_.placeAt(*f.card, designRect(f.to), false);
    queued_.push_back(news);
}

void TrickHold::replayQueued() {
    std::vector<ui::TableNews> due;
    due.swap(queued_);
    // Of the tricks judged meanwhile only the last is held: a view that fell behind (two fast
    // players) catches up instead of holding every trick in turn.
    std::size_t lastJudged = due.size();
    for (std::size_t i = 0; i < due.size(); ++i)
        if (due[i].what == ui::News::TrickJudged) lastJudged = i;
    for (std::size_t i = 0; i < due.size(); ++i) {
        const ui::TableNews& n = due[i];
        if (n.what == ui::News::TrickJudged && i != lastJudged) continue;
        if (waiting()) {
            queue(n);
            continue;
        }
        for (const ui::CardFlight& f : n.flights) renderer_.settle(*f.card);
        take(n);
    }
}

void TrickHold::replayAfterDeal() {
    afterDealTimer_.stop();
    dealClock_.invalidate();
    std::vector<ui::TableNews> due;
    due.swap(afterDeal_);
    for (const ui::TableNews& n : due) {
        for (const ui::CardFlight& f : n.flights) renderer_.settle(*f.card);
        pass(n);
    }
}

void TrickHold::holdTrick(const ui::TableNews& judged) {
    if (waiting()) sweep();
    settleSweep();
    last1_.setVisible(false);
    last2_.setVisible(false);
    // The trick's last card may still be on its way: its ghost goes on from where it is, for
    // the rest of the way.
    const bool arriving = motion_ && motion_->running() && motion_->what() == ui::News::CardPlayed;
    const int rest = arriving ? motion_->remainingMs() : 0;
    paths_.clear();
    trickCards_.clear();
    const qreal zoom = renderer_.zoom().factor;
    for (std::size_t i = 0; i < judged.flights.size() && i < held_.size(); ++i) {
        const ui::CardFlight& f = judged.flights[i];
        ui::CardView& ghost = *held_[i];
        copyFace(ghost, *f.card);
        const QRectF slot = designRect(f.from);
        QRectF start = slot;
        if (arriving)
            if (QWidget* w = renderer_.widget(*f.card); w && w->isVisible())
                start = QRectF(w->geometry().topLeft() / zoom, w->geometry().size() / zoom);
        paths_.push_back({&ghost, start, slot});
        trickCards_.push_back(f.card);
        towards_ = designRect(f.to);
    }
    stage_ = Stage::Arriving;
    resultsHeld_ = true;
    holdResults();
    if (motion_) motion_->finish();
    for (const ui::CardView* c : trickCards_)
        renderer_.placeAt(*c, designRect(ui::rectOf(*c)), false);
    overlay_->show();
    overlay_->raise();
    qApp->installEventFilter(this);
    leaving_ = false;
    placeGhosts(0);
    if (rest > 0)
        animate(rest);
    else
        startHolding();
}

void TrickHold::startHolding() {
    animation_.stop();
    leaving_ = false;
    placeGhosts(1);
    stage_ = Stage::Holding;
    releaseResults();
    if (!clockHeld_) holdTimer_.start(holdMs_);
}

void TrickHold::sweep() {
    if (!waiting()) return;
    if (stage_ == Stage::Arriving) startHolding();
    holdTimer_.stop();
    qApp->removeEventFilter(this);
    stage_ = Stage::Sweeping;
    // The table's own cards show what the table has now (the next trick's card, or nothing).
    for (const ui::CardView* c : trickCards_) renderer_.settle(*c);
    for (Path& p : paths_) {
        p.from = p.to;
        p.to = towards_;
    }
    shown_.tell({ui::News::TrickTaken, {}});
    replayQueued();
    if (stage_ != Stage::Sweeping) return;  // a replayed trick took the stage
    leaving_ = true;
    const bool moves = view_.Animacoes1.down();
    if (moves)
        animate(kSweepMs);
    else
        settleSweep();
}

void TrickHold::settleSweep() {
    if (stage_ != Stage::Sweeping) return;
    animation_.stop();
    stage_ = Stage::Idle;
    for (ui::CardView* c : held_) {
        c->setVisible(false);
        ghostRenderer_->settle(*c);
    }
    // The last trick, smaller, for as long as its hand is on the table. The table for four has
    // its seats' plates there.
    const bool handShown = view_.HandPanel.visible() && !view_.four.shown();
    copyFace(last1_, held1_);
    copyFace(last2_, held2_);
    last1_.setVisible(handShown && paths_.size() > 0);
    last2_.setVisible(handShown && paths_.size() > 1);
}

void TrickHold::animate(int ms) {
    if (clockHeld_) return;
    animation_.stop();
    animation_.setEasingCurve(leaving_ ? QEasingCurve::InOutCubic : QEasingCurve::OutCubic);
    animation_.setDuration(std::max(ms, 1));
    animation_.start();
}

void TrickHold::placeGhosts(double progress) {
    if (stage_ == Stage::Idle) return;
    for (const Path& p : paths_) {
        const QRectF r(p.from.topLeft() + (p.to.topLeft() - p.from.topLeft()) * progress,
                       p.from.size() + (p.to.size() - p.from.size()) * progress);
        ghostRenderer_->placeAt(*p.ghost, r, leaving_ ? progress < 1 : true);
    }
}

void TrickHold::step() {
    switch (stage_) {
        case Stage::Arriving:
            return startHolding();
        case Stage::Holding:
            return sweep();
        case Stage::Sweeping:
            return settleSweep();
        case Stage::Idle:
            if (!afterDeal_.empty()) replayAfterDeal();
            return;
    }
}

void TrickHold::release() {
    sweep();
}

bool TrickHold::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::MouseButtonPress && waiting()) {
        QWidget* table = renderer_.widget(view_.PAPEL);
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && table && (w == table || table->isAncestorOf(w))) release();
    }
    return false;
}

void TrickHold::holdResults() {
    resultsHeld_ = true;
    for (ui::Control* c : changed_) {
        if (QWidget* w = renderer_.widget(*c)) w->hide();
        if (std::find(heldBack_.begin(), heldBack_.end(), c) == heldBack_.end())
            heldBack_.push_back(c);
    }
    changed_.clear();
}

void TrickHold::releaseResults() {
    resultsHeld_ = false;
    std::vector<ui::Control*> due;
    due.swap(heldBack_);
    for (ui::Control* c : due) renderer_.settle(*c);
}

void TrickHold::motionEnded(ui::News what) {
    // The card has arrived; unless its trick's ghost is still on the way for it.
    if (what == ui::News::CardPlayed && stage_ != Stage::Arriving) releaseResults();
    // The deal has been seen: the other player's first card may come. Told after the motion
    // has ended, as a news may not be told from inside its end.
    if (what == ui::News::Deal && !afterDeal_.empty())
        QTimer::singleShot(0, this, [this] { replayAfterDeal(); });
}

}  // namespace quiranda::widgets
