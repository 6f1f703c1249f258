// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/accessible_names.h"

#include <array>
#include <cctype>
#include <string>

#include "rules/cards.h"
#include "view/table_view.h"

namespace quiranda::ui {

namespace {

// The ranks by value 1..12 as the manilha panel names them (no 8 or 9 in this deck).
Bytes rankByValue(int value) {
    switch (value) {
        case 1:
            return "ás"_w;
        case 2:
            return "dois";
        case 3:
            return "três"_w;
        case 4:
            return "quatro";
        case 5:
            return "cinco";
        case 6:
            return "seis";
        case 7:
            return "sete";
        case 10:
            return "dez";
        case 11:
            return "onze";
        case 12:
            return "doze";
        default:
            return {};
    }
}

// A caption as it is read: without the access key's "&" and the spaces round it.
Bytes plain(const Bytes& caption) {
    Bytes out;
    for (char ch : caption)
        if (ch != '&') out += ch;
    const auto first = out.find_first_not_of(' ');
    if (first == Bytes::npos) return {};
    return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

// The score an LCD shows (" 0 5": five).
int shownPoints(const LcdView& lcd) {
    int points = 0;
    for (char ch : lcd.text())
        if (std::isdigit(static_cast<unsigned char>(ch))) points = points * 10 + (ch - '0');
    return points;
}

bool isOwn(const TableView& v, rules::Side side) {
    return v.ownSeat == side;
}

// Who sits on a side, as this player hears it: "você" for the player, the name for the other.
Bytes whoIs(const TableView& v, rules::Side side) {
    if (isOwn(v, side)) return "você"_w;
    return plain((side == rules::Side::Client ? v.Label2 : v.Label3).caption());
}

Bytes faceOf(const CardView& card) {
    return card.show() == ShowMode::Face ? spokenCard(card.value(), card.suit()) : "virada";
}

template <class T, std::size_t N>
int indexIn(const std::array<T*, N>& list, const Control& c) {
    for (std::size_t i = 0; i < N; ++i)
        if (list[i] == &c) return static_cast<int>(i);
    return -1;
}

AccessInfo named(AccessRole role, Bytes name) {
    return {role, std::move(name)};
}

AccessInfo byKind(const Control& c) {
    const Bytes caption = plain(c.caption());
    const Bytes hint = c.hint.empty() ? Bytes() : plain(c.hint.front());
    switch (c.kind()) {
        case Kind::ToolButton:
        case Kind::Button:
            return named(c.allowToggle ? AccessRole::Toggle : AccessRole::Button,
                         caption.empty() ? hint : caption);
        case Kind::Label:
            return caption.empty() ? AccessInfo{} : named(AccessRole::Text, caption);
        case Kind::Lcd:
            return named(AccessRole::Text, plain(static_cast<const LcdView&>(c).text()));
        case Kind::Edit:
            return named(AccessRole::Edit, caption.empty() ? hint : caption);
        case Kind::Log:
            return named(AccessRole::Log, caption);
        case Kind::Card:
            return named(AccessRole::Picture, "Carta: " + faceOf(static_cast<const CardView&>(c)));
        case Kind::Panel:
            return caption.empty() ? AccessInfo{} : named(AccessRole::Group, caption);
        case Kind::ScrollBar:
        case Kind::SpinEdit:
        case Kind::ProgressBar:
            return named(AccessRole::Text, hint);
        case Kind::Image:
        case Kind::Shape:
        case Kind::Timer:
        case Kind::MenuItem:
            return {};
    }
    return {};
}

AccessInfo cardInfo(const TableView& v, const CardView& card) {
    const auto own = v.ownHand();
    if (const int i = indexIn(own, card); i >= 0) {
        const Bytes name = "Sua carta " + std::to_string(i + 1) + ": " + faceOf(card);
        return named(card.armed() ? AccessRole::Button : AccessRole::Picture, name);
    }
    if (const int i = indexIn(v.opponentHand(), card); i >= 0)
        return named(AccessRole::Picture, "Carta " + std::to_string(i + 1) + " de " +
                                              whoIs(v, rules::opponentOf(v.ownSeat)));
    // The client's cards of the tricks lie in M1..M3, the server's in S1..S3.
    const auto played = v.playedCards();
    if (const int i = indexIn(played, card); i >= 0) {
        const rules::Side side = i < 3 ? rules::Side::Client : rules::Side::Server;
        return named(AccessRole::Picture,
                     "Carta jogada por " + whoIs(v, side) + ": " + faceOf(card));
    }
    for (std::size_t t = 0; t < 3; ++t) {
        for (const rules::Side side : {rules::Side::Client, rules::Side::Server}) {
            const CardView* shown =
                side == rules::Side::Client ? v.trickClientCard[t] : v.trickServerCard[t];
            if (shown == &card)
                return named(AccessRole::Picture, std::to_string(t + 1) + "ª jogada, carta de "_w +
                                                      whoIs(v, side) + ": " + faceOf(card));
        }
    }
    if (&card == &v.ViraCard || &card == &v.Cart)
        return card.show() == ShowMode::Face ? named(AccessRole::Picture, "Vira: " + faceOf(card))
                                             : AccessInfo{};
    for (int p = 1; p <= DeckCards::size(); ++p) {
        if (&v.deck[p] != &card) continue;
        if (card.armed() == rules::ActionKind::Cut)
            return named(AccessRole::Button, "Cortar o baralho na carta " + std::to_string(p) +
                                                 " de " + std::to_string(DeckCards::size()));
        // The turned-up card lies face up on the pile; the rest of the pile is its back.
        return card.show() == ShowMode::Face ? named(AccessRole::Picture, "Vira: " + faceOf(card))
                                             : AccessInfo{};
    }
    return byKind(card);
}

Bytes scoreLine(const TableView& v) {
    const int client = shownPoints(v.PMT), server = shownPoints(v.PST);
    const bool server1st = isOwn(v, rules::Side::Server);
    const auto part = [&](rules::Side side) {
        return whoIs(v, side) + " " + std::to_string(side == rules::Side::Client ? client : server);
    };
    return "Placar: " + part(server1st ? rules::Side::Server : rules::Side::Client) + ", " +
           part(server1st ? rules::Side::Client : rules::Side::Server);
}

// The buttons of the table by what they do.
Bytes buttonName(const TableView& v, const Control& c) {
    if (&c == &v.Novob) return "Novo jogo";
    if (&c == &v.TrucoButton) {
        Bytes call = plain(c.caption());
        for (char& ch : call) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        return "Pedir " + call;
    }
    if (&c == &v.EscondeB) return "Esconder a próxima carta"_w;
    if (&c == &v.CorreButton) return "Correr";
    if (&c == &v.Listen) return "Abrir servidor";
    if (&c == &v.Connect) return "Conectar a um servidor";
    if (&c == &v.CloseB) return "Desconectar";
    if (&c == &v.ToolbarButton972) return "Opções"_w;
    if (&c == &v.ToolbarButton971) return "Sair";
    if (&c == &v.ToolbarButton974) return "Editar as mensagens";
    for (int n = 1; n <= 5; ++n)
        if (&c == &const_cast<TableView&>(v).quickButton(n))
            return "Mensagem rápida "_w + std::to_string(n);
    if (&c == &v.TricksButton) return "Jogadas desta mão"_w;
    return {};
}

}  // namespace

Bytes spokenRank(std::string_view rank) {
    const std::string r = rank.size() == 1 ? std::string(rank) + " " : std::string(rank);
    const auto value = valueFromCode(r + "P");
    return value ? rankByValue(*value) : Bytes();
}

Bytes spokenCard(int value, int suit) {
    static constexpr std::array<std::string_view, 4> suits = {"paus", "ouros", "copas", "espadas"};
    const Bytes rank = rankByValue(value);
    if (rank.empty() || suit < 0 || suit > 3) return "carta";
    return rank + " de " + std::string(suits[static_cast<std::size_t>(suit)]);
}

AccessInfo tableAccessInfo(const TableView& v, const Control& c) {
    if (c.kind() == Kind::Card) return cardInfo(v, static_cast<const CardView&>(c));
    if (const Bytes b = buttonName(v, c); !b.empty())
        return named(c.allowToggle ? AccessRole::Toggle : AccessRole::Button, b);
    if (&c == &v.PMT) return named(AccessRole::Text, scoreLine(v));
    if (&c == &v.ManilhaRank) {
        const Bytes rank = spokenRank(c.caption());
        return rank.empty() ? AccessInfo{} : named(AccessRole::Text, "Manilha: " + rank);
    }
    if (&c == &v.HandWorth) {
        const Bytes worth = plain(c.caption());
        return worth.size() > 5 ? named(AccessRole::Text, "Vale " + worth.substr(5)) : AccessInfo{};
    }
    if (&c == &v.Edit1) return named(AccessRole::Edit, "Conversa: escreva e tecle Enter");
    if (&c == &v.Memo1) return named(AccessRole::Log, "Registro da partida e da conversa");
    if (&c == &v.Display) return named(AccessRole::Status, plain(c.caption()));
    if (&c == &v.PAPEL) return named(AccessRole::Group, "Mesa");
    if (&c == &v.Panel3) return named(AccessRole::Group, "Botões do jogo"_w);
    if (&c == &v.Wallpaper1) return named(AccessRole::Group, "Conversa");
    if (&c == &v.Panel7) return named(AccessRole::Group, "Mensagens rápidas"_w);
    if (&c == &v.HandPanel) return named(AccessRole::Group, "Esta mão"_w);
    if (&c == &v.TricksPanel) return named(AccessRole::Group, "Jogadas desta mão"_w);
    if (&c == &v.Panel2 || &c == &v.Panel4) {
        const rules::Side side = &c == &v.Panel2 ? rules::Side::Client : rules::Side::Server;
        const std::size_t seat = side == rules::Side::Client ? 0 : 1;
        const bool toAct = v.turnRing[seat][0] && v.turnRing[seat][0]->visible();
        Bytes name = isOwn(v, side) ? Bytes("Você"_w) : whoIs(v, side);
        if (toAct) name += ", na vez";
        if (v.handRole[seat] && v.handRole[seat]->visible())
            name += ", " + plain(v.handRole[seat]->caption());
        if (v.cutsNext[seat] && v.cutsNext[seat]->visible())
            name += ", " + plain(v.cutsNext[seat]->caption());
        return named(AccessRole::Group, name);
    }
    // Said already by the score line, the manilha, the panels' names, or only decoration: the
    // second score, the manilha's caption and word, the lamps of the truco ladder, the row
    // numbers, the role marks, the product's lettering.
    for (const Control* copy :
         {static_cast<const Control*>(&v.PST), &v.ManilhaCaption, &v.ManilhaName, &v.ArtLabel1,
          &v.Label10, &v.Label11, &v.Label12, &v.Label13, &v.Label25, &v.Label26, &v.Label27,
          &v.Label28, &v.Panel1, &v.Panel5, &v.Panel6, &v.Shape1})
        if (copy == &c) {
            // The status strip holds the status line, which is lifted into its place.
            return {};
        }
    for (const Control* lamp : v.trucoLamps())
        if (lamp == &c) return {};
    for (std::size_t seat = 0; seat < 2; ++seat) {
        for (const Control* strip : v.turnRing[seat])
            if (strip == &c) return {};
        if (v.handRole[seat] == &c || v.cutsNext[seat] == &c) return {};
    }
    return byKind(c);
}

namespace {

// The label a dialog's field is read by: the nearest one that ends left of the field on its row,
// else the nearest one just above it, in the same parent.
Bytes labelOf(const Form& form, const Control& field) {
    const Control* best = nullptr;
    int bestGap = 1 << 30;
    for (const Control* l : form.controls()) {
        if (l->kind() != Kind::Label || l->parent() != field.parent() ||
            plain(l->caption()).empty())
            continue;
        const bool sameRow =
            l->top() < field.top() + field.height() && field.top() < l->top() + l->height();
        const bool leftOf = sameRow && l->left() + l->width() <= field.left() + 4;
        const bool above = l->top() + l->height() <= field.top() + 4 &&
                           l->left() < field.left() + field.width() &&
                           field.left() < l->left() + l->width();
        if (!leftOf && !above) continue;
        const int gap = leftOf ? field.left() - (l->left() + l->width())
                               : 1000 + field.top() - (l->top() + l->height());
        if (gap < bestGap) {
            bestGap = gap;
            best = l;
        }
    }
    return best ? plain(best->caption()) : Bytes();
}

}  // namespace

AccessInfo accessInfo(const Form& form, const Control& c) {
    if (const auto* table = dynamic_cast<const TableView*>(&form))
        return tableAccessInfo(*table, c);
    AccessInfo info = byKind(c);
    const bool field = c.kind() == Kind::Edit || c.kind() == Kind::SpinEdit ||
                       c.kind() == Kind::ScrollBar || c.kind() == Kind::ProgressBar;
    if (field && info.name.empty()) info.name = labelOf(form, c);
    return info;
}

AccessInfo heldTrickInfo(const TableView& v, const CardView& card, bool client, bool last) {
    const Bytes who = whoIs(v, client ? rules::Side::Client : rules::Side::Server);
    const Bytes what = last ? Bytes("Última jogada, carta de "_w) : Bytes("Carta jogada por ");
    return named(AccessRole::Picture, what + who + ": " + faceOf(card));
}

Bytes spokenNews(const TableView& v, const TableNews& news) {
    switch (news.what) {
        case News::Call:
            return whoIs(v, rules::opponentOf(v.ownSeat)) + ": " + plain(news.text);
        case News::HandResult:
            return plain(news.text);
        case News::TrickTaken:
            // Said as the trick leaves the table (the window may hold a judged trick in view a
            // while first): the mark under it said who took it, and still does.
            return plain(v.TrickMark.caption());
        case News::MatchWon:
        case News::MatchLost:
            return plain(v.Vitoria.caption());
        default:
            return {};
    }
}

}  // namespace quiranda::ui
