#pragma once
// The value condition windows as data for the one frame: what each edits,
// its value grid with the white range of the forecast, and its statistics
// (the value of a draw, the developed columns per value).
#include "core/condition_windows/condition_dialog.h"

namespace klb {

struct FinestraValori {
    DescrizioneCondizione d;
    GrigliaValori g;
    ParametriStatistiche st;
};

FinestraValori finestraSomme();       // "Somma", codes 111..114
FinestraValori finestraCaselle();     // "Casella", codes 119..124
FinestraValori finestraDistanze();    // "Distanza", codes 115..118
FinestraValori finestraBaricentri();  // "Baricentro", codes 125..127

// The white ranges (exposed for the tests); `inGioco` ascending, at least six.
IntervalloBianco biancoSomme(int riga, const std::vector<int>& inGioco,
                             const std::array<std::int32_t, 91>& ritardi);
IntervalloBianco biancoCaselle(int riga, const std::vector<int>& inGioco);
IntervalloBianco biancoDistanze(int riga, const std::vector<int>& inGioco);
IntervalloBianco biancoBaricentri(int riga, const std::vector<int>& inGioco);

}  // namespace klb
