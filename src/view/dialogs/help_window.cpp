// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/dialogs/help_window.h"

#include <string>

#include "view/shown.h"

namespace quiranda::ui {

namespace {

// Builds a window that teaches the game with text and sample cards: the normal order as a row of
// ten cards, a turned-up card beside its manilha, and the full rules in a scrolling log. The
// constructor does all the work and binds no handlers, so the content is fixed once it returns.
// Small helpers give the headings, texts and panels a common look. Most controls are members, with
// each panel ahead of what lies on it, while the ten cards are made in a loop and owned by the
// form.
constexpr Rgb kTeal = rgb(0, 128, 128);
constexpr Rgb kNavy = rgb(0, 0, 128);

// The rules as the help has always shown them, line by line; a language breaks its own lines.
constexpr WText kRules = Shown::tr(
    "    O jogo de truco tem 3 \n"
    "rodadas ou jogadas e ganha \n"
    "quem alcançar 12 pontos. A \n"
    "cada jogada vence a carta \n"
    "maior, quem vencer duas \n"
    "jogadas ganha um ponto no \n"
    "placar geral.\n"
    "   Se acontecer de o adversário\n"
    "jogar um 2 e você também\n"
    "sendo que não é manilha a\n"
    "jogada esta empatada, se\n"
    "isso acontecer na primeira\n"
    "jogada vale a segunda, se\n"
    "isso acontecer na segunda ou \n"
    "na terceira vale a primeira, e \n"
    "se acontecer na primeira e na \n"
    "segunda vale a terceira, se isso \n"
    "acontecer nas tres na terceira \n"
    "quem teve o nipe maior \n"
    "ganha.\n"
    "\n"
    "  O TRUCO\n"
    "\n"
    "  Quando o jogo não esta \n"
    "trucado vale 1 ponto e você \n"
    "e o micro podem trucar, \n"
    "quando o primeiro ex o advrs. \n"
    "trucar você tem direito de \n"
    "aceitar ou não, se aceitar o \n"
    "jogo passa a valer 3 pontos, e \n"
    "você pode pedir 6, ele pode \n"
    "pedir 9 e você 12, mas se \n"
    "você não aceitar o truco ele \n"
    "ganha o valor do jogo atual. \n"
    "\n"
    "   Mão de Onze e Escuro\n"
    "\n"
    "    Quando alguem estiver \n"
    "com 11 pontos e o outro não \n"
    "ele tera mão de onze, quer \n"
    "dizer ele só jogara se quizer, \n"
    "se ele jogar e perder seu \n"
    "oponente ganhara 3 pontos \n"
    "cada vez, se ele não for, seu \n"
    "oponente ganhara 1 ponto.\n"
    "    Quando os dois tiverem 11 \n"
    "pontos então esta é a escura \n"
    "onde o jogador não pode ver \n"
    "as cartas é jogar na sorte.\n"
    "\n"
    "   Outras regras\n"
    "\n"
    "    Quem abre o jogo escolhe \n"
    "as regras.\n"
    "    Manilha velha: manilhas \n"
    "fixas, 4 de paus (zap), 7 de \n"
    "copas, ás de espadas e 7 de \n"
    "ouros, nessa ordem.\n"
    "    Baralho limpo: sem os 4, \n"
    "5, 6 e 7, com 24 cartas; se \n"
    "vira 3 a manilha é o 10.\n"
    "    Truco mineiro: manilhas \n"
    "fixas; a mão vale 2, o truco \n"
    "4, depois 6, 10 e 12, e quem \n"
    "não aceita dá o valor de \n"
    "antes do pedido. Com 10 \n"
    "pontos é a mão de dez: jogada \n"
    "vale 4, recusada dá 2 ao \n"
    "outro. Dez a dez é a mão de \n"
    "ferro, às cegas. Três jogadas \n"
    "empatadas: ninguém marca.\n"
    "\n"
    "   Aposto que você vai \n"
    "adorar..."_w);

// Leaves word wrap off, so a heading has to fit the width of its label on one line.
void heading(Control& c, std::string_view text) {
    c.setCaption(text);
    c.font = {"Bookman Old Style", 16, true, true};
    c.setFontColor(kNavy);
}

// For the explanations, which are single long strings without line breaks: without wordWrap they
// would run past the edge of their narrow labels.
void wrapped(Control& c, std::string_view text) {
    c.setCaption(text);
    c.font = {"Arial", 11, false, false};
    c.wordWrap = true;
}

// The caller picks the edge by content: raised for the panels that hold text, sunken for the
// frames that hold cards. Turning transparent off goes with the colour, since controls start out
// transparent.
void box(Control& c, Bevel bevel) {
    c.transparent = false;
    c.color = rgb(192, 192, 192);
    c.bevel = bevel;
}

}  // namespace

HelpWindow::HelpWindow()
    : Form("TForm4", Shown::tr("Como Jogar o TRUCO"), 600, 277),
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
    Title.setCaption(Shown::tr("SEQUENCIAS, JOGADAS, COMO SE JOGA ?"));
    Title.font = {"Arial", 21, true, true};
    Title.setFontColor(kTeal);
    Title.align = Align::Center;

