// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What is said where the eye is: a hand's result over the middle of the table ("MAQUINA fez 3
// pontos — 7 x 5"), and the other player's calls and answers at its portrait ("TRUCO!", "Não
// quero"). Each stays about a second and a half; the other player's words go sooner when the
// player answers them with a card. Neither takes a click: the table under them stays playable.
#include <QLabel>
#include <QTimer>

#include "view/table_news.h"
#include "ui/widgets/form_renderer.h"

namespace quiranda::widgets {

class Announcements : public QObject {
  public:
    static constexpr int kShownMs = 1500;

    Announcements(FormRenderer& renderer, QWidget* table, ui::NewsFeed& news);
    ~Announcements() override;
    Announcements(const Announcements&) = delete;
    Announcements& operator=(const Announcements&) = delete;

    void setZoom(qreal factor);
    QLabel* result() const { return result_; }
    QLabel* words() const { return words_; }

  private:
    struct Said {
        Said(QLabel* l, ui::DesignRect place, int px) : label(l), at(place), pixels(px) {}
        QLabel* label;
        QTimer timer;
        ui::DesignRect at;
        int pixels;
    };
    void take(const ui::TableNews& news);
    void show(Said& s, const Bytes& text, const ui::DesignRect& at);
    void place(Said& s);

    FormRenderer& renderer_;
    ui::NewsFeed& news_;
    QLabel* result_;
    QLabel* words_;
    Said resultSaid_, wordsSaid_;
    int listener_ = 0;
};

}  // namespace quiranda::widgets
