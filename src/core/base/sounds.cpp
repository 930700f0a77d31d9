/*
 * Maps a sound to its file name, or renders it as WAV bytes in memory. The tones become samples
 * first, because the header written before them carries their total size.
 */
#include "core/base/sounds.h"

#include <cmath>
#include <vector>

namespace klb {

std::string nomeSuono(Suono s) {
    switch (s) {
        case Suono::Notify:
            return "Notify.wav";
        case Suono::Ding:
            return "Ding.wav";
        case Suono::Recycle:
            return "Recycle.wav";
    }
    return "Ding.wav";
}

Suono suonoFineCalcolo(int suonoFineCalcolo) {
    return suonoFineCalcolo == 1 ? Suono::Notify : Suono::Ding;
}

namespace {
void put16(std::string& b, std::uint16_t v) {
    b.push_back(static_cast<char>(v & 0xFF));
    b.push_back(static_cast<char>(v >> 8));
}
// Low byte first, as RIFF needs: 22050 (0x5622) goes out as 22 56 00 00 in hex.
void put32(std::string& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
}  // namespace

std::string wavSuono(Suono s) {
    constexpr int rate = 22050;
    struct Tone {
        double freq, seconds;
    };
    std::vector<Tone> tones;
    switch (s) {
        case Suono::Notify:
            tones = {{660, 0.12}, {880, 0.18}};
            break;
        case Suono::Ding:
            tones = {{1046.5, 0.35}};
            break;
        case Suono::Recycle:
            tones = {{300, 0.06}, {220, 0.06}, {160, 0.10}};
            break;
    }
    std::vector<std::int16_t> samples;
    for (const Tone& t : tones) {
        int n = static_cast<int>(t.seconds * rate);
        for (int i = 0; i < n; ++i) {
            // Each tone rises from zero over 200 samples (about 9 ms), which avoids a click, then
            // decays towards e^-4, about 2%. The 0.5 below keeps samples within 16383, so the cast
            // can't overflow.
            double env = std::exp(-4.0 * i / n) * std::min(1.0, i / 200.0);
            double v = std::sin(2 * M_PI * t.freq * i / rate) * env * 0.5;
            samples.push_back(static_cast<std::int16_t>(v * 32767));
        }
    }
    std::string b;
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    b += "RIFF";
    // 36 is 4 bytes of WAVE, 24 of fmt chunk and 8 of data header. Ding has 7717 samples: 15434 +
    // 36 = 15470.
    put32(b, 36 + dataBytes);
    b += "WAVEfmt ";
    put32(b, 16);
    put16(b, 1);  // PCM
    put16(b, 1);  // mono
    put32(b, rate);
    put32(b, rate * 2);
    put16(b, 2);
    put16(b, 16);
    b += "data";
    put32(b, dataBytes);
    for (std::int16_t v : samples) put16(b, static_cast<std::uint16_t>(v));
    return b;
}

}  // namespace klb
