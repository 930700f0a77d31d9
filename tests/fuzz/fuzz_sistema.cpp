// A whole saved system: klb\fuzz.qdf and klb\fuzz.cna opened together, in
// the mode the first byte chooses; the rest of the input is the definition,
// a NUL byte, then the column file. The store holds 16 columns, so that
// larger counts spill into the working column file. A system that opens
// normally is saved under another name and opened again: its definition and
// its columns must come back as they were. The listings and the scrutiny
// read the same pair through the header alone, and every reader gives the
// head's one answer: the same refusal in the same words, or the same
// forecast and kind text.
#include <algorithm>
#include <memory>

#include "core/analysis/colonne_video.h"
#include "core/analysis/scrutiny.h"
#include "core/combine/combine_support.h"
#include "core/session/session.h"
#include "core/system/definition_file.h"
#include "core/system/system_files.h"
#include "core/system/system_manager.h"
#include "fuzz_util.h"

namespace {

using namespace klb;

constexpr std::int32_t kStore = 16;

std::unique_ptr<Sessione> sessione() {
    auto s = std::make_unique<Sessione>(fuzz::radice());
    s->MaxColonne = kStore;
    s->MatriceColonne_.alloca(kStore);
    s->impostazioni.SalvaColonneConSistema = 1;
    return s;
}

std::vector<Colonna> colonne(const Sessione& s) {
    std::vector<Colonna> out;
    if (!perOgniColonna(s, [&](const Colonna& c) {
            out.push_back(c);
            return true;
        }))
        fuzz::guasto("the working file is shorter than the counts of the system just opened");
    return out;
}

std::vector<std::string> definizione(const Sessione& s) {
    std::string err;
    auto righe = scriviDefinizione(s.sistema, s.condizioni, s.filtri, true, &err);
    if (!err.empty()) fuzz::guasto("a definition read whole is refused by the writer");
    return righe;
}

void ripeti(Sessione& s) {
    const auto def = definizione(s);
    const auto col = colonne(s);
    if (!salvaSistemaConNome(s, "copia").ok) fuzz::guasto("a system just opened does not save");
    auto t = sessione();
    if (!apriSistema(*t, "copia").ok) fuzz::guasto("a system just saved does not open");
    if (definizione(*t) != def) fuzz::guasto("the definition changed on its way back");
    if (colonne(*t) != col) fuzz::guasto("the columns changed on their way back");
}

// Every reader gives the one answer of the head (`righeDefinizione`): the
// opener in every mode, the imports, the column view and the forecast of a
// combination refuse what it refuses, with its words, and take its forecast
// and kind text when it takes the file.
void unaRisposta(const Sessione& s, const EsitoSistema& e, std::uint8_t modo) {
    const DataRoot& r = fuzz::radice();
    const auto linee = readTextLines(r.resolve("klb\\fuzz.qdf"));
    if (!linee) return;
    const RigheDefinizione testa = righeDefinizione(*linee);
    const auto ridotto = importaSistemaInRidotto(r, "fuzz");
    const auto video = analysis::caricaColonneSalvate(r, "fuzz");
    const auto previsione = combine::statiPrevisione(r, "fuzz");
    if (!testa.errore.empty()) {
        if (e.ok || e.errore != "fuzz.qdf: " + testa.errore)
            fuzz::guasto("the opener answers other than the head on a refused head");
        if (ridotto.motivo != "klb\\fuzz.qdf: " + testa.errore ||
            video.errore != "klb\\fuzz.qdf: " + testa.errore)
            fuzz::guasto("an import answers other than the head on a refused head");
        if (previsione && !previsione->empty())
            fuzz::guasto("a forecast taken from a refused head");
        return;
    }
    // Re-elaborated, the opener reads no more than the head: only the
    // column file can make it refuse.
    if (modo == 1 && !e.ok && e.file == "fuzz.qdf")
        fuzz::guasto("the opener of the columns alone refuses a head every reader takes");
    const std::vector<long long> stati(testa.pronostico.begin(), testa.pronostico.end());
    if (!previsione || *previsione != stati || testa.pronostico.size() != 90)
        fuzz::guasto("the forecast of a combination is not the head's");
    if (video.errore.find("fuzz.qdf") != std::string::npos)
        fuzz::guasto("the column view refuses a definition the head takes");
    if (ridotto.motivo.find("fuzz.qdf") != std::string::npos)
        fuzz::guasto("the import refuses a definition the head takes");
    if (video.stato == analysis::EsitoCaricamento::Stato::Caricato &&
        (video.TipoSistema != testa.tipo.value_or("") ||
         !std::equal(stati.begin(), stati.end(), video.pronostico.begin() + 1)))
        fuzz::guasto("the column view takes another forecast or kind than the head");
    if (e.ok && modo < 10) {
        if (!std::equal(stati.begin(), stati.end(), s.sistema.StatoNumeriPronostico.begin() + 1))
            fuzz::guasto("the opener takes another forecast than the head");
        if (testa.tipo && s.sistema.TipoSistema != *testa.tipo)
            fuzz::guasto("the opener takes another kind text than the head");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    static const std::uint8_t kModo[] = {0, 1, 10};
    const std::uint8_t modo = kModo[data[0] % 3];
    const bool precedente = (data[0] & 0x80) != 0;
    const auto resto = fuzz::testo(data + 1, size - 1);
    const auto nul = resto.find('\0');
    fuzz::scrivi("klb\\fuzz.qdf", resto.substr(0, nul));
    if (nul == std::string_view::npos)
        fuzz::togli("klb\\fuzz.cna");
    else
        fuzz::scrivi("klb\\fuzz.cna", resto.substr(nul + 1));
    fuzz::togli("klb\\copia.qdf");
    fuzz::togli("klb\\copia.cna");
    fuzz::togli("klb\\klb.klb");

    auto s = sessione();
    s->sistema.StatoCaricamentoSistema = modo;
    const auto versione =
        precedente ? VersioneDefinizione::Precedente : VersioneDefinizione::Corrente;
    const EsitoSistema e = apriSistema(*s, "fuzz", versione);
    if (e.ok && modo == 0 && !precedente) ripeti(*s);
    unaRisposta(*s, e, modo);

    // The same files as the lists and the scrutiny read them; a system that
    // opens is listed with the kind it opened with.
    const DataRoot& r = fuzz::radice();
    elencoSistemi(r);
    for (const VoceElenco& v : elencaSistemi(r)) {
        if (v.nome != "fuzz" || !e.ok || modo != 0) continue;
        const std::string tipo = trim(s->sistema.TipoSistema);
        if (v.tipo != (tipo.empty() ? "Sistema Sconosciuto" : tipo))
            fuzz::guasto("the list shows another kind than the open gives");
    }
    elencaRidottiPersonali(r);
    importaSistemaInRidotto(r, "fuzz");
    analysis::ColonnaSpoglio vincente;
    for (int n : {3, 14, 25, 36, 47, 58}) vincente.ConteggiPunti[static_cast<std::size_t>(n)] = 1;
    SistemaCorrente altro;
    altro.NomeSistema = "nessuno";
    analysis::spogliaTuttiISistemi(altro, s->MatriceColonne_, r, vincente);
    if (e.ok && modo == 0) analysis::spogliaSistema(s->sistema, s->MatriceColonne_, r, vincente, 5);
    return 0;
}
