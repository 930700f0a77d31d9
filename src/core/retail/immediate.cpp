/*
 * Carries a catalogue entry from its name to a sale: names are cut into list rows, rows are
 * matched against the key built from the forecast, and the chosen name is resolved into columns of
 * real numbers. That result, a RidottoCaricato, then feeds the hand-over record, the contest block
 * or the current system. The fields sit at fixed character positions of the name, which list and
 * loader both rely on. Only adottaRidotto changes the state passed to it; the other functions
 * return new values or sort the given rows.
 */
#include "core/retail/immediate.h"

#include <algorithm>
#include <cstdio>

#include "core/base/textfile.h"
#include "core/develop/reduced_fit.h"
#include "core/reduced/lookup.h"
#include "core/retail/counter_file.h"
#include "core/system/forecast.h"
#include "core/system/system_files.h"
#include "core/system/system_state.h"

namespace klb::retail {

namespace {

// Tests the start because substr throws when it lies past the end; a length that runs over is
// simply cut. Short names therefore give empty fields.
std::string parte(const std::string& s, std::size_t da, std::size_t n) {
    return da < s.size() ? s.substr(da, n) : std::string();
}

// A missing or non-digit character counts as 0, so a malformed name still yields numbers.
int cifra(const std::string& s, std::size_t i) {
    return i < s.size() && s[i] >= '0' && s[i] <= '9' ? s[i] - '0' : 0;
}

// The numeric value of a cell as the list sorts it: its leading number.
double valoreCella(const std::string& t) {
    double v = 0;
    // sscanf skips leading blanks and stops at the first foreign character: " 120" gives 120 and
    // "3 su 5 Num." gives 3.
    return std::sscanf(t.c_str(), "%lf", &v) == 1 ? v : 0.0;
}

}  // namespace

std::vector<RigaRidotto> caricaElencoRidotti(const std::vector<std::string>& nomi) {
    std::vector<RigaRidotto> out;
    for (const std::string& e : nomi) {
        if (e.size() <= 10) continue;
        RigaRidotto r;
        r[0] = parte(e, 3, 2);
        r[1] = parte(e, 6, 1);
        r[2] = parte(e, 11, 2);
        r[3] = parte(e, 8, 1) + " su " + parte(e, 9, 1) + " Num.";
        const auto n = parseInt(trim(parte(e, 14, 6)));
        // The count is rewritten from its parsed value, or 0 when it can't be read. An entry of
        // just 11 characters passes the length test and ends up with " 0".
        r[4] = " " + std::to_string(n.value_or(0));
        r[5] = parte(e, 0, 22);
        r[6] = r[4];
        // With another first letter the kind word stays empty, and rigaOrtogonale then answers
        // false.
        if (e[0] == 'R')
            r[7] = "Ridotto";
        else if (e[0] == 'O')
            r[7] = "Ortogonale";
        out.push_back(std::move(r));
    }
    return out;
}

std::string parteChiave(const ConteggioPronostico& c) {
    char buf[32];
    // Seven numbers with one fixed give "N07F1", 12 with none "N12F0". The match compares exactly
    // five characters, so a fixed count of two digits makes a key that fits no row.
    std::snprintf(buf, sizeof buf, "N%02dF%d", c.inGioco, c.fisse);
    return buf;
}

Compatibili ridottiCompatibili(const std::vector<RigaRidotto>& elenco, const std::string& chiave,
                               bool pronosticoVuoto) {
    Compatibili c;
    for (std::size_t i = 0; i < elenco.size(); ++i) {
        const std::string& nome = elenco[i][5];
        if (nome.size() >= 7 && nome[1] == '6' && nome.compare(2, 5, chiave) == 0)
            c.righe.push_back(i);
    }
    // Decided before the browsing fallback fills the list, so that rows shown for an empty
    // forecast don't pass as fitting.
    c.adatti = !c.righe.empty();
    if (!c.adatti && pronosticoVuoto)
        for (std::size_t i = 0; i < elenco.size(); ++i) c.righe.push_back(i);
    return c;
}

void ordinaRighe(std::vector<RigaRidotto>& righe, int colonna, bool discendente) {
    const std::size_t c = static_cast<std::size_t>(std::clamp(colonna, 0, 4));
    std::stable_sort(righe.begin(), righe.end(),
                     [c, discendente](const RigaRidotto& a, const RigaRidotto& b) {
                         const double va = valoreCella(a[c]), vb = valoreCella(b[c]);
                         // Strict comparison both ways: equal values are never swapped, so they
                         // keep their order in a descending sort too.
                         return discendente ? va > vb : va < vb;
                     });
}

std::int32_t codiceOrtogonaleDi(int t, int m) {
    // The code is the pair's place in this table counted from 1: {4, 5} stands fifth and gives 5,
    // {1, 2} gives 14. Reordering the pairs changes the codes.
    static const int tabella[][2] = {{5, 5}, {4, 4}, {3, 3}, {2, 2}, {4, 5}, {3, 5}, {2, 5},
                                     {1, 5}, {3, 4}, {2, 4}, {1, 4}, {2, 3}, {1, 3}, {1, 2}};
    for (int i = 0; i < 14; ++i)
        if (tabella[i][0] == t && tabella[i][1] == m) return i + 1;
    return 0;
}

RidottoCaricato caricaRidotto(const std::string& nome, bool ortogonale, const std::string& chiave,
                              const StatiNumeri& stati, const DataRoot& dati) {
    RidottoCaricato r;
    r.codice = parte(nome, 0, 13);
    r.ortogonale = ortogonale;
    r.t = cifra(r.codice, 8);
    r.m = cifra(r.codice, 9);
    r.vincenti = cifra(r.codice, 11) * 10 + cifra(r.codice, 12);
    // Characters 3 to 7 of the name must equal the forecast key before the catalogue is opened;
    // the requested entry may be one listed only for browsing.
    if (parte(r.codice, 2, 5) != chiave) {
        r.esito = RidottoCaricato::Esito::NonCompatibile;
        r.titolo = "Ridotto non compatibile:";
        r.righe = {"Ridotto non compatibile al pronostico inserito!",
                   "Evidenziare il ridotto da voler inserire nella",
                   "finestra in alto a sinistra. I ridotti che si",
                   "possono inserire sono segnati di colore rosso."};
        return r;
    }
    const int fisse = contaPronostico(stati).fisse;
    RisultatoRidotto rr = apriRidProgramma(r.codice, fisse, dati);
    if (rr.nonCompatibile) {
        r.esito = RidottoCaricato::Esito::NonCompatibile;
        r.titolo = "Ridotto non compatibile:";
        r.righe = {"Ridotto non compatibile al", "pronostico inserito!"};
        return r;
    }
    if (!rr.trovato()) {
        r.esito = RidottoCaricato::Esito::NonDisponibile;
        r.titolo = "Ridotto non disponibile:";
        r.righe = {rr.messaggio.empty() ? "Il ridotto non è nel catalogo." : rr.messaggio,
                   "Nome ridotto = " + r.codice};
        return r;
    }
    // Shared by both failures below: one catalogue row that doesn't yield six positions, or a
    // failed fit, refuses the whole system instead of delivering part of it.
    auto manomesso = [&r] {
        r.esito = RidottoCaricato::Esito::Manomesso;
        r.titolo = kTitoloManomesso;
        r.righe = {"Ridotto manomesso, o valore cambiato con un numero non valido,",
                   "Comunicare alla KLB-Marvesoft il nome del ridotto,",
                   "Ho provare a reinstallare il programma.", "Nome ridotto = " + r.codice};
        r.colonne.clear();
    };
    std::vector<MappaPosizioni> mappa;
    mappa.reserve(rr.TabellaRidotto.size());
    std::vector<int> pos;
    for (const std::string& col : rr.TabellaRidotto) {
        // Each row becomes a set of flags indexed by position, so the order in which the text
        // gives its positions has no effect.
        MappaPosizioni mp{};
        if (!posizioniColonna(col, pos) || pos.size() != 6) {
            manomesso();
            return r;
        }
        for (int p : pos) mp[static_cast<std::size_t>(p)] = 1;
        mappa.push_back(mp);
    }
    auto colonne = adattaRidotto(mappa, stati);
    if (!colonne) {
        manomesso();
        return r;
    }
    r.colonne = std::move(*colonne);
    // Set last: the outcome starts as NonDisponibile, so no early return can look like a success.
    r.esito = RidottoCaricato::Esito::Ok;
    return r;
}

std::string descrizioneRidotto(int vincenti, int t, int m) {
    return "Ridotto Gar. di " + std::to_string(vincenti) + " '" + std::to_string(t) + "' con " +
           std::to_string(m) + " N\xC2\xB0";
}

std::string descrizioneBlocco(bool ortogonale, int t) {
    // The print form of 5 is " 5 "; its leading blank separates the number from the word before
    // it, so the texts below end without one.
    std::string p = RecordWriter::printed(t);
    p.pop_back();  // the print form without its trailing blank
    return (ortogonale ? "Ortogonale Garanzia" : "Ridotto Garanzia") + p;
}

RecordCedolina recordCedolinaRidotto(const RidottoCaricato& r, const DatiVendita& d) {
    RecordCedolina rec;
    rec.stati = d.stati;
    rec.descrizione = descrizioneRidotto(r.vincenti, r.t, r.m);
    rec.costo = d.costo;
    rec.data = d.data;
    rec.ora = d.ora;
    const auto c = contaPronostico(d.stati);
    // Index 0 is a filler. With 7 numbers, 12 columns, 1 fixed, guarantee 5, name 3 and 2 shares
    // the array is 0, 7, 12, 1, 5, 0, 3, 2, 0, 0.
    rec.conteggi = {0,       c.giocati(), static_cast<std::int32_t>(r.colonne.size()),
                    c.fisse, r.t,         0,
                    d.nome,  d.quote,     0,
                    0};
    return rec;
}

BloccoSistema bloccoRidotto(const RidottoCaricato& r, const DatiVendita& d) {
    BloccoSistema b;
    b.testa = recordCedolinaRidotto(r, d);
    // The block starts as the hand-over record, so states, cost, date and the other counts agree;
    // just the description and the shares are replaced.
    b.testa.descrizione = descrizioneBlocco(r.ortogonale, r.t);
    b.testa.conteggi[7] = 0;
    for (const Colonna& c : r.colonne) b.corpo.push_back(rigaColonna(c, true));
    return b;
}

void adottaRidotto(const SistemaConFile& s, StatoPronostico& p, const RidottoCaricato& r,
                   const StatiNumeri& stati, int quote) {
    // A refused entry leaves the current system and the forecast state as they were.
    if (r.esito != RidottoCaricato::Esito::Ok) return;
    const auto n = static_cast<std::int32_t>(r.colonne.size());
    azzeraColonne(s);
    svuotaFileLavoro(s.dati);
    MatriceColonne& mc = s.MatriceColonne_;
    // The store is kept when it is large enough. Otherwise it gets at least MaxColonne places: 120
    // columns with a maximum of 5000 allocate 5000.
    if (!mc.valida() || mc.capacita() < n) mc.alloca(std::max(n, s.MaxColonne));
    // The store counts columns from 1, the vector from 0.
    for (std::int32_t j = 0; j < n; ++j) mc.scrivi(j + 1, r.colonne[static_cast<std::size_t>(j)]);
    SistemaCorrente& sys = s.sistema;
    for (int k = 1; k <= 90; ++k) sys.StatoNumeriPronostico[k] = stati[static_cast<std::size_t>(k)];
    // The fitted columns are already final, so the three counts are the same number.
    sys.NumColonne = sys.ColonneCaricate = sys.ColonneFinali = n;
    sys.ColonneTrovate = 0;
    sys.ColonneNuove = true;
    sys.ColonneSviluppate = true;
    sys.SistemaCaricato = true;
    sys.StatoCaricamentoSistema = 0;
    sys.PercentualeRiduzione = 100.0f;
    sys.GaranziaSistema = r.t;
    sys.CodiceOrtogonale = r.ortogonale ? codiceOrtogonaleDi(r.t, r.m) : 0;
    if (r.ortogonale) sys.ColonneRappresentate = 0;
    sys.TipoSviluppo = tipoSviluppoDaGaranzia(r.t);
    sys.QuoteSistema = quote;
    sys.TipoSistema = descrizioneRidotto(r.vincenti, r.t, r.m);
    sys.SistemaModificato = 1;
    const auto c = contaPronostico(stati);
    p.NumeriFissi = c.fisse;
    p.ColonneRidotto = n;
    p.GaranziaRidotto = r.t;
}

// Reads the count back from the displayed text, whose leading blank has to be trimmed; unreadable
// text gives 0.
int colonneRiga(const RigaRidotto& r) { return parseInt(trim(r[4])).value_or(0); }

bool rigaOrtogonale(const RigaRidotto& r) { return r[ColTipo] == "Ortogonale"; }

}  // namespace klb::retail
