/*
 * Builds small MIDI files in memory from a header and track chunks and passes them to
 * difettoFileMidi, which returns an empty string for a playable file and otherwise a reason in
 * Italian. One test takes sound files, the shipped tune among them; the other takes damaged ones
 * and looks for a fragment of the reason.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/base/midifile.h"
#include "core/base/textfile.h"

using namespace klb;

namespace {

std::string be32(std::uint32_t v) { return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; }
// Numbers go in as single chars, so zero bytes are kept: the default division 96 becomes 00 60.
std::string testa(int formato, int tracce, int divisione = 96) {
    return std::string("MThd") + be32(6) + char(0) + char(formato) + char(tracce >> 8) +
           char(tracce) + char(divisione >> 8) + char(divisione);
}
// The declared length is the true one; a case that needs a wrong length writes its chunk by hand.
std::string traccia(const std::string& eventi) {
    return "MTrk" + be32(std::uint32_t(eventi.size())) + eventi;
}

// Note on, a running-status note off (velocity 0), end of track.
const std::string kEventi = std::string("\x00\x90\x3C\x60", 4) + std::string("\x60\x3C\x00", 3) +
                            std::string("\x00\xFF\x2F\x00", 4);
// The length is given because the text starts with a zero byte: from the bare literal the string
// would be empty.
const std::string kFine = std::string("\x00\xFF\x2F\x00", 4);

}  // namespace

TEST(FileMidi, ShippedTuneAndSoundVariantsPass) {
    auto tune = readFileBytes(std::string(KLB_SOURCE_DATA_DIR) + "/defaults/midi/benvenuto.mid");
    ASSERT_TRUE(tune);
    EXPECT_EQ(difettoFileMidi(*tune), "");
    // 0xE728 splits into E7, which is -25 as a signed byte, and 28, which is 40.
    const std::string sound[] = {
        testa(0, 1) + traccia(kEventi),
        // An unknown chunk is skipped; padding after the end of track is ignored.
        testa(1, 2) + "XFIL" + be32(3) + "abc" + traccia(kEventi) + traccia(kEventi + "zz"),
        // A track without its end marker still plays up to its last event.
        testa(0, 1) + traccia(std::string("\x00\xC0\x05", 3)),
        // SMPTE timing: 25 frames of 40 ticks.
        testa(0, 1, 0xE728) + traccia(kFine),
    };
    for (const std::string& f : sound) EXPECT_EQ(difettoFileMidi(f), "") << f.size();
}

TEST(FileMidi, DamagedFilesAreRefusedWithAReason) {
    struct Caso {
        std::string bytes;
        std::string motivo;
    };
    // The time of five bytes passes the four a MIDI variable-length number may have, and 0x90 as a
    // velocity is past 127, the top of a data byte.
    const Caso casi[] = {
        {"", "MThd"},
        {"RIFF1234WAVEfmt data", "MThd"},
        {"MThd" + be32(5) + std::string(6, '\0'), "intestazione"},
        {"MThd" + be32(600) + std::string(6, '\0'), "intestazione"},
        {testa(3, 1) + traccia(kFine), "formato MIDI 3"},
        {testa(1, 0), "non ha tracce"},
        {testa(0, 2) + traccia(kFine) + traccia(kFine), "formato 0"},
        {testa(0, 1, 0) + traccia(kFine), "divisione"},
        {testa(1, 2) + traccia(kFine), "tracce mancanti: 1 di 2"},
        {testa(0, 1) + "MTrk" + be32(100) + kFine, "supera la fine"},
        {testa(0, 1) + traccia(std::string("\xFF\xFF\xFF\xFF\x01", 5)), "tempo"},
        {testa(0, 1) + traccia(std::string("\x00\x3C\x60", 3)), "senza stato"},
        {testa(0, 1) + traccia(std::string("\x00\x90\x3C", 3)), "troncato"},
        {testa(0, 1) + traccia(std::string("\x00\x90\x3C\x90", 4)), "fuori campo"},
        {testa(0, 1) + traccia(std::string("\x00\xFF\x03\x09\x61\x62", 6)), "meta troncato"},
        {testa(0, 1) + traccia(std::string("\x00\xF0\x05\x7E", 4)), "sistema troncato"},
        {testa(0, 1) + traccia(std::string("\x00\xF8", 2) + kFine), "non ammesso"},
        {testa(1, 2) + traccia(kEventi) + traccia(std::string("\x00\x90", 2)), "traccia 2"},
    };
    for (const Caso& c : casi) {
        const std::string d = difettoFileMidi(c.bytes);
        // An accepted file fails here too, since an empty answer contains no reason.
        EXPECT_NE(d.find(c.motivo), std::string::npos) << "got \"" << d << "\" for " << c.motivo;
    }
}
