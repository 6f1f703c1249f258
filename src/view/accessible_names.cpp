// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/accessible_names.h"

#include <array>
#include <cctype>
#include <optional>
#include <string>

#include "rules/cards.h"
#include "rules/manilha.h"
#include "view/shown.h"
#include "view/table_view.h"

namespace quiranda::ui {

namespace {

// The ranks by value 1..12 as the manilha panel names them (no 8 or 9 in this deck).
Bytes rankByValue(int value) {
    switch (value) {
        case 1:
            return Shown::tr("ás"_w);
        case 2:
            return Shown::tr("dois");
        case 3:
            return Shown::tr("três"_w);
        case 4:
            return Shown::tr("quatro");
        case 5:
            return Shown::tr("cinco");
        case 6:
            return Shown::tr("seis");
        case 7:
            return Shown::tr("sete");
        case 10:
            return Shown::tr("dez");
        case 11:
            return Shown::tr("onze");
        case 12:
            return Shown::tr("doze");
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

Bytes lower(Bytes text) {
    for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return text;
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
    if (isOwn(v, side)) return Shown::tr("você"_w);
    return plain((side == rules::Side::Client ? v.Label2 : v.Label3).caption());
}

Bytes faceOf(const CardView& card) {
    return card.show() == ShowMode::Face ? spokenCard(card.value(), card.suit())
                                         : Bytes(Shown::tr("virada"));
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

std::string number(int n) {
    return std::to_string(n);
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
            return named(AccessRole::Picture,
                         fill(Shown::tr("Carta: %1"), {faceOf(static_cast<const CardView&>(c))}));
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

// A card on the table by who played it; the player's own reads as a sentence of its own, as
// other languages say it otherwise ("jugada por ti").
Bytes playedBy(const TableView& v, rules::Side side, const Bytes& face) {
    if (isOwn(v, side)) return fill(Shown::tr("Carta jogada por você: %1"_w), {face});
    return fill(Shown::tr("Carta jogada por %1: %2"), {whoIs(v, side), face});
}

AccessInfo viraInfo(const CardView& card) {
    return card.show() == ShowMode::Face
               ? named(AccessRole::Picture, fill(Shown::tr("Vira: %1"), {faceOf(card)}))
               : AccessInfo{};
}

AccessInfo cardInfo(const TableView& v, const CardView& card) {
    if (const int i = indexIn(v.ownHand(), card); i >= 0)
        return named(card.armed() ? AccessRole::Button : AccessRole::Picture,
                     fill(Shown::tr("Sua carta %1: %2"), {number(i + 1), faceOf(card)}));
    if (const int i = indexIn(v.opponentHand(), card); i >= 0)
        return named(AccessRole::Picture,
                     fill(Shown::tr("Carta %1 de %2"),
                          {number(i + 1), whoIs(v, rules::opponentOf(v.ownSeat))}));
    // The client's cards of the tricks lie in M1..M3, the server's in S1..S3.
    if (const int i = indexIn(v.playedCards(), card); i >= 0) {
        const rules::Side side = i < 3 ? rules::Side::Client : rules::Side::Server;
        return named(AccessRole::Picture, playedBy(v, side, faceOf(card)));
    }
    for (std::size_t t = 0; t < 3; ++t) {
        for (const rules::Side side : {rules::Side::Client, rules::Side::Server}) {
            const CardView* shown =
                side == rules::Side::Client ? v.trickClientCard[t] : v.trickServerCard[t];
            if (shown == &card)
                return named(AccessRole::Picture,
                             isOwn(v, side) ? fill(Shown::tr("%1ª jogada, sua carta: %2"_w),
                                                   {number(static_cast<int>(t) + 1), faceOf(card)})
                                            : fill(Shown::tr("%1ª jogada, carta de %2: %3"_w),
                                                   {number(static_cast<int>(t) + 1), whoIs(v, side),
                                                    faceOf(card)}));
        }
    }
    if (&card == &v.ViraCard || &card == &v.Cart) return viraInfo(card);
    for (int p = 1; p <= DeckCards::size(); ++p) {
        if (&v.deck[p] != &card) continue;
        if (card.armed() == rules::ActionKind::Cut)
            return named(AccessRole::Button, fill(Shown::tr("Cortar o baralho na carta %1 de %2"),
                                                  {number(p), number(DeckCards::size())}));
        // The turned-up card lies face up on the pile; the rest of the pile is its back.
        return viraInfo(card);
    }
    return byKind(card);
}

Bytes scoreLine(const TableView& v) {
    const rules::Side first = v.ownSeat, second = rules::opponentOf(v.ownSeat);
    const auto points = [&](rules::Side side) {
        return number(shownPoints(side == rules::Side::Client ? v.PMT : v.PST));
    };
    return fill(Shown::tr("Placar: %1 %2, %3 %4"),
                {whoIs(v, first), points(first), whoIs(v, second), points(second)});
}

// The buttons of the table by what they do.
Bytes buttonName(const TableView& v, const Control& c) {
    if (&c == &v.Novob) return Shown::tr("Novo jogo");
    if (&c == &v.TrucoButton) {
        // The call the button makes now, as its caption says it; the calls of every rule set are
        // marked here, so that each language knows them as parts of the name.
        static constexpr std::array<WText, 5> kCalls = {Shown::tr("truco"), Shown::tr("seis"),
                                                        Shown::tr("nove"), Shown::tr("dez"),
                                                        Shown::tr("doze")};
        (void)kCalls;
        return fill(Shown::tr("Pedir %1"), {lower(plain(c.caption()))});
    }
    if (&c == &v.EscondeB) return Shown::tr("Esconder a próxima carta"_w);
    if (&c == &v.CorreButton) return Shown::tr("Correr");
    if (&c == &v.Listen) return Shown::tr("Abrir servidor");
    if (&c == &v.Connect) return Shown::tr("Conectar a um servidor");
    if (&c == &v.CloseB) return Shown::tr("Desconectar");
    if (&c == &v.ToolbarButton972) return Shown::tr("Opções"_w);
    if (&c == &v.ToolbarButton971) return Shown::tr("Sair");
    if (&c == &v.ToolbarButton974) return Shown::tr("Editar as mensagens");
    for (int n = 1; n <= 5; ++n)
        if (&c == &const_cast<TableView&>(v).quickButton(n))
            return fill(Shown::tr("Mensagem rápida %1"_w), {number(n)});
    if (&c == &v.TricksButton) return Shown::tr("Jogadas desta mão"_w);
    return {};
}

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

// The table of four: each seat's plate, its card on the table and its cards in hand, and the
// teams' plate, read by who sits where. Nothing when `c` is none of them.
std::optional<AccessInfo> fourSeatInfo(const TableView& v, const Control& c) {
    const FourSeats& four = v.four;
    for (Place p : kAllPlaces) {
        const SeatView& s = four.seat(p);
        const bool own = p == Place::Own;
        const Bytes who = own ? Bytes(Shown::tr("Você"_w)) : plain(s.name ? s.name->caption() : "");
        if (&c == s.plate)
            return named(AccessRole::Group,
                         four.turn() == p ? fill(Shown::tr("%1, na vez"), {who}) : who);
        if (&c == s.played) {
            const auto& card = static_cast<const CardView&>(c);
            return named(AccessRole::Picture,
                         own ? fill(Shown::tr("Carta jogada por você: %1"_w), {faceOf(card)})
                             : fill(Shown::tr("Carta jogada por %1: %2"), {who, faceOf(card)}));
        }
        // The plate's name is the plate's own; its photo and ring are decoration.
        if (&c == s.name || &c == s.photo) return AccessInfo{};
        for (const Control* strip : s.ring)
            if (strip == &c) return AccessInfo{};
        if (own) continue;
        for (std::size_t i = 0; i < s.hand.size(); ++i)
            if (s.hand[i] == &c) {
                const auto& card = static_cast<const CardView&>(c);
                const Bytes n = number(static_cast<int>(i) + 1);
                return named(AccessRole::Picture,
                             card.show() == ShowMode::Face
                                 ? fill(Shown::tr("Carta %1 de %2: %3"), {n, who, faceOf(card)})
                                 : fill(Shown::tr("Carta %1 de %2"), {n, who}));
            }
    }
    if (&c == four.scores)
        return named(AccessRole::Text,
                     fill(Shown::tr("Placar: %1 %2, %3 %4"),
                          {plain(four.usCaption->caption()), plain(four.usPoints->caption()),
                           plain(four.themCaption->caption()), plain(four.themPoints->caption())}));
    for (const Control* copy : {four.usCaption, four.usPoints, four.themCaption, four.themPoints})
        if (copy == &c) return AccessInfo{};
    return std::nullopt;
}

}  // namespace

Bytes spokenRank(std::string_view rank) {
    const std::string r = rank.size() == 1 ? std::string(rank) + " " : std::string(rank);
    const auto value = valueFromCode(r + "P");
    return value ? rankByValue(*value) : Bytes();
}

Bytes spokenCard(int value, int suit) {
    const Bytes rank = rankByValue(value);
    // One pattern a suit, so that each language puts the rank where it goes.
    switch (rank.empty() ? -1 : suit) {
        case Paus:
            return fill(Shown::tr("%1 de paus"), {rank});
        case Ouros:
            return fill(Shown::tr("%1 de ouros"), {rank});
        case Copas:
            return fill(Shown::tr("%1 de copas"), {rank});
        case Espadas:
            return fill(Shown::tr("%1 de espadas"), {rank});
        default:
            return Shown::tr("carta");
    }
}

AccessInfo tableAccessInfo(const TableView& v, const Control& c) {
    // With fixed manilhas the panel shows the zap and names the other three: all four are said
    // by the manilha's line, and no card is turned up.
    const bool fixed = v.ManilhaCaption.caption() == "MANILHAS";
    if (fixed && &c == &v.ViraCard) return {};
    // At four the partner's hand lies where the other player's lies at two: the seats first.
    if (v.four.shown())
        if (std::optional<AccessInfo> seat = fourSeatInfo(v, c)) return *seat;
    if (c.kind() == Kind::Card) return cardInfo(v, static_cast<const CardView&>(c));
    if (const Bytes b = buttonName(v, c); !b.empty())
        return named(c.allowToggle ? AccessRole::Toggle : AccessRole::Button, b);
    if (&c == &v.PMT) return named(AccessRole::Text, scoreLine(v));
    if (fixed && &c == &v.ManilhaRank) {
        std::array<Bytes, 4> cards;
        for (std::size_t i = 0; i < cards.size(); ++i) {
            const std::string_view code = rules::kFixedManilhas[i];
            cards[i] = spokenCard(valueFromCode(code).value_or(0), suitFromCode(code).value_or(-1));
        }
        return named(AccessRole::Text, fill(Shown::tr("Manilhas: %1, %2, %3, %4"),
                                            {cards[0], cards[1], cards[2], cards[3]}));
    }
    if (&c == &v.ManilhaRank) {
        const Bytes rank = spokenRank(c.caption());
        return rank.empty() ? AccessInfo{}
                            : named(AccessRole::Text, fill(Shown::tr("Manilha: %1"), {rank}));
    }
    if (&c == &v.HandWorth) {
        int worth = 0;
        for (char ch : c.caption())
            if (std::isdigit(static_cast<unsigned char>(ch))) worth = worth * 10 + (ch - '0');
        return worth ? named(AccessRole::Text, fill(Shown::tr("Vale %1"), {number(worth)}))
                     : AccessInfo{};
    }
    if (&c == &v.Edit1)
        return named(AccessRole::Edit, Shown::tr("Conversa: escreva e tecle Enter"));
    if (&c == &v.Memo1)
        return named(AccessRole::Log, Shown::tr("Registro da partida e da conversa"));
    if (&c == &v.Display) return named(AccessRole::Status, plain(c.caption()));
    if (&c == &v.PAPEL) return named(AccessRole::Group, Shown::tr("Mesa"));
    if (&c == &v.Panel3) return named(AccessRole::Group, Shown::tr("Botões do jogo"_w));
    if (&c == &v.Wallpaper1) return named(AccessRole::Group, Shown::tr("Conversa"));
    if (&c == &v.Panel7) return named(AccessRole::Group, Shown::tr("Mensagens rápidas"_w));
    if (&c == &v.HandPanel) return named(AccessRole::Group, Shown::tr("Esta mão"_w));
    if (&c == &v.TricksPanel) return named(AccessRole::Group, Shown::tr("Jogadas desta mão"_w));
    if (&c == &v.Panel2 || &c == &v.Panel4) {
        // A player's panel by who sits there, and whether it is that player's turn (the ring).
        const rules::Side side = &c == &v.Panel2 ? rules::Side::Client : rules::Side::Server;
        const Control* ring = v.turnRing[side == rules::Side::Client ? 0 : 1][0];
        const Bytes who = isOwn(v, side) ? Bytes(Shown::tr("Você"_w)) : whoIs(v, side);
        return named(AccessRole::Group,
                     ring && ring->visible() ? fill(Shown::tr("%1, na vez"), {who}) : who);
    }
    // Said already by the score line, the manilha, the panels' names, or only decoration: the
    // second score, the manilha's caption and word, the lamps of the truco ladder, the row
    // numbers, the turn's ring, the product's lettering, the status line's strip (whose line
    // takes its place).
    for (const Control* copy :
         {static_cast<const Control*>(&v.PST), &v.ManilhaCaption, &v.ManilhaName, &v.ArtLabel1,
          &v.Label10, &v.Label11, &v.Label12, &v.Label13, &v.Label25, &v.Label26, &v.Label27,
          &v.Label28, &v.Panel1, &v.Panel5, &v.Panel6, &v.Shape1})
        if (copy == &c) return {};
    for (const Control* lamp : v.trucoLamps())
        if (lamp == &c) return {};
    for (std::size_t seat = 0; seat < 2; ++seat)
        for (const Control* strip : v.turnRing[seat])
            if (strip == &c) return {};
    return byKind(c);
}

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
    const rules::Side side = client ? rules::Side::Client : rules::Side::Server;
    if (!last) return named(AccessRole::Picture, playedBy(v, side, faceOf(card)));
    return named(AccessRole::Picture,
                 isOwn(v, side) ? fill(Shown::tr("Última jogada, sua carta: %1"_w), {faceOf(card)})
                                : fill(Shown::tr("Última jogada, carta de %1: %2"_w),
                                       {whoIs(v, side), faceOf(card)}));
}

namespace {

// Who said a call: the other player at two; at four the seat whose plate it is said at.
Bytes caller(const TableView& v, const TableNews& news) {
    if (!v.four.shown()) return whoIs(v, rules::opponentOf(v.ownSeat));
    const int x = news.at.left + news.at.width / 2, y = news.at.top + news.at.height / 2;
    for (Place p : kAllPlaces) {
        const SeatView& s = v.four.seat(p);
        if (!s.plate || !s.name) continue;
        const Control& plate = *s.plate;
        if (x >= plate.left() && x < plate.left() + plate.width() && y >= plate.top() &&
            y < plate.top() + plate.height())
            return plain(s.name->caption());
    }
    return whoIs(v, rules::opponentOf(v.ownSeat));
}

}  // namespace

Bytes spokenNews(const TableView& v, const TableNews& news) {
    switch (news.what) {
        case News::Call:
            return fill(Shown::tr("%1 diz: %2"), {caller(v, news), plain(news.text)});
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

Bytes spokenStatus(const Bytes& caption) {
    Bytes upper = plain(caption);
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    for (std::string_view said :
         {"SUA VEZ", "CORTE O BARALHO", "DESCONECTADO", "PARTIDA ENCERRADA"})
        if (upper.starts_with(said)) return plain(caption);
    return {};
}

}  // namespace quiranda::ui
