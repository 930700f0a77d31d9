// The customer file vrel\Clienti.txt and a participant sheet klb\<name>.par:
// the input is read as both. Every row taken has a name (a sheet's numbered
// 1..n), the list is never empty, and what is saved reads back the same and
// writes the same bytes again.
#include "core/retail/participants.h"
#include "fuzz_util.h"

namespace {

using namespace klb;

void controllaRighe(const ElencoPartecipanti& e, bool numerata) {
    if (e.conteggio() < 1) fuzz::guasto("a list without rows");
    if (e.conteggio() == 1 && e.riga(0)[1].empty()) return;  // the one empty row
    for (int i = 0; i < e.conteggio(); ++i) {
        if (e.riga(i)[1].empty()) fuzz::guasto("a record without a name was kept");
        if (numerata && e.riga(i)[0] != std::to_string(i + 1))
            fuzz::guasto("a sheet row numbered out of place");
    }
}

void clienti() {
    const LetturaElenco l = caricaClienti(fuzz::radice());
    if (!l.leggibile) fuzz::guasto("a readable customer file taken as unreadable");
    controllaRighe(l.elenco, false);
    if (!salvaClienti(fuzz::radice(), l.elenco)) fuzz::guasto("the customers do not save");
    const std::string primo = fuzz::leggi("vrel\\Clienti.txt");
    const LetturaElenco m = caricaClienti(fuzz::radice());
    if (m.elenco.righe() != l.elenco.righe() || !m.avviso.empty())
        fuzz::guasto("the customers changed on their way back");
    salvaClienti(fuzz::radice(), m.elenco);
    if (fuzz::leggi("vrel\\Clienti.txt") != primo)
        fuzz::guasto("a second save of the customers differs");
}

void scheda() {
    const auto file = fuzz::radice().resolve("klb\\fuzz.par");
    const LetturaElenco l = caricaScheda(file);
    if (!l.leggibile) fuzz::guasto("a readable sheet taken as unreadable");
    controllaRighe(l.elenco, true);
    if (!salvaScheda(file, l.elenco)) fuzz::guasto("the sheet does not save");
    const LetturaElenco m = caricaScheda(file);
    const bool vuota = l.elenco.conteggio() == 1 && l.elenco.riga(0)[1].empty();
    if (!vuota && m.elenco.righe() != l.elenco.righe())
        fuzz::guasto("the sheet changed on its way back");
    if (!m.avviso.empty()) fuzz::guasto("a saved sheet reads as cut short");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto bytes = fuzz::testo(data, size);
    fuzz::scrivi("vrel\\Clienti.txt", bytes);
    fuzz::scrivi("klb\\fuzz.par", bytes);
    clienti();
    scheda();
    return 0;
}
