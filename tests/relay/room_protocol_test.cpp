// SPDX-License-Identifier: GPL-3.0-or-later
// The opening lines as the server and a table read them.
#include <gtest/gtest.h>

#include "relay/protocol/room_protocol.h"

using namespace quiranda::relay;

// Each row gives the bytes so far and what parseOpening must make of them. Incomplete means the
// line may still become valid, so the caller waits for more bytes. Bad means no further bytes can
// mend it.
TEST(RoomProtocol, ReadsTheFirstLineOfAConnection) {
    struct Case {
        std::string bytes;
        Request request;
        std::string code;
        std::size_t consumed;
        // Only Rejoin rows fill this in. The others leave it empty, and the loop still checks that
        // parseOpening returned no key.
        std::string key = "";
    };
    // 32 characters that are all lower-case hex digits, so it is a valid key. The rows below vary
    // it by one step each: upper case, 31 or 33 characters, or a g at the end.
    const std::string key(32, 'a');
    const std::string hexKey = "0123456789abcdef0123456789abcdef";
    // 13 bytes of prefix and 60 letters make 73 bytes with no closing star. It must be Bad and not
    // Incomplete, or a peer that never closes its line would be waited on for ever.
    const std::string tooLong = "*SALA:ENTRAR:" + std::string(60, 'A');
    // The consumed count runs through the closing star: 13 bytes of "*SALA:ENTRAR:", 6 of code and
    // the star make 20. Bytes after that, such as "*N:ANA*", stay for whoever reads next. A code
    // sent in lower case comes back in upper case.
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
        // A 0 in a Bad row means the count is left open, as for the HTTP request. For Incomplete
        // the 0 is checked, because a partial line must stay in the buffer until the rest arrives.
        if (c.request != Request::Bad || c.consumed != 0) {
            EXPECT_EQ(o.consumed, c.consumed);
        }
    }
}

