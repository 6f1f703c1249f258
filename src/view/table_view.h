// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table window as designed: every control the game touches, under its design name, at its
// design position and in its design state. Members are declared in the window's creation order,
// so controls() lists them the way the game counts them (PAPEL, then the 40 deck cards, ...).
#include <array>
#include <memory>
#include <vector>

#include "view/controls.h"
#include "view/four_seats.h"
#include "view/languages.h"
#include "view/table_news.h"
#include "view/zoom.h"

namespace quiranda::ui {

// Windows colour values the game uses by name.
inline constexpr Rgb kLampLit = rgb(255, 255, 0);
// Dim, but light enough to read at 4.5:1 against the black rim round the level words.
inline constexpr Rgb kLampDim = rgb(150, 150, 75);
inline constexpr Rgb kLcdBackground = rgb(64, 0, 64);
inline constexpr Rgb kLcdLit = rgb(0, 128, 255);
inline constexpr Rgb kLcdUnlit = rgb(0, 0, 160);
// The log's colours: blue for chat, red for what a peer sent that is not the game, silver for the
// connection's news. The red and the silver are darker than the pure colours so that every line
// reads at 4.5:1 or better against the log's white.
inline constexpr Rgb kLogBlue = rgb(0, 0, 255);
inline constexpr Rgb kLogRed = rgb(200, 0, 0);
inline constexpr Rgb kLogSilver = rgb(112, 112, 112);
// What the other player did (a call, an answer, a run).
inline constexpr Rgb kLogGreen = rgb(0, 110, 0);
// The lines the log keeps (see TableView's constructor).
inline constexpr std::size_t kLogKeptLines = 500;

// Keys the table window hands to the table: Windows virtual key codes (letters and digits as
// their upper-case character), and 0 for a key that only types something.
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeyThatTypes = 0;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeySpace = 32;
inline constexpr int kKeyEnd = 35;
inline constexpr int kKeyHome = 36;
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyDown = 40;

// The forty deck cards, addressed by position 1..40.
class DeckCards {
  public:
    DeckCards(Form& form, Control* parent);
    CardView& operator[](int position) const;  // 1..40
    static constexpr int size() { return 40; }

  private:
    std::vector<CardView*> cards_;
};

class TableView : public Form {
  public:
    TableView();

    Control PAPEL;
    DeckCards deck;
    CardView Sua2, Sua3, Minha3, Minha2, Minha1, M1, S1, M2, S2, M3, S3;
    Control Shape1;
    CardView Cart;
    Control Image38, Image39, Image40, Image41, Image42;
    Control Vitoria;
    CardView Sua1;

    // Score panels: the client side's player on the left, the server side's on the right.
    Control Panel2, Panel1, ADVImage, Label2, Label5, Label6, Label7, Label8;
    Control Label10, Label11, Label12, Label13;
    LcdView PMT;
    Control Panel4, Panel5, Image25, Label3, Label15, Label16, Label17, Label18;
    Control Label25, Label26, Label27, Label28;
    LcdView PST;
    std::array<Control*, 13> serverTally{};  // Image1..Image12 by point, index 0 unused
    std::array<Control*, 13> clientTally{};  // Image13..Image24 by point, index 0 unused

    // Truco level lamps.
    Control TRUCOL, SEISL, NOVEL, DOZEL, trucol2, seisl2, novel2, dozel2;

    // Toolbar.
    Control Panel3, Novob, TrucoButton, EscondeB, CorreButton, Listen, Connect, CloseB;
    Control ToolbarButton972, ToolbarButton971;

    // Chat panel.
    Control Wallpaper1;
    EditView Edit1;
    LogView Memo1;
    Control Panel7, ToolbarButton974, mb1, mb2, mb3, mb4, mb5;

    // Status strip and labels.
    Control Panel6, Display, Label4, Label9, ArtLabel1;

    // Lamp pictures, never shown themselves.
    Control IM0, IM1, IM2, IM3, Im4, IM5;

    // Main menu.
    Control Jogo1, Novo1, N2, Sair1, Conexo1, Servidor, Cliente, AbrirSala, EntrarSala, JogoRapido,
        Desconectar, Opes1;
    // How large the window is drawn: a step larger or smaller, the design size, then each step
    // by its per cent (the one shown is down).
    Control Zoom1, ZoomIn, ZoomOut, ZoomNormal, N3;
    std::array<Control*, kZoomSteps.size()> zoomItems{};
    Control Ajuda1, ComoseJoga1, N1, Sobre1;

