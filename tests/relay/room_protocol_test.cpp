// SPDX-License-Identifier: GPL-3.0-or-later
// The opening lines as the server and a table read them.
#include <gtest/gtest.h>

#include "relay/protocol/room_protocol.h"

using namespace quiranda::relay;

TEST(RoomProtocol, ReadsTheFirstLineOfAConnection) {
    struct Case {
        std::string bytes;
        Request request;
        std::string code;
        std::size_t consumed;
        std::string key = "";
    };
    const std::string key(32, 'a');
    const std::string hexKey = "0123456789abcdef0123456789abcdef";
    const std::string tooLong = "*SALA:ENTRAR:" + std::string(60, 'A');
    const Case cases[] = {
        {"", Request::Incomplete, "", 0},
        {"*SALA:ABR", Request::Incomplete, "", 0},
        {"*SALA:ABRIR*", Request::Open, "", 12},
        // What follows the line is the game's, not the server's.
        {"*SALA:ABRIR**QUIRANDAPESCALU4.2*", Request::Open, "", 12},
        {"*SALA:ENTRAR:AB3DEF*", Request::Join, "AB3DEF", 20},
        {"*SALA:ENTRAR:ab3def**N:ANA*", Request::Join, "AB3DEF", 20},
        // A code with a letter left out of the alphabet, or of another length, is no code.
        {"*SALA:ENTRAR:AB3DE0*", Request::Bad, "", 20},
        {"*SALA:ENTRAR:AB3DEFG*", Request::Bad, "", 21},
        {"*SALA:ENTRAR:*", Request::Bad, "", 14},
        {"*sala:abrir*", Request::Bad, "", 12},
        {"**", Request::Bad, "", 2},
        {"GET / HTTP/1.1\r\n", Request::Bad, "", 0},
        {"*QUIRANDAPESCALU4.2*", Request::Bad, "", 20},
        {tooLong, Request::Bad, "", 0},
        {tooLong + "*", Request::Bad, "", 0},
        // Coming back: the code in any case, the key exactly as both tables derive it.
        {"*SALA:VOLTAR:AB3DEF:" + hexKey + "**N:ANA*", Request::Rejoin, "AB3DEF", 53, hexKey},
        {"*SALA:VOLTAR:ab3def:" + key + "*", Request::Rejoin, "AB3DEF", 53, key},
        {"*SALA:VOLTAR:AB3DEF:" + std::string(32, 'A') + "*", Request::Bad, "", 53},
        {"*SALA:VOLTAR:AB3DEF:" + std::string(31, 'a') + "*", Request::Bad, "", 52},
        {"*SALA:VOLTAR:AB3DEF:" + key + "a*", Request::Bad, "", 54},
        {"*SALA:VOLTAR:AB3DEF:" + std::string(31, 'a') + "g*", Request::Bad, "", 53},
        {"*SALA:VOLTAR:AB3DE0:" + key + "*", Request::Bad, "", 53},
        {"*SALA:VOLTAR:AB3DEF*", Request::Bad, "", 20},
        {"*SALA:VOLTAR:AB3DEF:" + key, Request::Incomplete, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        const Opening o = parseOpening(c.bytes);
        EXPECT_EQ(o.request, c.request);
        EXPECT_EQ(o.code, c.code);
        EXPECT_EQ(o.key, c.key);
        if (c.request != Request::Bad || c.consumed != 0) {
            EXPECT_EQ(o.consumed, c.consumed);
        }
    }
}

TEST(RoomProtocol, ReadsTheServersAnswers) {
    struct Case {
        std::string bytes;
        Answer answer;
        std::string text;
        std::size_t consumed;
    };
    const Case cases[] = {
        {"*SALA:AB3DEF*", Answer::Code, "AB3DEF", 13},
        {"*SALA:PAR**QUIRANDAPESCALU4.2*", Answer::Paired, "", 10},
        {"*SALA:ERRO:CHEIA*", Answer::Error, "CHEIA", 17},
        {"*SALA:REINICIO*", Answer::Restarting, "", 15},
        {"*SALA:PA", Answer::Incomplete, "", 0},
        {"*SALA:AB3*", Answer::Bad, "", 10},
        {"*N:ANA*", Answer::Bad, "", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        const Reply r = parseReply(c.bytes);
        EXPECT_EQ(r.answer, c.answer);
        EXPECT_EQ(r.text, c.text);
        EXPECT_EQ(r.consumed, c.consumed);
    }
}

TEST(RoomProtocol, WritesLinesThatReadBack) {
    const std::string key = "00ff00ff00ff00ff00ff00ff00ff00ff";
    const Opening rejoin = parseOpening(rejoinLine("AB3DEF", key));
    EXPECT_EQ(rejoin.request, Request::Rejoin);
    EXPECT_EQ(rejoin.code, "AB3DEF");
    EXPECT_EQ(rejoin.key, key);
    EXPECT_LT(rejoinLine("AB3DEF", key).size(), kMaxOpeningBytes);
    EXPECT_EQ(parseOpening(joinLine("AB3DEF")).request, Request::Join);
    EXPECT_EQ(parseOpening(openLine()).request, Request::Open);
    EXPECT_EQ(parseReply(restartingLine()).answer, Answer::Restarting);
    EXPECT_EQ(parseReply(pairedLine()).answer, Answer::Paired);
    EXPECT_EQ(parseReply(codeLine("AB3DEF")).text, "AB3DEF");
}

TEST(RoomProtocol, TakesACodeAsAPlayerTypesIt) {
    EXPECT_EQ(normaliseCode("ab3-def"), "AB3DEF");
    EXPECT_EQ(normaliseCode(" AB3 DEF "), "AB3DEF");
    EXPECT_EQ(normaliseCode("AB3DE"), std::nullopt);
    EXPECT_EQ(normaliseCode("AB3DEFF"), std::nullopt);
    EXPECT_EQ(normaliseCode("AB3DEO"), std::nullopt);  // O is not in the alphabet
    EXPECT_EQ(normaliseCode("AB*DEF"), std::nullopt);
    for (char c : kCodeAlphabet) EXPECT_TRUE(std::string("0O1IL").find(c) == std::string::npos);
}
