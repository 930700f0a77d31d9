// The settings files read at start-up: the first byte chooses which file the
// rest of the input becomes, then every settings reader runs.
#include "core/base/contest_counter.h"
#include "core/base/print_layout.h"
#include "core/base/settings.h"
#include "core/base/utility_services.h"
#include "core/base/version_check.h"
#include "core/print/slip_calibration.h"
#include "fuzz_util.h"

// The readers' results are mostly dropped, so apart from the price check a fault here shows only
// as a crash or a sanitizer report.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace klb;
    // The first byte is the selector; without it data[0] would be read out of bounds and size - 1
    // would wrap round.
    if (size < 1) return 0;
    static const char* const kFile[] = {
        "vrel\\quadri.csv",    "vrel\\stampante.csv",   "vrel\\couscit2.txt", "vrel\\Cedolina.txt",
        "vrel\\varie.csv",     "vrel\\foto.txt",        "vrel\\sito.txt",     "vrel\\nomir.rid",
        "vrel\\generic.txt",   "vrel\\variestampa.txt", "vrel\\fuzz.txx",     "vrel\\fuzz.txr",
        "vrel\\superstar.txt", "vrel\\stampaver.txt",   "giocate\\c1.txt"};
    constexpr std::size_t kN = sizeof kFile / sizeof kFile[0];
    // The modulo keeps any byte inside the list of 15 names: 17 gives index 2, vrel\couscit2.txt.
    fuzz::scrivi(kFile[data[0] % kN], fuzz::testo(data + 1, size - 1));
    const DataRoot& r = fuzz::radice();
    Impostazioni s;
    leggiImpostazioni(r, s);
    std::string errore;
    leggiVarie(r, s, &errore);
    // A price equal to a default Currency passes unchecked; any other must lie within
    // kCostoMin..kCostoMax, both ends included.
    if (s.CostoColonna != Currency() && (s.CostoColonna < kCostoMin || s.CostoColonna > kCostoMax))
        fuzz::guasto("a column price outside the options window's range was taken");
    leggiFoto(r);
    leggiIndirizziSito(r);
    std::string nomi[8];
    leggiNomiRidotti(r, nomi);
    LayoutStampa l;
    leggiLayoutStampa(r, "fuzz", l);
    print::TaraturaStampa t;
    print::LeggiTaratura(r, false, "fuzz", t);
    print::LeggiTaratura(r, true, "fuzz", t);
    leggiProgressivoConcorso(r, 1);
    return 0;
}
