#pragma once
// The print options and the slip calibration of the slip printers:
// vrel\variestampa.txt (options), vrel\generic.txt (national slips) and
// vrel\<NomeTaratura>.txx (custom slips). Each number is written as a minus
// sign or a blank, its digits and a blank; lines end with CR LF.
#include <cstdint>
#include <string>

namespace klb {

class DataRoot;

namespace print {

struct TaraturaStampa {
    std::int32_t StampaNumeroSchedina = 0;  // 1 = a caption on every slip
    std::int32_t OpzioneCedola = 0;         // 0 slips only, 1 with receipt, 2 receipt on paper
    std::uint8_t TonoSegni = 0;             // 1 black, 2 dark grey, 3 light grey
    std::int32_t TaraturaB = 0, TaraturaA = 0, PassoCaselle = 0, PassoRighe = 0;
    std::int32_t AltezzaSegno = 0, DidascaliaX = 0, DidascaliaY = 0, LarghezzaSegno = 0;
    std::int32_t TaraturaValore1 = 0, TaraturaValore2 = 0;
    std::int32_t SchedinaFattore1 = 0, SchedinaFattore2 = 0;
    std::int16_t DiscrepanzaStampante = 0;
};

// " 1 ", "-120 ".
std::string numeroTaratura(long v);

// `LeggiTaratura`: a missing file leaves its values as they were; a file
// whose line is short is refused with a message naming it, its values
// unchanged. Returns "" or the message.
std::string LeggiTaratura(const DataRoot& root, bool schedinaEstera,
                          const std::string& nomeTaratura, TaraturaStampa& t);
// `SalvaTaratura`: the options, then the calibration file in use. False
// when a file could not be written.
bool SalvaTaratura(const DataRoot& root, bool schedinaEstera, const std::string& nomeTaratura,
                   const TaraturaStampa& t);

}  // namespace print
}  // namespace klb
