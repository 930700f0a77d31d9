// Two saved systems combined and merged: the first byte chooses the
// operator and the merge mode; the rest is klb\uno.qdf, klb\uno.cna,
// klb\due.qdf and klb\due.cna separated by NUL bytes. A run that ends
// normally must leave a result whose column file holds as many lines as it
// reports and whose definition counts them.
#include "core/combine/combine.h"
#include "core/combine/merge.h"
#include "core/system/system_manager.h"
#include "fuzz_util.h"

namespace {

using namespace klb;

void controlla(const std::string& nome, long long scritte) {
    const auto righe = fuzz::righe(fuzz::leggi("klb\\" + nome + ".cna"));
    if (static_cast<long long>(righe.size()) != scritte)
        fuzz::guasto("the result's column file does not hold the columns reported");
    const auto t = leggiTestaSistema(fuzz::radice(), nome);
    if (!t || t->colonneSalvate.value_or(-1) != scritte)
        fuzz::guasto("the result's definition does not count its columns");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::uint8_t scelta = data[0];
    std::string_view resto = fuzz::testo(data + 1, size - 1);
    const char* file[4] = {"klb\\uno.qdf", "klb\\uno.cna", "klb\\due.qdf", "klb\\due.cna"};
    for (const char* f : file) {
        const std::size_t nul = resto.find('\0');
        fuzz::scrivi(f, resto.substr(0, nul));
        resto = nul == std::string_view::npos ? std::string_view() : resto.substr(nul + 1);
    }
    fuzz::togli("klb\\terzo.cna");
    fuzz::togli("klb\\terzo.qdf");
    RichiestaCombina r;
    r.operatore = static_cast<OperatoreCombina>(scelta % kOperatoriCombina);
    r.primo = "uno";
    r.secondo = "due";
    r.destinazione = "terzo";
    r.MaxColonne = 64;
    r.thread = 2;
    r.parametri.da = 1;
    r.parametri.a = 40;
    r.parametri.aSostituzione = 50;
    r.parametri.daSostituire[0] = "5";
    r.parametri.sostituto[0] = "50";
    r.parametri.puntiA = {40, 40, 40, 40, 40, 40};
    const EsitoCombina e = combinaSistemi(fuzz::radice(), r);
    if (e.stato == EsitoCombina::Stato::Fatto) controlla("terzo", e.scritte);

    fuzz::togli("klb\\unito.cna");
    fuzz::togli("klb\\unito.qdf");
    const auto modo = static_cast<ModoUnione>((scelta / kOperatoriCombina) % 5);
    const EsitoUnioneSistemi u = unisciSistemi(fuzz::radice(), {"uno", "due", "unito", modo});
    if (u.fatto) controlla("unito", u.scritte);
    return 0;
}
