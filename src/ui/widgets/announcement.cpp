// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/announcement.h"

#include <QFontMetrics>
#include <algorithm>

#include "ui/language/language.h"
#include "ui/lettering/fonts.h"
#include "ui/lettering/qt_text.h"

namespace quiranda::widgets {

namespace {

// Between the other player's hand and the two cards of a trick, right of the deck's pile and
// the turned-up card and left of the log: over nothing a player must see.
constexpr ui::DesignRect kResultPlace{150, 104, 296, 26};

QLabel* makeLabel(QWidget* table, const char* name) {
    auto* l = new QLabel(table);
    l->setObjectName(name);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->setAlignment(Qt::AlignCenter);
    l->setTextFormat(Qt::PlainText);
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 64));
    pal.setColor(QPalette::WindowText, QColor(255, 215, 0));
    l->setPalette(pal);
    l->setFrameShape(QFrame::Box);
    l->hide();
    return l;
}

}  // namespace

Announcements::Announcements(FormRenderer& renderer, QWidget* table, ui::NewsFeed& news)
    : renderer_(renderer),
      news_(news),
      result_(makeLabel(table, "HandResult")),
      words_(makeLabel(table, "OtherWords")),
      resultSaid_(result_, kResultPlace, 15),
      wordsSaid_(words_, {}, 13) {
    for (Said* s : {&resultSaid_, &wordsSaid_}) {
        s->timer.setSingleShot(true);
        s->timer.setInterval(kShownMs);
        connect(&s->timer, &QTimer::timeout, s->label, &QWidget::hide);
    }
    listener_ = news_.listen([this](const ui::TableNews& n) { take(n); });
}

Announcements::~Announcements() {
    news_.forget(listener_);
}

void Announcements::take(const ui::TableNews& news) {
    switch (news.what) {
        case ui::News::HandResult:
            return show(resultSaid_, news.text, kResultPlace);
        case ui::News::Call: {
            // Over the lower part of the portrait, where the photo's face is not, and wide
            // enough for the longest words; inside the table.
            constexpr int kWidth = 150;
            const int centre = news.at.left + news.at.width / 2;
            const int left = std::clamp(centre - kWidth / 2, 0, 638 - kWidth);
            const ui::DesignRect at{left, news.at.top + news.at.height - 24, kWidth, 20};
            return show(wordsSaid_, news.text, at);
        }
        case ui::News::CardPlayed:
            // The player has answered them with the next step.
            if (!news.own) return;
            wordsSaid_.timer.stop();
            words_->hide();
            return;
        default:
            return;
    }
}

void Announcements::show(Said& s, const Bytes& text, const ui::DesignRect& at) {
    s.at = at;
    s.label->setText(language::shown(text));
    place(s);
    s.label->show();
    s.label->raise();
    s.timer.start();
}

void Announcements::place(Said& s) {
    const Zoom& zoom = renderer_.zoom();
    const auto px = [&](int v) { return qRound(v * zoom.factor); };
    s.label->setGeometry(px(s.at.left), px(s.at.top), px(s.at.width), px(s.at.height));
    // A long name takes a smaller size rather than being cut.
    for (int pixels = s.pixels; pixels >= 9; --pixels) {
        const QFont font = zoom.font(qtFont({"Arial", pixels, true, false}));
        s.label->setFont(font);
        if (QFontMetrics(font).horizontalAdvance(s.label->text()) <= s.label->width() - px(6))
            break;
    }
}

void Announcements::setZoom(qreal) {
    for (Said* s : {&resultSaid_, &wordsSaid_})
        if (s->label->isVisible()) place(*s);
}

}  // namespace quiranda::widgets
