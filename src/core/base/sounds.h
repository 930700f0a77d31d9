#pragma once
// The program's sounds are short tones it synthesises itself (no system
// sound files are shipped): the end-of-calculation notice in two variants
// and the recycle sound after a file is deleted.
#include <cstdint>
#include <string>

namespace klb {

enum class Suono { Notify, Ding, Recycle };

// File name of a sound below the data root's "media" folder.
std::string nomeSuono(Suono s);
// `suonaFineCalcolo`` picks Notify when SuonoFineCalcolo is 1, else Ding.
Suono suonoFineCalcolo(int suonoFineCalcolo);
// A complete 16-bit mono PCM WAV file for the sound.
std::string wavSuono(Suono s);

}  // namespace klb
