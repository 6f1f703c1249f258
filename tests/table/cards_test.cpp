// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "rules/errors.h"
#include "table/card_faces.h"
#include "view/table_view.h"

using namespace quiranda;

// Writes card codes into the controls of a bare view, without a table or a connection, and reads
// them back as a code, a value, a suit or a face index. Refusal takes two forms: a text that is no
// code leaves the card unchanged, while a setter given a number out of range throws QuirandaError.
TEST(CardFaces, EveryCodeOfTheDeckSurvivesTheCardComponent) {
    ui::TableView view;
    for (std::string_view code : deckTemplate) {
        SetCardFromCode(view.Sua1, code);
        EXPECT_EQ(CardToCode(view.Sua1), code);
    }
    SetCardFromCode(view.Sua1, "10P");
    EXPECT_EQ(view.Sua1.value(), 10);
    SetCardFromCode(view.Sua1, "12P");
    EXPECT_EQ(view.Sua1.value(), 12);
    SetCardFromCode(view.Sua1, "7 M");
    EXPECT_EQ(view.Sua1.suit(), Ouros);
    SetCardFromCode(view.Sua1, "7 C");
    EXPECT_EQ(view.Sua1.suit(), Copas);
}

TEST(CardFaces, TextsThatAreNoCodeChangeNothing) {
    ui::TableView view;
    SetCardFromCode(view.M1, "5 E");
    // The list mixes a lone suit, a lone rank, blanks, and "9 Q", which has the layout of a code
    // but names no card.
    for (const char* junk : {"E", "", "xyz", "9 Q", "1", "  "}) {
        SetCardFromCode(view.M1, junk);
        EXPECT_EQ(CardToCode(view.M1), "5 E") << "'" << junk << "'";
    }
}

TEST(CardFaces, ThePlayedSlotTakesTheFaceIndexOfTheClickedCard) {
    ui::TableView view;
    SetCardFromCode(view.Sua2, "11C");
    copyFace(view.Sua2, view.S1);
    EXPECT_EQ(CardToCode(view.S1), "11C");
    EXPECT_EQ(view.S1.faceIndex(), 11 + 13 * Copas);
}

TEST(CardFaces, TheComponentRefusesValuesItCannotDraw) {
    ui::TableView view;
    EXPECT_THROW(view.Cart.setValue(14), QuirandaError);
    EXPECT_THROW(view.Cart.setSuit(4), QuirandaError);
    EXPECT_THROW(view.Cart.setBackIndex(ui::kBackDesigns + 1), QuirandaError);
    try {
        view.Cart.setValue(-1);
    } catch (const QuirandaError& e) {
        EXPECT_STREQ(e.what(), "Value out of range");
    }
}