    box(SequenceBox, Bevel::Raised);
    heading(SequenceHeading, Shown::tr("Sequencia Normal:"));
    wrapped(SequenceText,
            Shown::tr("    Essa é a sequência normal do jogo não importando o nipe, quer dizer que "
                      "sem contar com a manilha o 3 de paus é a maior carta do jogo."_w));

    // The normal order without manilhas, strongest first, overlapping like a fanned hand.
    box(SequenceFrame, Bevel::Sunken);
    // There is no 8 or 9 in this order. The loop bound below has to match the number of values
    // here.
    const int values[] = {3, 2, 1, 12, 11, 10, 7, 6, 5, 4};
    for (int i = 0; i < 10; ++i) {
        // The step of 16 leaves a strip that wide of each covered card. The last card starts at 4
        // + 16 * 9 = 148 and ends at 148 + 71 = 219, which keeps the same 4 pixel margin in the
        // 223 wide frame as on the left; a wider step or an eleventh card would not fit.
        auto& card =
            make<CardView>("Sequence" + std::to_string(i + 1), &SequenceFrame, 4 + 16 * i, 12);
        card.setValue(values[i]);
        // One suit for all ten, so that only the value changes along the row.
        card.setSuit(0);
        // A new card shows its back until told otherwise.
        card.setShow(ShowMode::Face);
        // A plain pointer to a card the form owns. It stays good while the form lives, because the
        // form stores its controls through unique_ptr and adding more does not move them.
        sequence[static_cast<std::size_t>(i)] = &card;
    }

    // The turned-up 3 makes the 4 the manilha.
    box(ManilhaFrame, Bevel::Sunken);
    // This card lies 15 pixels to the left of TurnedUp, so a strip of its back shows beside the
    // turned-up card. Its value and suit keep their defaults, as the face is not shown.
    TurnedBack.setShow(ShowMode::Back);
    TurnedUp.setValue(3);
    TurnedUp.setSuit(0);
    TurnedUp.setShow(ShowMode::Face);
    // The order wraps round: 3 is the strongest value in the row above, so the one after it is the
    // weakest, 4. A turned-up 5 would simply give 6.
    Manilha.setValue(4);
    Manilha.setSuit(0);
    Manilha.setShow(ShowMode::Face);

    box(ManilhaBox, Bevel::Raised);
    heading(ManilhaHeading, Shown::tr("Manilha:"));
    wrapped(ManilhaText,
            Shown::tr("       Para as manilhas uma carta acima da que vira usando a sequencia "
                      "normal é a manilha, ex se vira 3 a manilha é o 4, se vira 5 é o 6, as "
                      "manilhas seguem a sequencia dos nipes Paus, Copas, Espada e Ouro."_w));

    box(RulesBox, Bevel::Raised);
    heading(RulesHeading, Shown::tr("COMO SE JOGA:"));
    Rules.font = {"Times New Roman", 12, true, true};
    // The same grey as RulesBox, and no border of its own below, so that the log blends into the
    // panel and only the panel's edge is seen.
    Rules.transparent = false;
    Rules.color = rgb(192, 192, 192);
    Rules.scrollBar = true;
    Rules.border = false;
    // Has to stay ahead of the loop that adds the rules; after it, this call would take away their
    // first line.
    Rules.deleteFirstLine();
    // kRules is a compile-time constant, so the lines go in as written above, whatever the
    // language in use. This flag lets the window treat them as one text instead of translating
    // line by line.
    Rules.wholeText = true;
    // keptLines is left at 0, which keeps every line; a limit lower than the number of lines would
    // drop the opening of the rules first.
    for (const Bytes& line : linesOf(kRules)) Rules.addLine(line);

    // One label holds both halves, and the run of spaces inside the text is the gap between them.
    // The label is as wide as the form, so centring the text centres it in the window.
    Resolution.setCaption(
        Shown::tr("Tela Cheia 640 x 480           Janela 800 x 600 (Melhor Resolução)"_w));
    Resolution.font = {"Times New Roman", 11, false, false};
    Resolution.setFontColor(kTeal);
    Resolution.align = Align::Center;
}

}  // namespace quiranda::ui
