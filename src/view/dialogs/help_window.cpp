// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/dialogs/help_window.h"

#include <string>

namespace quiranda::ui {

namespace {

constexpr Rgb kTeal = rgb(0, 128, 128);
constexpr Rgb kNavy = rgb(0, 0, 128);

const std::string_view kRules[] = {
    "    O jogo de truco tem 3 ",
    "rodadas ou jogadas e ganha ",
    "quem alcançar 12 pontos. A "_w,
    "cada jogada vence a carta ",
    "maior, quem vencer duas ",
    "jogadas ganha um ponto no ",
    "placar geral.",
    "   Se acontecer de o adversário"_w,
    "jogar um 2 e você também"_w,
    "sendo que não é manilha a"_w,
    "jogada esta empatada, se",
    "isso acontecer na primeira",
    "jogada vale a segunda, se",
    "isso acontecer na segunda ou ",
    "na terceira vale a primeira, e ",
    "se acontecer na primeira e na ",
    "segunda vale a terceira, se isso ",
    "acontecer nas tres na terceira ",
    "quem teve o nipe maior ",
    "ganha.",
    "",
    "  O TRUCO",
    "",
    "  Quando o jogo não esta "_w,
    "trucado vale 1 ponto e você "_w,
    "e o micro podem trucar, ",
    "quando o primeiro ex o advrs. ",
    "trucar você tem direito de "_w,
    "aceitar ou não, se aceitar o "_w,
    "jogo passa a valer 3 pontos, e ",
    "você pode pedir 6, ele pode "_w,
    "pedir 9 e você 12, mas se "_w,
    "você não aceitar o truco ele "_w,
    "ganha o valor do jogo atual. ",
    "",
    "   Mão de Onze e Escuro"_w,
    "",
    "    Quando alguem estiver ",
    "com 11 pontos e o outro não "_w,
    "ele tera mão de onze, quer "_w,
    "dizer ele só jogara se quizer, "_w,
    "se ele jogar e perder seu ",
    "oponente ganhara 3 pontos ",
    "cada vez, se ele não for, seu "_w,
    "oponente ganhara 1 ponto.",
    "    Quando os dois tiverem 11 ",
    "pontos então esta é a escura "_w,
    "onde o jogador não pode ver "_w,
    "as cartas é jogar na sorte."_w,
    "",
    "   Aposto que você vai "_w,
    "adorar...",
};

void heading(Control& c, std::string_view text) {
    c.setCaption(text);
    c.font = {"Bookman Old Style", 16, true, true};
    c.setFontColor(kNavy);
}

void wrapped(Control& c, std::string_view text) {
    c.setCaption(text);
    c.font = {"Arial", 11, false, false};
    c.wordWrap = true;
}

void box(Control& c, Bevel bevel) {
    c.transparent = false;
    c.color = rgb(192, 192, 192);
    c.bevel = bevel;
}

}  // namespace

HelpWindow::HelpWindow()
    : Form("TForm4", "Como Jogar o TRUCO", 600, 277),
      Title(*this, Kind::Label, "Title", nullptr, 0, 3, 600, 26),
      SequenceBox(*this, Kind::Panel, "SequenceBox", nullptr, 4, 31, 172, 120),
      SequenceHeading(*this, Kind::Label, "SequenceHeading", &SequenceBox, 4, 4, 166, 20),
      SequenceText(*this, Kind::Label, "SequenceText", &SequenceBox, 6, 26, 162, 90),
      SequenceFrame(*this, Kind::Panel, "SequenceFrame", nullptr, 180, 31, 223, 120),
      ManilhaFrame(*this, Kind::Panel, "ManilhaFrame", nullptr, 4, 155, 157, 104),
      TurnedBack(*this, "TurnedBack", &ManilhaFrame, 4, 4),
      TurnedUp(*this, "TurnedUp", &ManilhaFrame, 19, 4),
      Manilha(*this, "Manilha", &ManilhaFrame, 82, 4),
      ManilhaBox(*this, Kind::Panel, "ManilhaBox", nullptr, 165, 155, 238, 104),
      ManilhaHeading(*this, Kind::Label, "ManilhaHeading", &ManilhaBox, 6, 3, 226, 20),
      ManilhaText(*this, Kind::Label, "ManilhaText", &ManilhaBox, 6, 22, 226, 80),
      RulesBox(*this, Kind::Panel, "RulesBox", nullptr, 407, 31, 189, 228),
      RulesHeading(*this, Kind::Label, "RulesHeading", &RulesBox, 6, 4, 177, 20),
      Rules(*this, "Rules", &RulesBox, 3, 26, 183, 199),
      Resolution(*this, Kind::Label, "Resolution", nullptr, 0, 261, 600, 15) {
    Title.setCaption("SEQUENCIAS, JOGADAS, COMO SE JOGA ?");
    Title.font = {"Arial", 21, true, true};
    Title.setFontColor(kTeal);
    Title.align = Align::Center;

    box(SequenceBox, Bevel::Raised);
    heading(SequenceHeading, "Sequencia Normal:");
    wrapped(SequenceText,
            "    Essa é a sequência normal do jogo não importando o nipe, quer dizer que sem "
            "contar com a manilha o 3 de paus é a maior carta do jogo."_w);

    // The normal order without manilhas, strongest first, overlapping like a fanned hand.
    box(SequenceFrame, Bevel::Sunken);
    const int values[] = {3, 2, 1, 12, 11, 10, 7, 6, 5, 4};
    for (int i = 0; i < 10; ++i) {
        auto& card =
            make<CardView>("Sequence" + std::to_string(i + 1), &SequenceFrame, 4 + 16 * i, 12);
        card.setValue(values[i]);
        card.setSuit(0);
        card.setShow(ShowMode::Face);
        sequence[static_cast<std::size_t>(i)] = &card;
    }

    // The turned-up 3 makes the 4 the manilha.
    box(ManilhaFrame, Bevel::Sunken);
    TurnedBack.setShow(ShowMode::Back);
    TurnedUp.setValue(3);
    TurnedUp.setSuit(0);
    TurnedUp.setShow(ShowMode::Face);
    Manilha.setValue(4);
    Manilha.setSuit(0);
    Manilha.setShow(ShowMode::Face);

    box(ManilhaBox, Bevel::Raised);
    heading(ManilhaHeading, "Manilha:");
    wrapped(ManilhaText,
            "       Para as manilhas uma carta acima da que vira usando a sequencia normal é a "
            "manilha, ex se vira 3 a manilha é o 4, se vira 5 é o 6, as manilhas seguem a "
            "sequencia dos nipes Paus, Copas, Espada e Ouro."_w);

    box(RulesBox, Bevel::Raised);
    heading(RulesHeading, "COMO SE JOGA:");
    Rules.font = {"Times New Roman", 12, true, true};
    Rules.transparent = false;
    Rules.color = rgb(192, 192, 192);
    Rules.scrollBar = true;
    Rules.border = false;
    Rules.deleteFirstLine();
    for (std::string_view line : kRules) Rules.addLine(line);

    Resolution.setCaption("Tela Cheia 640 x 480           Janela 800 x 600 (Melhor Resolução)"_w);
    Resolution.font = {"Times New Roman", 11, false, false};
    Resolution.setFontColor(kTeal);
    Resolution.align = Align::Center;
}

}  // namespace quiranda::ui