// A code stands where the other answers have their keyword, so "AB3DEF" is read as a code and
// "PAR" as a word. "AB3" is neither, hence Bad. Here the count is checked in every row, the Bad
// ones too.
TEST(RoomProtocol, ReadsTheServersAnswers) {
    struct Case {
        std::string bytes;
        Answer answer;
        // The room code or the error word; empty for answers that carry neither.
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
    // Must be 32 lower-case hex digits, or parseOpening would answer Bad and the round trip would
    // fail.
    const std::string key = "00ff00ff00ff00ff00ff00ff00ff00ff";
    const Opening rejoin = parseOpening(rejoinLine("AB3DEF", key));
    EXPECT_EQ(rejoin.request, Request::Rejoin);
    EXPECT_EQ(rejoin.code, "AB3DEF");
    EXPECT_EQ(rejoin.key, key);
    // A rejoin line in the form tested above takes 53 bytes, so the limit has to be at least 54.
    // Lengthening the key or the code means looking at the limit again.
    EXPECT_LT(rejoinLine("AB3DEF", key).size(), kMaxOpeningBytes);
    EXPECT_EQ(parseOpening(joinLine("AB3DEF")).request, Request::Join);
    EXPECT_EQ(parseOpening(openLine()).request, Request::Open);
    EXPECT_EQ(parseReply(restartingLine()).answer, Answer::Restarting);
    EXPECT_EQ(parseReply(pairedLine()).answer, Answer::Paired);
    EXPECT_EQ(parseReply(codeLine("AB3DEF")).text, "AB3DEF");
}

// Spaces and hyphens are dropped and letters raised before the length is judged: " AB3 DEF " is
// ten characters typed but six that count. Five or seven of them give nullopt, with no padding or
// cutting.
TEST(RoomProtocol, TakesACodeAsAPlayerTypesIt) {
    EXPECT_EQ(normaliseCode("ab3-def"), "AB3DEF");
    EXPECT_EQ(normaliseCode(" AB3 DEF "), "AB3DEF");
    EXPECT_EQ(normaliseCode("AB3DE"), std::nullopt);
    EXPECT_EQ(normaliseCode("AB3DEFF"), std::nullopt);
    EXPECT_EQ(normaliseCode("AB3DEO"), std::nullopt);  // O is not in the alphabet
    EXPECT_EQ(normaliseCode("AB*DEF"), std::nullopt);
    // Digits and letters that are easily mistaken for one another must stay out of the alphabet.
    for (char c : kCodeAlphabet) EXPECT_TRUE(std::string("0O1IL").find(c) == std::string::npos);
}

TEST(RoomProtocol, ReadsTheLinesOfFindingAGame) {
    struct Case {
        std::string bytes;
        Request request;
        // These defaults are expectations as well: a request that is not List must leave listMax
        // at 0, and one without a room must leave the room empty.
        std::size_t listMax = 0;
        PublicRoom room = {};
    };
    // The length is given as 5 to count the raw byte 0xC1 as one. The name is the last field of
    // its line, which is why a colon inside it can be kept.
    const std::string ana("AN\xc1:1", 5);  // Windows-1252 as the game sends it, a colon in it
    // The rows stand on both sides of the limits: a list of 1000 passes and 1001 fails, 255 passes
    // and 256 fails, 2 or 4 seats pass and 3 fails. A number with a leading zero, such as 07, is
    // refused.
    const Case cases[] = {
        {"*SALA:LISTAR*", Request::List, kListedByDefault},
        {"*SALA:LISTAR:0*", Request::List, 0},
        {"*SALA:LISTAR:1000*", Request::List, 1000},
        {"*SALA:LISTAR:1001*", Request::Bad},
        {"*SALA:LISTAR:07*", Request::Bad},
        {"*SALA:LISTAR:*", Request::Bad},
        {"*SALA:LISTARX*", Request::Bad},
        {"*SALA:PUBLICA:2:paulista:7:" + ana + "*",
         Request::OpenPublic,
         0,
         {"", 2, "paulista", 7, ana}},
        {"*SALA:PUBLICA:4:mineiro:255:ZE*", Request::OpenPublic, 0, {"", 4, "mineiro", 255, "ZE"}},
        {"*SALA:PUBLICA:3:paulista:7:ANA*", Request::Bad},
        {"*SALA:PUBLICA:2:Paulista:7:ANA*", Request::Bad},
        {"*SALA:PUBLICA:2:paulista:256:ANA*", Request::Bad},
        {"*SALA:PUBLICA:2:paulista:7:*", Request::Bad},
        {"*SALA:PUBLICA:2:paulista:7:ABCDEFGHIJK*", Request::Bad},
        {"*SALA:PUBLICA:2:paulista:7:A\tB*", Request::Bad},
        {"*SALA:PUBLICA:2:paulista*", Request::Bad},
        {"*SALA:RAPIDO:2:paulista*", Request::Quick, 0, {"", 2, "paulista", 0, ""}},
        {"*SALA:RAPIDO:4:gaucho*", Request::Quick, 0, {"", 4, "gaucho", 0, ""}},
        {"*SALA:RAPIDO:2:*", Request::Bad},
        {"*SALA:RAPIDO:2:a-very-long-name-x*", Request::Bad},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        const Opening o = parseOpening(c.bytes);
        EXPECT_EQ(o.request, c.request);
        // Every row is exactly one closed line, so even a Bad one is consumed whole.
        EXPECT_EQ(o.consumed, c.bytes.size());
        // After a refusal the other fields carry no promise, so they are not compared.
        if (c.request == Request::Bad) continue;
        EXPECT_EQ(o.listMax, c.listMax);
        EXPECT_EQ(o.room, c.room);
    }
    // The lines a table writes read back, and the longest fits in an opening.
    const PublicRoom longest{"", 4, std::string(kMaxRulesLength, 'x'), 255,
                             std::string(kMaxNameBytes, 'Z')};
    EXPECT_LT(openPublicLine(longest).size(), kMaxOpeningBytes);
    EXPECT_EQ(parseOpening(openPublicLine(longest)).room, longest);
    // An explicit 0 must survive as 0 and not turn into the default that the next line expects
    // when no number is given.
    EXPECT_EQ(parseOpening(listLine(0)).listMax, 0u);
    EXPECT_EQ(parseOpening(listLine()).listMax, kListedByDefault);
    EXPECT_EQ(parseOpening(quickLine(4, "paulista")).room.seats, 4);
}

TEST(RoomProtocol, ReadsTheServersListAndQuickMatch) {
    // Rules and name at full length, so the round trip also shows that no field is cut. Unlike in
    // an opening, the room here carries its code.
    const PublicRoom room{"AB3DEF", 4, std::string(kMaxRulesLength, 'x'), 255,
                          std::string(kMaxNameBytes, 'Z')};
    const Reply listed = parseReply(listedLine(room));
    EXPECT_EQ(listed.answer, Answer::Listed);
    EXPECT_EQ(listed.room, room);
    EXPECT_EQ(listed.consumed, listedLine(room).size());
    // Two lines in one buffer: only the head may be consumed, and the room line after it is left
    // for the next parseReply.
    const Reply head = parseReply(listHeadLine(12345, 100) + listedLine(room));
    EXPECT_EQ(head.answer, Answer::List);
    EXPECT_EQ(head.total, 12345u);
    EXPECT_EQ(head.shown, 100u);
    EXPECT_EQ(head.consumed, listHeadLine(12345, 100).size());
    EXPECT_EQ(parseReply(queuedLine()).answer, Answer::Queued);
    const Reply go = parseReply(goToLine("AB3DEF"));
    EXPECT_EQ(go.answer, Answer::GoTo);
    EXPECT_EQ(go.text, "AB3DEF");
    // In order: two rooms shown of a total of one, a head with one number, a code with a 0, a room
    // without its name, and a code of five characters.
    for (const std::string bad : {"*SALA:LISTA:1:2*", "*SALA:LISTA:1*", "*SALA:IR:AB3DE0*",
                                  "*SALA:MESA:AB3DEF:2:paulista:7*", "*SALA:MESA:AB3DE:2:p:7:A*"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(parseReply(bad).answer, Answer::Bad);
    }
}