    // Timers of the message loop.
    TimerCtl Placar, Luzes, PiscaLuz, Em;
    // The server side's wait for the version literal of a client it accepted (10 s).
    TimerCtl VersionWait;

    // What the table shows of the hand beside the design's controls, in places the design
    // leaves free: the manilha and what the hand is worth now (HandPanel), who took the last
    // trick (TrickMark, under the two cards), and the tricks of the hand so far (TricksPanel,
    // opened and closed by TricksButton).
    Control HandPanel, ManilhaCaption;
    CardView ViraCard;
    Control ManilhaRank, ManilhaName, HandWorth, TricksButton;
    Control TrickMark;
    Control TricksPanel;
    std::array<Control*, 3> trickTitle{}, trickWinner{};
    std::array<CardView*, 3> trickClientCard{}, trickServerCard{};

    // On each score panel, by seat (the client side's on the left, the server side's on the
    // right): a ring round the panel of the player to act, who is mão and who is pé of the hand
    // (over the photo's top corner), and who cuts the next hand (along the photo's foot).
    std::array<std::array<Control*, 4>, 2> turnRing{};
    std::array<Control*, 2> handRole{}, cutsNext{};

    // Toggles of the "Jogo" menu, before "Sair": the sounds and the moving cards.
    Control Som1, Animacoes1;
    // What just happened, for the window's moving cards and sounds (see table_news.h).
    NewsFeed news;
    // While the other player of a match is awaited after a lost connection: the computer takes
    // the empty seat (a button at the right of the status line, shown only then, and its item
    // in the Conexão menu), and the wait's clock, one tick a second.
    Control Computador, Computador1;
    TimerCtl Volta;
    // The "Praticar" menu, after "Conexão": the computer opponent's level by name, the one kept
    // ticked ("Fácil", "Médio", "Difícil" are its levels 0, 1 and 2).
    Control Praticar1;
    std::array<Control*, 3> levelItems{};
    // The "Idioma" menu of "Jogo", before "Sair": the languages of kLanguages, the one the
    // window speaks ticked. The window follows the tick (view/languages.h).
    Control Idioma1;
    std::array<Control*, std::size(kLanguages)> languageItems{};
    std::string_view chosenLanguage() const;  // the ticked item's code
    // The table laid out for four (see four_seats.h): hidden, and not even drawn, for two.
    FourSeats four;

    Control& quickButton(int n);                      // mb1..mb5
    std::array<Control*, 8> trucoLamps() const;       // TRUCOL, SEISL, NOVEL, DOZEL, trucol2, ...
    std::array<CardView*, 3> ownHand() const;         // Sua1..Sua3: this side's player's cards
    std::array<CardView*, 3> opponentHand() const;    // Minha1..Minha3: the other player's
    std::array<CardView*, 6> bothHands() const;       // Minha1..Minha3, then Sua1..Sua3
    std::array<CardView*, 6> playedCards() const;     // M1..M3, then S1..S3: both sides' tricks
    std::array<Control*, 5> victoryPictures() const;  // Image38..Image42, over the table
    Control& lampImage(int lamp);                     // IM0..IM5 by lamp number 0..5
    // What the player can press now to move the hand on: a deck card armed for the cut, an own
    // card armed to be played, EscondeB (unless already down), TrucoButton, CorreButton.
    std::vector<Control*> pressablePlayControls();

    // A key pressed in the table window without Ctrl or Alt (see table_keys.cpp). The chat line
    // keeps every key it has the focus for, but Escape, which hands the keyboard to the table;
    // there 1, 2 and 3 play the cards of the hand from the left, E presses EscondeB, T the truco
    // button and C the run button, each exactly as a click would (a control that is off ignores
    // it); the arrows choose among the cards that can be pressed now (the spread deck while this
    // player cuts, else the hand) and Enter or Space presses the one chosen; any other key gives
    // the keyboard back to the chat line. Answers whether the key was the table's; a key it was
    // not is for the chat line to take.
    bool keyPressed(int key);
    // Whether the player has handed the keyboard to the table (Escape, a click on the table, a
    // card chosen by the arrows): the refresh tick then leaves it there.
    bool keysAtTable() const { return activeControl() && activeControl() != &Edit1; }
    // The cards the arrows step through now, in order from the left.
    std::vector<CardView*> keyChoices();

    // Which seat this side's player holds: the client's cards of the tricks lie in M1..M3 and its
    // name in Label2, the server's in S1..S3 and Label3. Kept by the table.
    rules::Side ownSeat = rules::Side::Client;

  private:
    void buildHandControls();
    void buildTurnMarks();
    std::vector<std::unique_ptr<Control>> tally_;
};

}  // namespace quiranda::ui
