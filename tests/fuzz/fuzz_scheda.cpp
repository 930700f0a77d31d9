// A condition sheet giocate\<name>.cne of the archive profile: read, saved
// under another name and read again, which must give the same switches and
// the same lines; then the sheet list and the next free name.
#include "core/backtest/sheet.h"
#include "fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace klb;
    const DataRoot& r = fuzz::radice();
    fuzz::scrivi("giocate\\Fuzz.cne", fuzz::testo(data, size));
    const FlagScheda f = leggiScheda(r, "fuzz");
    for (std::size_t k = 1; k < f.size(); ++k)
        if (f[k] > 1 || (k > kRigheScheda && f[k] != 0))
            fuzz::guasto("a switch is neither on nor off");
    if (!salvaScheda(r, "copia", f)) fuzz::guasto("a sheet just read does not save");
    const std::string scritto = fuzz::leggi("giocate\\copia.cne");
    if (leggiScheda(r, "copia") != f) fuzz::guasto("the sheet changed on its way back");
    salvaScheda(r, "copia", leggiScheda(r, "copia"));
    if (fuzz::leggi("giocate\\copia.cne") != scritto) fuzz::guasto("the sheet lines differ");
    proprietaSpente(f);
    elencaSchede(r);
    nuovoNomeScheda(r);
    return 0;
}
