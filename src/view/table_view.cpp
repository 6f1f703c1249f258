// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/table_view.h"

#include <stdexcept>
#include <string>

#include "version.h"
#include "view/shown.h"

namespace quiranda::ui {

namespace {

// A control of the window, at its design place.
struct At {
    int left, top, width, height;
};

void hide(std::initializer_list<Control*> cs) {
    for (Control* c : cs) c->setVisible(false);
}

// Sets the four font fields together. The colour is not among them: callers give it separately
// through setFontColor.
void setFont(Control& c, const char* family, int px, bool bold, bool italic) {
    c.font.family = family;
    c.font.pixelSize = px;
    c.font.bold = bold;
    c.font.italic = italic;
}

// The names change at 30: card 29 is "PlayingCard29" and card 30 is "Card30". Code that finds a
// deck card by name must follow the same split.
std::string deckCardName(int i) {
    return i <= 29 ? "PlayingCard" + std::to_string(i) : "Card" + std::to_string(i);
}

}  // namespace

// Makes the cards in order, so the card for position i ends at index i - 1 of cards_, which
// operator[] relies on. Each lies 8 units right of the one before: card 1 at 41, card 2 at 49,
// card 40 at 353.
DeckCards::DeckCards(Form& form, Control* parent) {
    for (int i = 1; i <= size(); ++i) {
        auto& card = form.make<CardView>(deckCardName(i), parent, 41 + 8 * (i - 1), 10);
        card.handCursor = true;
        cards_.push_back(&card);
    }
}

// Positions count from 1, as the deck's cards do. Position 0 or size() + 1 throws
// std::out_of_range instead of reading past the list.
CardView& DeckCards::operator[](int position) const {
    if (position < 1 || position > size()) throw std::out_of_range("deck position");
    return *cards_[position - 1];
}

// #name turns the member's own name into the control's name, so the two cannot drift apart. Texts
// such as menuBefore = "N2" refer to controls by these names, so renaming a member here means
// changing those texts too.
#define CTL(name, kind, parent, l, t, w, h) name(*this, kind, #name, parent, l, t, w, h)
#define CARD(name, parent, l, t) name(*this, #name, parent, l, t)

// Members are initialised in the order the class declares them, whatever the order of this list,
// so a new control needs its place in the class as well. Coordinates are relative to the parent:
// Display at 0, 0 lies at the top of Panel6, which itself starts at 387. The heights of PAPEL and
// Panel6, 387 and 27, add up to the form's 414. Menu items have no place of their own and pass
// zeros. The body then sets looks, captions and starting states, and makes the controls that come
// in numbered series.
TableView::TableView()
    : Form("TForm1", "QUIRANDA " QUIRANDA_VERSION, 638, 414),
      CTL(PAPEL, Kind::Panel, nullptr, 0, 0, 638, 387),
      deck(*this, &PAPEL),
      CARD(Sua2, &PAPEL, 283, 258),
      CARD(Sua3, &PAPEL, 370, 258),
      CARD(Minha3, &PAPEL, 366, 7),
      CARD(Minha2, &PAPEL, 279, 7),
      CARD(Minha1, &PAPEL, 194, 7),
      CARD(M1, &PAPEL, 232, 131),
      CARD(S1, &PAPEL, 336, 131),
      CARD(M2, &PAPEL, 232, 131),
      CARD(S2, &PAPEL, 336, 131),
      CARD(M3, &PAPEL, 232, 131),
      CARD(S3, &PAPEL, 336, 131),
      CTL(Shape1, Kind::Shape, &PAPEL, 113, 362, 71, 96),
      CARD(Cart, &PAPEL, 68, 10),
      CTL(Image38, Kind::Image, &PAPEL, 287, 161, 65, 65),
      CTL(Image39, Kind::Image, &PAPEL, 352, 192, 33, 33),
      CTL(Image40, Kind::Image, &PAPEL, 256, 192, 33, 33),
      CTL(Image41, Kind::Image, &PAPEL, 384, 192, 33, 33),
      CTL(Image42, Kind::Image, &PAPEL, 224, 192, 33, 33),
      CTL(Vitoria, Kind::Label, &PAPEL, 176, 224, 289, 113),
      CARD(Sua1, &PAPEL, 199, 258),
      CTL(Panel2, Kind::Panel, &PAPEL, 0, 186, 107, 201),
      CTL(Panel1, Kind::Panel, &Panel2, 2, 2, 19, 197),
      CTL(ADVImage, Kind::Image, &Panel2, 24, 4, 80, 85),
      CTL(Label2, Kind::Label, &Panel2, 22, 90, 84, 16),
      CTL(Label5, Kind::Label, &Panel2, 38, 107, 68, 14),
      CTL(Label6, Kind::Label, &Panel2, 38, 121, 68, 14),
      CTL(Label7, Kind::Label, &Panel2, 38, 135, 68, 14),
      CTL(Label8, Kind::Label, &Panel2, 38, 149, 68, 14),
      CTL(Label10, Kind::Label, &Panel2, 25, 107, 12, 14),
      CTL(Label11, Kind::Label, &Panel2, 25, 121, 12, 14),
      CTL(Label12, Kind::Label, &Panel2, 25, 135, 12, 14),
      CTL(Label13, Kind::Label, &Panel2, 25, 149, 12, 14),
      PMT(*this, "PMT", &Panel2, 28, 165, 74, 32),
      CTL(Panel4, Kind::Panel, &PAPEL, 533, 186, 107, 201),
      CTL(Panel5, Kind::Panel, &Panel4, 84, 2, 19, 197),
      CTL(Image25, Kind::Image, &Panel4, 2, 4, 80, 84),
      CTL(Label3, Kind::Label, &Panel4, 0, 90, 84, 16),
      CTL(Label15, Kind::Label, &Panel4, 14, 107, 68, 14),
      CTL(Label16, Kind::Label, &Panel4, 14, 121, 68, 14),
      CTL(Label17, Kind::Label, &Panel4, 14, 135, 68, 14),
      CTL(Label18, Kind::Label, &Panel4, 14, 149, 68, 14),
      CTL(Label25, Kind::Label, &Panel4, 2, 107, 12, 14),
      CTL(Label26, Kind::Label, &Panel4, 2, 121, 12, 14),
      CTL(Label27, Kind::Label, &Panel4, 2, 135, 12, 14),
      CTL(Label28, Kind::Label, &Panel4, 2, 149, 12, 14),
      PST(*this, "PST", &Panel4, 6, 165, 74, 32),
      CTL(TRUCOL, Kind::Label, &PAPEL, 112, 336, 48, 16),
      CTL(SEISL, Kind::Label, &PAPEL, 112, 320, 40, 16),
      CTL(NOVEL, Kind::Label, &PAPEL, 112, 303, 44, 16),
      CTL(DOZEL, Kind::Label, &PAPEL, 112, 287, 44, 16),
      CTL(trucol2, Kind::Label, &PAPEL, 483, 336, 48, 16),
      CTL(seisl2, Kind::Label, &PAPEL, 498, 320, 40, 16),
      CTL(novel2, Kind::Label, &PAPEL, 494, 304, 44, 16),
      CTL(dozel2, Kind::Label, &PAPEL, 495, 288, 44, 16),
      CTL(Panel3, Kind::Panel, &PAPEL, 107, 357, 426, 30),
      CTL(Novob, Kind::ToolButton, &Panel3, 2, 2, 28, 26),
      CTL(TrucoButton, Kind::ToolButton, &Panel3, 32, 2, 71, 26),
      CTL(EscondeB, Kind::ToolButton, &Panel3, 105, 2, 57, 26),
      CTL(CorreButton, Kind::ToolButton, &Panel3, 164, 2, 56, 26),
      CTL(Listen, Kind::ToolButton, &Panel3, 226, 2, 40, 26),
      CTL(Connect, Kind::ToolButton, &Panel3, 266, 2, 40, 26),
      CTL(CloseB, Kind::ToolButton, &Panel3, 306, 2, 40, 26),
      CTL(ToolbarButton972, Kind::ToolButton, &Panel3, 350, 2, 37, 26),
      CTL(ToolbarButton971, Kind::ToolButton, &Panel3, 387, 2, 37, 26),
      CTL(Wallpaper1, Kind::Panel, &PAPEL, 448, 0, 191, 169),
      Edit1(*this, "Edit1", &Wallpaper1, 1, 1, 189, 22),
      Memo1(*this, "Memo1", &Wallpaper1, 1, 24, 189, 123),
      CTL(Panel7, Kind::Panel, &Wallpaper1, 1, 148, 189, 20),
      CTL(ToolbarButton974, Kind::ToolButton, &Panel7, 1, 1, 64, 18),
      CTL(mb1, Kind::ToolButton, &Panel7, 67, 1, 20, 18),
      CTL(mb2, Kind::ToolButton, &Panel7, 91, 1, 20, 18),
      CTL(mb3, Kind::ToolButton, &Panel7, 115, 1, 20, 18),
      CTL(mb4, Kind::ToolButton, &Panel7, 139, 1, 20, 18),
      CTL(mb5, Kind::ToolButton, &Panel7, 163, 1, 20, 18),
      CTL(Panel6, Kind::Panel, nullptr, 0, 387, 638, 27),
      CTL(Display, Kind::Label, &Panel6, 0, 0, 638, 27),
      CTL(Label4, Kind::Label, &PAPEL, 2, 167, 150, 14),
      CTL(Label9, Kind::Label, &PAPEL, 2, 143, 73, 25),
      CTL(ArtLabel1, Kind::Label, &PAPEL, 537, 165, 100, 20),
      CTL(IM0, Kind::Image, &PAPEL, 64, 40, 25, 25),
      CTL(IM1, Kind::Image, &PAPEL, 88, 40, 25, 25),
      CTL(IM2, Kind::Image, &PAPEL, 112, 40, 25, 25),
      CTL(IM3, Kind::Image, &PAPEL, 136, 40, 25, 25),
      CTL(Im4, Kind::Image, &PAPEL, 160, 40, 25, 25),
      CTL(IM5, Kind::Image, &PAPEL, 184, 40, 25, 25),
      CTL(Jogo1, Kind::MenuItem, nullptr, 0, 0, 0, 0),
      CTL(Novo1, Kind::MenuItem, &Jogo1, 0, 0, 0, 0),
      CTL(N2, Kind::MenuItem, &Jogo1, 0, 0, 0, 0),
      CTL(Sair1, Kind::MenuItem, &Jogo1, 0, 0, 0, 0),
      CTL(Conexo1, Kind::MenuItem, nullptr, 0, 0, 0, 0),
      CTL(Servidor, Kind::MenuItem, &Conexo1, 0, 0, 0, 0),
      CTL(Cliente, Kind::MenuItem, &Conexo1, 0, 0, 0, 0),
      CTL(AbrirSala, Kind::MenuItem, &Conexo1, 0, 0, 0, 0),
      CTL(EntrarSala, Kind::MenuItem, &Conexo1, 0, 0, 0, 0),
      CTL(JogoRapido, Kind::MenuItem, &Conexo1, 0, 0, 0, 0),
      CTL(Desconectar, Kind::MenuItem, &Conexo1, 0, 0, 0, 0),
      CTL(Opes1, Kind::MenuItem, nullptr, 0, 0, 0, 0),
      CTL(Zoom1, Kind::MenuItem, nullptr, 0, 0, 0, 0),
      CTL(ZoomIn, Kind::MenuItem, &Zoom1, 0, 0, 0, 0),
      CTL(ZoomOut, Kind::MenuItem, &Zoom1, 0, 0, 0, 0),
      CTL(ZoomNormal, Kind::MenuItem, &Zoom1, 0, 0, 0, 0),
      CTL(N3, Kind::MenuItem, &Zoom1, 0, 0, 0, 0),
      CTL(Ajuda1, Kind::MenuItem, nullptr, 0, 0, 0, 0),
      CTL(ComoseJoga1, Kind::MenuItem, &Ajuda1, 0, 0, 0, 0),
      CTL(N1, Kind::MenuItem, &Ajuda1, 0, 0, 0, 0),
      CTL(Sobre1, Kind::MenuItem, &Ajuda1, 0, 0, 0, 0),
      Placar(*this, "Placar", 1),
      Luzes(*this, "Luzes", 50),
      PiscaLuz(*this, "PiscaLuz", 60),
      Em(*this, "Em", 15),
      VersionWait(*this, "VersionWait", 10000),
      CTL(HandPanel, Kind::Panel, &PAPEL, 110, 188, 84, 96),
      CTL(ManilhaCaption, Kind::Label, &HandPanel, 0, 3, 84, 13),
      CARD(ViraCard, &HandPanel, 5, 17),
      CTL(ManilhaRank, Kind::Label, &HandPanel, 40, 18, 42, 20),
      CTL(ManilhaName, Kind::Label, &HandPanel, 40, 40, 42, 14),
      CTL(HandWorth, Kind::Label, &HandPanel, 0, 64, 84, 14),
      CTL(TricksButton, Kind::ToolButton, &HandPanel, 4, 79, 76, 15),
      CTL(TrickMark, Kind::Label, &PAPEL, 215, 229, 104, 16),
      CTL(TricksPanel, Kind::Panel, &PAPEL, 190, 112, 252, 86),
      CTL(Som1, Kind::MenuItem, &Jogo1, 0, 0, 0, 0),
      CTL(Animacoes1, Kind::MenuItem, &Jogo1, 0, 0, 0, 0),
      CTL(Computador, Kind::ToolButton, &Panel6, 446, 2, 190, 23),
      CTL(Computador1, Kind::MenuItem, &Conexo1, 0, 0, 0, 0),
      Volta(*this, "Volta", 1000),
      CTL(Praticar1, Kind::MenuItem, nullptr, 0, 0, 0, 0),
      CTL(Idioma1, Kind::MenuItem, &Jogo1, 0, 0, 0, 0) {
    Placar.eventDriven = true;
    Luzes.decorative = PiscaLuz.decorative = true;
    PAPEL.transparent = false;
    PAPEL.color = rgb(0, 0, 0);
    PAPEL.setPicture({Picture::Kind::Background, 1});

    // Position 0 would throw, so this loop runs from 1 up to and including size().
    for (int i = 1; i <= DeckCards::size(); ++i) deck[i].setShow(ShowMode::Back);
    for (CardView* c : {&Sua1, &Sua2, &Sua3}) {
        c->setShow(ShowMode::Face);
        c->handCursor = true;
    }
    for (CardView* c : playedCards()) c->setShow(ShowMode::Face);
    // The hands, the played cards and Cart start out of sight until a hand needs them. The deck's
    // own cards are not in this list and keep the visibility they were made with.
    hide({&Sua1, &Sua2, &Sua3, &Minha1, &Minha2, &Minha3, &M1, &M2, &M3, &S1, &S2, &S3, &Cart});

    Image38.setPicture({Picture::Kind::Trophy, 0});
    for (Control* c : {&Image39, &Image40, &Image41, &Image42})
        c->setPicture({Picture::Kind::Cup, 0});
    Vitoria.setCaption(Shown::tr("Vitoria"));
    setFont(Vitoria, "Times New Roman", 32, true, true);
    Vitoria.align = Align::Center;
    Vitoria.setFontColor(rgb(255, 215, 0));
    Vitoria.effect = Effect::Gold;
    Vitoria.wordWrap = true;
    hide({&Image38, &Image39, &Image40, &Image41, &Image42, &Vitoria});
    Shape1.bevel = Bevel::Frame;

    // Score panels.
    const std::vector<Bytes> photoHint =
        linesOf(Shown::tr("Se você estiver conectado e esse é seu \n"
                          "jogador então de dois cliques se você deseja \n"
                          "trocar a FOTO ou o NOME."_w));
    // The two score panels mirror each other: Panel2 at the left edge of the table and Panel4 at
    // the right. Whatever is set on a control of one is set on its counterpart too, so a change of
    // look belongs in these shared loops.
    for (Control* p : {&Panel2, &Panel4}) {
        p->transparent = false;
        p->color = rgb(0, 0, 64);
        p->bevel = Bevel::Raised;
    }
    // The tally columns run along the outer edges of the score panels: Panel1 starts 2 units into
    // Panel2, and Panel5 ends at 84 + 19 = 103 of Panel4's 107.
    for (Control* p : {&Panel1, &Panel5}) {
        p->transparent = false;
        p->color = rgb(0, 0, 0);
        p->bevel = Bevel::Sunken;
    }
    ADVImage.stretch = true;
    Image25.stretch = true;
    ADVImage.setPicture({Picture::Kind::Photo, 1});
    Image25.setPicture({Picture::Kind::Photo, 2});
    // Photo and name share one hint on both sides, since its text speaks of changing either of
    // them.
    for (Control* c : {&ADVImage, &Image25, &Label2, &Label3}) c->hint = photoHint;
    for (Control* c : {&Label2, &Label3}) {
        setFont(*c, "Arial", 11, true, false);
        c->align = Align::Center;
        // Light shades of the design's blue, maroon and purple: the pure colours all but vanish
        // on the navy panels (under 2:1).
        c->setFontColor(rgb(110, 170, 255));
        c->effect = Effect::Embossed;
    }
    // These six stand beside the rows captioned 1, 2 and 3: Label5, for example, has the same top,
    // 107, as Label10. The row captioned "=" has Label8 and Label18, coloured separately below to
    // set it apart.
    for (Control* c : {&Label5, &Label6, &Label7, &Label15, &Label16, &Label17}) {
        setFont(*c, "Arial", 11, true, false);
        c->align = Align::Center;
        c->setFontColor(rgb(255, 130, 110));
    }
    for (Control* c : {&Label8, &Label18}) {
        setFont(*c, "Arial", 11, true, false);
        c->align = Align::Center;
        c->setFontColor(rgb(230, 150, 255));
    }
    // The three arrays run in step, top row first: index 0 is the row at 107 and index 3 the one
    // at 149. Adding a row means extending all three and the loop's bound.
    const char* rows[] = {"1", "2", "3", "="};
    Control* left[] = {&Label10, &Label11, &Label12, &Label13};
    Control* right[] = {&Label25, &Label26, &Label27, &Label28};
    for (int i = 0; i < 4; ++i) {
        left[i]->setCaption(rows[i]);
        right[i]->setCaption(rows[i]);
        setFont(*left[i], "Arial", 11, true, false);
        setFont(*right[i], "Arial", 11, true, false);
        left[i]->setFontColor(rgb(255, 255, 255));
        right[i]->setFontColor(rgb(255, 255, 255));
    }
    for (LcdView* l : {&PMT, &PST}) {
        l->setText(" 0 0");
        l->setLitColor(kLcdLit);
        l->color = kLcdBackground;
        l->transparent = false;
    }
    // Twelve tally lights per column, 16 pixels apart, point 1 at the bottom.
    for (int n = 1; n <= 12; ++n) {
        // The column is filled upwards: point 1 has top 178, point 2 has 162 and point 12 has 2. A
        // 17-pixel picture every 16 pixels makes neighbours overlap by one.
        const int top = 178 - 16 * (n - 1);
        // The picture changes every four points: 1 to 4 use lamp 0, 5 to 8 lamp 2, and 9 to 12
        // lamp 4.
        const int lamp = n <= 4 ? 0 : n <= 8 ? 2 : 4;
        // tally_ owns the lights through unique_ptr, so the references and the pointers kept below
        // stay valid when the vector grows: growth moves the owning pointers, not the controls.
        // The right column takes the names Image1 to Image12 and the left one Image13 to Image24,
        // so point 3 is Image3 on the right and Image15 on the left.
        auto& right = *tally_.emplace_back(std::make_unique<Control>(
            *this, Kind::Image, "Image" + std::to_string(n), &Panel5, 1, top, 17, 17));
        auto& left = *tally_.emplace_back(std::make_unique<Control>(
            *this, Kind::Image, "Image" + std::to_string(12 + n), &Panel1, 1, top, 17, 17));
        right.setPicture({Picture::Kind::Lamp, lamp});
        left.setPicture({Picture::Kind::Lamp, lamp});
        // Both arrays are indexed by the point itself, from 1 to 12, not from 0; slot 0 is not
        // filled here. The server's points are the right column and the client's the left.
        serverTally[n] = &right;
        clientTally[n] = &left;
    }

    // The four calls appear once on each side of the table, left side first, in the same order
    // trucoLamps() returns them. All eight start in the dim colour.
    const std::pair<Control*, WText> lamps[] = {
        {&TRUCOL, Shown::tr("TRUCO")}, {&SEISL, Shown::tr("SEIS")},    {&NOVEL, Shown::tr("NOVE")},
        {&DOZEL, Shown::tr("DOZE")},   {&trucol2, Shown::tr("TRUCO")}, {&seisl2, Shown::tr("SEIS")},
        {&novel2, Shown::tr("NOVE")},  {&dozel2, Shown::tr("DOZE")}};
    for (auto [c, text] : lamps) {
        c->setCaption(text);
        setFont(*c, "Arial", 13, true, false);
        c->setFontColor(kLampDim);
        // Rimmed, as they lie on the table's picture, light wood and marble too.
        c->effect = Effect::Embossed;
    }

    // Toolbar.
    Panel3.transparent = false;
    Panel3.color = rgb(192, 192, 192);
    Panel3.bevel = Bevel::Sunken;
    Novob.setCaption(Shown::tr("&Novo Jogo"));
    Novob.hint =
        linesOf(Shown::tr("Novo Jogo, estabelece um Novo Jogo, sem \n"
                          "que você precise desconectar "_w));
    // The tool pictures are numbered 0 to 8 in the order the buttons lie along the panel, from
    // Novob at the left to ToolbarButton971 at the right.
    Novob.setPicture({Picture::Kind::Tool, 0});
    Novob.captionShown = false;
    TrucoButton.setCaption(Shown::tr("&Truco"));
    setFont(TrucoButton, "Times New Roman", 16, true, false);
    TrucoButton.setFontColor(rgb(255, 255, 0));
    TrucoButton.hint = {Shown::tr("Pede Truco,  Seis, Nove ou Doze ")};
    TrucoButton.setPicture({Picture::Kind::Tool, 1});
    EscondeB.hint =
        linesOf(Shown::tr("Esconde carta, após clicar o botão desse e \n"
                          "você clica na carta que deseja Esconder"_w));
    // A toggle stays down after the press, until the card to hide is clicked.
    // pressablePlayControls() leaves the button out while it is down, as pressing it again would
    // not move the game on.
    EscondeB.allowToggle = true;
    EscondeB.setPicture({Picture::Kind::Tool, 2});
    CorreButton.setCaption(Shown::tr("Co&rre"));
    CorreButton.hint = {Shown::tr("Corre da jogada atual")};
    CorreButton.setPicture({Picture::Kind::Tool, 3});
    CorreButton.captionShown = false;
    Listen.hint =
        linesOf(Shown::tr("Abre o Servidor que ficara a espera de um \nprocesso Cliente"));
    Listen.setPicture({Picture::Kind::Tool, 4});
    Connect.hint = linesOf(
        Shown::tr("Conecta com o processo Servidor esta \nconexão é dada por IP ou Host"_w));
    Connect.setPicture({Picture::Kind::Tool, 5});
    CloseB.hint =
        linesOf(Shown::tr("Desconecta atual conexão, independente \nCliente e Servidor"_w));
    CloseB.setPicture({Picture::Kind::Tool, 6});
    ToolbarButton972.hint =
        linesOf(Shown::tr("Opções, configuração de carta, fundo, tempo \nde espera"_w));
    ToolbarButton972.setPicture({Picture::Kind::Tool, 7});
    ToolbarButton971.hint = {Shown::tr("Sair do QUIRANDA")};
    ToolbarButton971.setPicture({Picture::Kind::Tool, 8});
    // These need a connection or a game under way, so they start disabled. Listen and Connect are
    // not in the list: they are the way to get a connection.
    for (Control* c : {&Novob, &TrucoButton, &EscondeB, &CorreButton, &CloseB})
        c->setEnabled(false);

    // Chat panel.
    Wallpaper1.transparent = false;
    Wallpaper1.color = rgb(192, 192, 192);
    Wallpaper1.bevel = Bevel::Raised;
    Panel7.transparent = false;
    Panel7.color = rgb(192, 192, 192);
    Panel7.bevel = Bevel::Sunken;
    Memo1.scrollBar = true;
    // The chat trims the log as it writes, but the calls, the quick messages and the connection
    // lines add to it untrimmed: over a long evening it would keep every call of every match.
    // A player scrolls back over a few matches at most.
    Memo1.keptLines = kLogKeptLines;
    // The window starts with the chat line active. keyPressed() tests for exactly this control:
    // while it is active, keys other than Escape go to the text, and a typed "T" does not call
    // truco.
    setActiveControl(&Edit1);
    setFont(Memo1, "Times New Roman", 13, true, true);
    Memo1.transparent = false;
    Memo1.color = rgb(255, 255, 255);
    Edit1.transparent = false;
    Edit1.color = rgb(255, 255, 255);
    ToolbarButton974.setCaption(Shown::tr("Mensagens"));
    ToolbarButton974.hint =
        linesOf(Shown::tr("Altera as mensagens que serão exibidas a \n"
                          "você quando o adversário trucar e altera \n"
                          "também as mensagens padrões que aparecem \n"
                          "do chat."_w));
    const char* digits[] = {"1", "2", "3", "4", "5"};
    // quickButton() counts from 1 while digits counts from 0, hence the n - 1. The buttons stay
    // disabled until something enables them.
    for (int n = 1; n <= 5; ++n) {
        quickButton(n).setCaption(digits[n - 1]);
        quickButton(n).setEnabled(false);
    }

    // Status strip and labels.
    Panel6.transparent = false;
    Panel6.color = rgb(0, 0, 0);
    Display.transparent = false;
    Display.color = rgb(0, 0, 111);
    setFont(Display, "Arial", 21, true, false);
    Display.align = Align::Center;
    Display.setCaption("Display");
    Display.effect = Effect::Outlined;
    Label4.setCaption(Shown::tr("HOST:"));
    setFont(Label4, "Arial", 11, true, false);
    Label4.setFontColor(rgb(255, 255, 0));
    Label4.effect = Effect::Embossed;
    Label9.setCaption(Shown::tr("Local"));
    setFont(Label9, "Times New Roman", 16, true, false);
    Label9.setFontColor(rgb(0, 0, 128));
    Label9.effect = Effect::Embossed;
    ArtLabel1.setCaption("QUIRANDA");
    ArtLabel1.effect = Effect::Gradient;
    setFont(ArtLabel1, "Times New Roman", 19, true, true);
    ArtLabel1.align = Align::Center;

    // Runs after the controls it styles have been constructed as members, and adds those for the
    // three tricks.
    buildHandControls();

    Control* lampImages[] = {&IM0, &IM1, &IM2, &IM3, &Im4, &IM5};
    // The index serves as both the picture's number and the position lampImage() takes, so the
    // order of lampImages must match the array there. They start hidden.
    for (int i = 0; i < 6; ++i) {
        lampImages[i]->setPicture({Picture::Kind::Lamp, i});
        lampImages[i]->setVisible(false);
    }

    // Main menu.
    Jogo1.setCaption(Shown::tr("&Jogo"));
    Novo1.setCaption(Shown::tr("Novo"));
    Novo1.setEnabled(false);
    Novo1.shortcut = "F2";
    N2.setCaption("-");
    Sair1.setCaption(Shown::tr("Sair"));
    Sair1.shortcut = "Alt+F4";
    Conexo1.setCaption(Shown::tr("&Conexão"_w));
    Servidor.setCaption(Shown::tr("&Servidor"));
    Cliente.setCaption(Shown::tr("&Cliente"));
    AbrirSala.setCaption(Shown::tr("&Abrir sala na internet"));
    EntrarSala.setCaption(Shown::tr("&Entrar numa sala"));
    JogoRapido.setCaption(Shown::tr("Jogo &rápido"_w));
    Desconectar.setCaption(Shown::tr("&Desconectar"));
    Opes1.setCaption(Shown::tr("&Opções"_w));
    Zoom1.setCaption(Shown::tr("&Zoom"));
    ZoomIn.setCaption(Shown::tr("Ampliar"));
    ZoomIn.shortcut = "Ctrl++";
    ZoomOut.setCaption(Shown::tr("Reduzir"));
    ZoomOut.shortcut = "Ctrl+-";
    ZoomNormal.setCaption(Shown::tr("Tamanho normal"));
    ZoomNormal.shortcut = "Ctrl+0";
    N3.setCaption("-");
    // One item per step, named after its percentage, such as "Zoom100". zoomItems uses the same
    // index as kZoomSteps, so an item's place in one gives its step in the other.
    for (std::size_t i = 0; i < kZoomSteps.size(); ++i) {
        const std::string percent = std::to_string(kZoomSteps[i]);
        Control& item = make<Control>(Kind::MenuItem, "Zoom" + percent, &Zoom1, 0, 0, 0, 0);
        item.setCaption(percent + "%");
        item.allowToggle = true;
        item.checkable = true;  // the zoom shown is marked, one of the steps
        item.choiceGroup = 1;
        // 100 is the starting zoom, so that step alone starts marked; it has to be among
        // kZoomSteps for any item to be marked.
        item.setDown(kZoomSteps[i] == 100);
        zoomItems[i] = &item;
    }
    Ajuda1.setCaption(Shown::tr("&Ajuda"));
    ComoseJoga1.setCaption(Shown::tr("Info e Como se Joga..."));
    N1.setCaption("-");
    Sobre1.setCaption(Shown::tr("Sobre..."));
    Som1.setCaption(Shown::tr("So&m"));
    Animacoes1.setCaption(Shown::tr("&Animações"_w));
    // Both settings start on. They belong to no choice group, so turning one off leaves the other
    // alone. menuBefore names N2 as their place in the menu, since they are made after Sair1 and
    // would otherwise follow it.
    for (Control* toggle : {&Som1, &Animacoes1}) {
        toggle->checkable = true;
        toggle->menuBefore = "N2";
        toggle->setDown(true);
    }

    Computador.setCaption(Shown::tr("Continuar contra o computador"));
    setFont(Computador, "Arial", 10, true, false);
    // The button shares Panel6 with the status line and covers its right end, from 446 to 636.
    // Showing it therefore goes together with layout::statusLineBesideComputer(), which narrows
    // Display to make room. The menu item has a place of its own, so it is disabled but not
    // hidden.
    Computador.setVisible(false);
    Computador.setEnabled(false);
    Computador1.setCaption(Shown::tr("Continuar contra o &computador"));
    Computador1.setEnabled(false);

    Praticar1.setCaption(Shown::tr("&Praticar"));
    Praticar1.menuBefore = "Opes1";
    const std::array<WText, 3> kLevelNames = {Shown::tr("Fácil"_w), Shown::tr("Médio"_w),
                                              Shown::tr("Difícil"_w)};
    // The level's number is in the item's name, "Nivel0" to "Nivel2", and is its index in
    // levelItems. Level 2, "Difícil", starts marked.
    for (std::size_t level = 0; level < kLevelNames.size(); ++level) {
        Control& item =
            make<Control>(Kind::MenuItem, "Nivel" + std::to_string(level), &Praticar1, 0, 0, 0, 0);
        item.setCaption(kLevelNames[level]);
        item.checkable = true;
        item.setDown(level == 2);
        levelItems[level] = &item;
    }

    Idioma1.setCaption(Shown::tr("&Idioma"));
    Idioma1.menuBefore = "N2";
    // languageItems follows the order of kLanguages, which chosenLanguage() needs to turn a marked
    // item back into its code. The code also ends the item's name, as in "Idiomaen". Group 2 keeps
    // this choice apart from the zoom's group 1.
    for (std::size_t i = 0; i < std::size(kLanguages); ++i) {
        Control& item = make<Control>(Kind::MenuItem, "Idioma" + std::string(kLanguages[i].code),
                                      &Idioma1, 0, 0, 0, 0);
        item.setCaption(kLanguages[i].name);
        item.checkable = true;
        item.choiceGroup = 2;
        // Marks the game's own language at the start, so chosenLanguage() answers "pt_BR" until
        // another item is chosen.
        item.setDown(kLanguages[i].code == kSourceLanguage);
        languageItems[i] = &item;
    }
    // Comes last because build() puts its controls at the end of the view's list: those for four
    // then follow the controls made above, whose order stays as it was. The rest of the view is
    // also ready by the time it receives it.
    four.build(*this);
}

// The menu marks are the state: no separate field holds the choice. The first marked item wins,
// and with none marked the answer is the game's own language. The text returned belongs to the
// constant table, so it outlives the call.
std::string_view TableView::chosenLanguage() const {
    for (std::size_t i = 0; i < std::size(kLanguages); ++i)
        if (languageItems[i]->down()) return kLanguages[i].code;
    return kSourceLanguage;
}

#undef CTL
#undef CARD

// Dresses the manilha plate, the trick mark and the panel of tricks, then makes one column of
// controls per trick and hides the lot. It reads members the constructor has already initialised,
// and its make() calls add controls each time, so it must run once per view.
void TableView::buildHandControls() {
    // Navy plates with white and yellow lettering, as the score panels: legible on every one of
    // the table's backgrounds.
    constexpr Rgb kPlate = rgb(0, 0, 64);
    constexpr Rgb kWhite = rgb(255, 255, 255);
    constexpr Rgb kYellow = rgb(255, 255, 0);
    for (Control* p : {&HandPanel, &TricksPanel}) {
        p->transparent = false;
        p->color = kPlate;
        p->bevel = Bevel::Raised;
    }
    // Gives a label its text and its look in one call. Labels whose text changes with the hand are
    // passed an empty text here, so later code has just the caption to set.
    auto caption = [](Control& c, std::string_view text, int px, Rgb colour) {
        c.setCaption(text);
        setFont(c, "Arial", px, true, false);
        c.align = Align::Center;
        c.setFontColor(colour);
    };
    caption(ManilhaCaption, Shown::tr("MANILHA"), 10, kWhite);
    caption(ManilhaRank, "", 16, kYellow);
    caption(ManilhaName, "", 10, kWhite);
    caption(HandWorth, "", 11, kWhite);
    // CARD takes a place but no size, so the small size is set here. The card ends at 5 + 33 = 38,
    // just short of the rank and the name, which start at 40.
    ViraCard.setBounds(5, 17, 33, 45);
    ViraCard.setShow(ShowMode::Face);
    TricksButton.setCaption(Shown::tr("Jogadas"));
    TricksButton.hint = {Shown::tr("Mostra as cartas de cada jogada desta mão e quem levou"_w)};
    setFont(TricksButton, "Arial", 10, true, false);
    TricksButton.allowToggle = true;

    caption(TrickMark, "", 11, kYellow);
    // This label lies directly on the table's picture, not on a plate like the others, so it needs
    // an opaque background of its own to stay legible.
    TrickMark.transparent = false;
    TrickMark.color = kPlate;

    for (int t = 0; t < 3; ++t) {
        // Three columns 80 wide with gaps of 2: they start at 4, 86 and 168, and the last ends at
        // 248, leaving a margin of 4 in the panel's 252.
        const int x = 4 + 82 * t;
        const std::string n = std::to_string(t + 1);
        auto& title = make<Control>(Kind::Label, "TrickTitle" + n, &TricksPanel, x, 3, 80, 13);
        caption(title, "", 10, kWhite);
        // Replaces the empty text given above, for instance with "1ª JOGADA". The number is filled
        // in after translation, so each language can place it where it belongs.
        title.setCaption(fill(Shown::tr("%1ª JOGADA"_w), {n}));
        // The pair is centred in its column: the client's card covers x + 6 to x + 39 and the
        // server's x + 41 to x + 74, leaving 6 units on either side of the 80.
        auto& client = make<CardView>("TrickClient" + n, &TricksPanel, x + 6, 18);
        auto& server = make<CardView>("TrickServer" + n, &TricksPanel, x + 41, 18);
        for (CardView* c : {&client, &server}) c->setBounds(c->left(), 18, 33, 45);
        auto& winner = make<Control>(Kind::Label, "TrickWinner" + n, &TricksPanel, x, 66, 80, 14);
        caption(winner, "", 10, kYellow);
        // The arrays count tricks from 0 although the names count from 1: trickTitle[0] is
        // "TrickTitle1".
        trickTitle[static_cast<std::size_t>(t)] = &title;
        trickWinner[static_cast<std::size_t>(t)] = &winner;
        trickClientCard[static_cast<std::size_t>(t)] = &client;
        trickServerCard[static_cast<std::size_t>(t)] = &server;
    }
    hide({&HandPanel, &TrickMark, &TricksPanel});
    buildTurnMarks();
}

// n is the digit on the button, 1 to 5; anything else throws std::out_of_range before the array is
// read.
Control& TableView::quickButton(int n) {
    Control* b[] = {&mb1, &mb2, &mb3, &mb4, &mb5};
    if (n < 1 || n > 5) throw std::out_of_range("quick message button");
    return *b[n - 1];
}

// The const_cast lets a const view hand out controls that callers can change, as the other lists
// below do. The left side's four come first, so index i and index i + 4 are the same call on the
// two sides: 1 and 5 are both "SEIS".
std::array<Control*, 8> TableView::trucoLamps() const {
    auto* self = const_cast<TableView*>(this);
    return {&self->TRUCOL,  &self->SEISL,  &self->NOVEL,  &self->DOZEL,
            &self->trucol2, &self->seisl2, &self->novel2, &self->dozel2};
}

// The order is part of the keyboard's meaning: keyPressed() takes key - '1' as the index, so '1'
// plays Sua1 and '3' plays Sua3.
std::array<CardView*, 3> TableView::ownHand() const {
    auto* self = const_cast<TableView*>(this);
    return {&self->Sua1, &self->Sua2, &self->Sua3};
}

std::array<CardView*, 3> TableView::opponentHand() const {
    auto* self = const_cast<TableView*>(this);
    return {&self->Minha1, &self->Minha2, &self->Minha3};
}

// The opponent's cards are at 0 to 2 and the player's own at 3 to 5, each in the order of
// opponentHand() and ownHand().
std::array<CardView*, 6> TableView::bothHands() const {
    auto* self = const_cast<TableView*>(this);
    return {&self->Minha1, &self->Minha2, &self->Minha3, &self->Sua1, &self->Sua2, &self->Sua3};
}

// The three cards at left 232 come first, then the three at 336, so index t and index t + 3 belong
// to the same number.
std::array<CardView*, 6> TableView::playedCards() const {
    auto* self = const_cast<TableView*>(this);
    return {&self->M1, &self->M2, &self->M3, &self->S1, &self->S2, &self->S3};
}

// The trophy comes first, then the cups in the order of their names, which is not their order
// across the table: their lefts are 352, 256, 384 and 224.
std::array<Control*, 5> TableView::victoryPictures() const {
    auto* self = const_cast<TableView*>(this);
    return {&self->Image38, &self->Image39, &self->Image40, &self->Image41, &self->Image42};
}

// Gathers what a press would act on now: deck cards armed for the cut, the player's armed cards,
// the hide button and the two call buttons, in that order. Unlike keyChoices(), it leaves out
// cards in hand that are visible but not armed. The list is empty when nothing waits for the
// player.
std::vector<Control*> TableView::pressablePlayControls() {
    std::vector<Control*> live;
    for (int i = 1; i <= DeckCards::size(); ++i) {
        CardView& c = deck[i];
        if (c.visible() && c.enabled() && c.armed() == rules::ActionKind::Cut) live.push_back(&c);
    }
    // has_value() is needed here: an unarmed card's empty optional also compares unequal to Cut
    // and would slip in. The deck's test above needs no such check, because an empty optional
    // never equals Cut.
    for (CardView* c : {&Sua1, &Sua2, &Sua3})
        if (c->visible() && c->enabled() && c->armed().has_value() &&
            c->armed() != rules::ActionKind::Cut)
            live.push_back(c);
    if (EscondeB.enabled() && !EscondeB.down()) live.push_back(&EscondeB);
    for (Control* b : {static_cast<Control*>(&TrucoButton), &CorreButton})
        if (b->enabled()) live.push_back(b);
    return live;
}

// Lamps count from 0, unlike the quick buttons, so 0 to 5 are valid and both -1 and 6 throw.
Control& TableView::lampImage(int lamp) {
    Control* l[] = {&IM0, &IM1, &IM2, &IM3, &Im4, &IM5};
    if (lamp < 0 || lamp > 5) throw std::out_of_range("lamp");
    return *l[lamp];
}

}  // namespace quiranda::ui
