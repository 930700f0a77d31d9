// The short files of single windows; the first byte chooses which one the
// rest of the input becomes: the drawn column of the scrutiny, the debug
// column, the listing's character size, the publication folder, the counter
// systems' slips and the draw distance of the equal/vertical condition.
// Where the program writes the file too, what was read is written and read
// back the same.
#include "core/analysis/scrutiny.h"
#include "core/archive/publish_export.h"
#include "core/check/column_debug.h"
#include "core/condition_windows/digit_windows.h"
#include "core/print/counter_print.h"
#include "core/print/listing_columns.h"
#include "fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace klb;
    if (size < 2) return 0;
    const DataRoot& r = fuzz::radice();
    const auto bytes = fuzz::testo(data + 2, size - 2);
    switch (data[0] % 6) {
        case 0: {
            fuzz::scrivi("vrel\\colonnavincente.txt", bytes);
            analysis::ColonnaSpoglio c;
            c.ConteggiPunti[90] = 2;  // kept when the file is short
            analysis::leggiColonnaVincente(r, c);
            if (!analysis::salvaColonnaVincente(r, c))
                fuzz::guasto("the drawn column does not save");
            analysis::ColonnaSpoglio d;
            analysis::leggiColonnaVincente(r, d);
            if (d.ConteggiPunti != c.ConteggiPunti)
                fuzz::guasto("the drawn column changed on its way back");
            break;
        }
        case 1: {
            const auto p = fuzz::scrivi("giocate\\debug.txt", bytes);
            const ColonnaDebug c = leggiColonnaDebug(p);
            if (!salvaColonnaDebug(p, c, nullptr)) fuzz::guasto("the debug column does not save");
            if (leggiColonnaDebug(p) != c) fuzz::guasto("the debug column changed on its way back");
            break;
        }
        case 2: {
            fuzz::scrivi("andor\\caratt.txt", bytes);
            const int k = print::leggiCarattereTabulato(r);
            if (k < 0 || k > 2) fuzz::guasto("the character size is out of its range");
            static constexpr int kDim[3] = {9, 12, 14};
            if (!print::scriviCarattereTabulato(r, kDim[k]) ||
                print::leggiCarattereTabulato(r) != k)
                fuzz::guasto("the character size changed on its way back");
            break;
        }
        case 3:
            fuzz::scrivi(kFileCartellaPubblicazione, bytes);
            cartellaPubblicazione(r);
            break;
        case 4: {
            fuzz::scrivi("giocate\\cpova.txt", bytes);
            fuzz::togli("giocate\\C1.cna");
            static print::GenerazioneBanco* g = new print::GenerazioneBanco;
            *g = print::GenerazioneBanco{};
            print::registraSistemaBanco(r, *g, data[1] % 8, 1);
            break;
        }
        case 5: {
            fuzz::scrivi(kFileDistInVert, bytes);
            const int d = leggiDistInVert(r);
            if (d < 2 || d > 11) fuzz::guasto("the draw distance is out of its range");
            if (!salvaDistInVert(r, d, nullptr) || leggiDistInVert(r) != d)
                fuzz::guasto("the draw distance changed on its way back");
            break;
        }
    }
    return 0;
}
