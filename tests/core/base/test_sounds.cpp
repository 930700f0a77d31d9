/*
 * Checks which sound marks the end of a calculation and that each generated WAV starts with a
 * well-formed RIFF header.
 */
#include <gtest/gtest.h>

#include "core/base/sounds.h"

using namespace klb;

TEST(Sounds, EndOfCalculationChoiceAndWavHeader) {
    EXPECT_EQ(nomeSuono(suonoFineCalcolo(1)), "Notify.wav");
    EXPECT_EQ(nomeSuono(suonoFineCalcolo(0)), "Ding.wav");
    EXPECT_EQ(nomeSuono(Suono::Recycle), "Recycle.wav");
    for (Suono s : {Suono::Notify, Suono::Ding, Suono::Recycle}) {
        std::string w = wavSuono(s);
        ASSERT_GT(w.size(), 44u);
        EXPECT_EQ(w.substr(0, 4), "RIFF");
        EXPECT_EQ(w.substr(8, 8), "WAVEfmt ");
        std::uint32_t riff =
            static_cast<unsigned char>(w[4]) | static_cast<unsigned char>(w[5]) << 8 |
            static_cast<unsigned char>(w[6]) << 16 | static_cast<unsigned char>(w[7]) << 24;
        // The RIFF size field leaves out its own first 8 bytes, so adding 8 must give the whole
        // length.
        EXPECT_EQ(riff + 8, w.size());
    }
}
