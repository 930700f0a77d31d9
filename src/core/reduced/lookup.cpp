/*
 * Resolves a system's code to its columns by asking the catalogue indexes in order and passing the
 * entry found to its producer: a single column, the generator, an external file or a named table.
 * The program's entry point tries the key as built, then the same key starting with R, and finally
 * puts fixed positions in front of the core columns. The helpers at the end define the column
 * text, two characters per position, and the core key under which external files are stored. A
 * result reports its outcome, the key used, the columns and any message for the user.
 */
#include "core/reduced/lookup.h"

#include "core/reduced/catalogue/dispatch.h"
#include "core/reduced/catalogue/tables.h"

namespace klb {

namespace {

using catalogue::Produttore;

RisultatoRidotto nonDisponibile(std::string codice, std::string messaggio) {
    RisultatoRidotto r;
    r.esito = EsitoRidotto::NonDisponibile;
    r.codice = std::move(codice);
    r.messaggio = std::move(messaggio);
    return r;
}

RisultatoRidotto trovato(std::string codice, std::vector<std::string> colonne) {
    RisultatoRidotto r;
    r.esito = EsitoRidotto::Trovato;
    r.codice = std::move(codice);
    // The count is taken before the move on the next line empties the vector.
    r.conteggio = static_cast<std::int32_t>(colonne.size());
    r.TabellaRidotto = std::move(colonne);
    return r;
}

std::string colonnaUnica(int dimensione) {
    std::vector<int> p;
    for (int i = 1; i <= dimensione; ++i) p.push_back(i);
    return stringaColonna(p);
}

// The answer -1 covers both a non-digit and an index past the end, so short codes can be probed
// without a length check.
int cifra(std::string_view s, std::size_t i) {
    return (i < s.size() && s[i] >= '0' && s[i] <= '9') ? s[i] - '0' : -1;
}

RisultatoRidotto produci(const std::string& codice, const catalogue::Voce& voce,
                         const DataRoot& dati) {
    switch (voce.tipo) {
        case Produttore::ColonnaUnica:
            return trovato(codice, {colonnaUnica(voce.dimensione)});
        case Produttore::Generatore: {
            // Characters 3 and 4 are the tens and units of nn, so '4' and '5' give 45; character 6
            // is f.
            const int nn = cifra(codice, 3) * 10 + cifra(codice, 4);
            const int f = cifra(codice, 6);
            return trovato(codice, catalogue::generaUnoSuDue(nn, f));
        }
        case Produttore::FileEsterno: {
            auto file = catalogue::caricaRidottoEsterno(codice, dati);
            if (!file.ok) return nonDisponibile(codice, file.errore);
            return trovato(codice, std::move(file.colonne));
        }
        case Produttore::Tabella: {
            auto tab = catalogue::tabellaCatalogo(voce.tabella);
            if (!tab)
                return nonDisponibile(codice, "Il ridotto " + codice +
                                                  " non è ancora compreso nel catalogo "
                                                  "di questa versione del programma.");
            // The table of the lookup has room for every column (elements 0..c).
            std::vector<std::string> elementi(tab->size() + 1);
            // With size + 1 elements the fill cannot run out of room, so its answer is not tested.
            // Element 0 stays unused and is erased to bring the first column to index 0.
            std::int32_t conteggio = 0;
            catalogue::riempiTabella(elementi, *tab, conteggio);
            elementi.erase(elementi.begin());
            return trovato(codice, std::move(elementi));
        }
    }
    return {};
}

RisultatoRidotto cercaDa(std::string_view codice, int primoIndice, const DataRoot& dati) {
    const auto& indici = catalogue::Indici();
    const std::string chiave(codice);
    // The first index that knows the key wins, even if its producer then reports the system as
    // unavailable; later indexes are not asked.
    for (std::size_t i = static_cast<std::size_t>(primoIndice); i < indici.size(); ++i) {
        if (const catalogue::Voce* v = indici[i].cerca(chiave)) return produci(chiave, *v, dati);
    }
    RisultatoRidotto r;
    r.codice = chiave;
    return r;
}

}  // namespace

RisultatoRidotto cercaRidottoCatalogo(std::string_view codice, const DataRoot& dati) {
    return cercaDa(codice, catalogue::Sei2, dati);
}

RisultatoRidotto apriRidProgramma(std::string_view NomeOrigine, int NumFisseRidotto,
                                  const DataRoot& dati) {
    if (NomeOrigine.empty()) return {};
    std::string nome(NomeOrigine.substr(0, 13));
    if (nome.size() < 11) nome += "V01";

    // First pass: every index, the key as built.
    RisultatoRidotto r = cercaDa(nome, catalogue::Sei2, dati);
    // Only a key found in no index is retried. An unavailable system is returned with its own
    // message.
    if (r.esito == EsitoRidotto::NonTrovato) {
        // Second pass: the same numbers and guarantee as a reduced key; the
        // second six-number index is not asked again.
        std::string ridotto = "R" + nome.substr(1);
        r = cercaDa(ridotto, catalogue::Sei, dati);
        if (r.esito == EsitoRidotto::NonTrovato) {
            // Reports the key first asked for, not the R form. When the second pass succeeds, the
            // result keeps the R key.
            r.codice = nome;
            return r;
        }
    }
    if (!r.trovato() || NumFisseRidotto <= 0) return r;

    const int f = NumFisseRidotto;
    // A column has six places, so more than five fixed numbers leave none for the core. The table
    // stays as found and the outcome unchanged; nonCompatibile is what tells the caller.
    if (f > 5) {
        if (r.conteggio > 0) {
            r.nonCompatibile = true;
            r.messaggio = "Ridotto non compatibile al pronostico inserito!";
        }
        return r;
    }
    // The catalogue holds a system with fixed numbers as its core: put the
    // fixed positions 1..F in front and move the first 6 - F core fields up.
    for (std::string& col : r.TabellaRidotto) {
        std::vector<int> pos;
        posizioniColonna(col, pos);
        std::vector<int> piena;
        for (int i = 1; i <= f; ++i) piena.push_back(i);
        // With f = 2, the core "1 3 4 5 " becomes 1, 2 followed by 3, 5, 6, 7. Core fields after
        // the first 6 - f are dropped.
        for (std::size_t j = 0; j < pos.size() && static_cast<int>(j) < 6 - f; ++j)
            piena.push_back(pos[j] + f);
        col = stringaColonna(piena, true);
    }
    return r;
}

// Takes the fixed count f out of the column size and both guarantee figures. With f = 2, size 6
// and guarantee 4 and 5 become 4, 2 and 3, and the fixed digit becomes 0. Codes that differ only
// by fixed numbers thus share one core file. Short codes, or those with f outside 1..4, come back
// as they are, cut to 13 characters.
std::string codiceNucleo(std::string_view codice) {
    std::string c(codice.substr(0, 13));
    const int f = cifra(c, 6);
    if (c.size() < 13 || f < 1 || f > 4) return c;
    const int k = cifra(c, 1), t = cifra(c, 8), m = cifra(c, 9);
    if (k < 0 || t < 0 || m < 0) return c;
    c[1] = static_cast<char>('0' + (k - f));
    c[6] = '0';
    c[8] = static_cast<char>('0' + (t - f));
    c[9] = static_cast<char>('0' + (m - f));
    return c;
}

// Reads fields of two characters: "1 1012" gives 1, 10, 12. Order and repeats are left to the
// caller. An empty column succeeds with no positions, and on failure the vector keeps what was
// read before the bad field.
bool posizioniColonna(std::string_view colonna, std::vector<int>& posizioni) {
    posizioni.clear();
    for (std::size_t i = 0; i < colonna.size(); i += 2) {
        std::string_view campo = colonna.substr(i, 2);
        int v = 0;
        bool cifre = false;
        for (char ch : campo) {
            if (ch == ' ') continue;
            if (ch < '0' || ch > '9') return false;
            v = v * 10 + (ch - '0');
            cifre = true;
        }
        if (!cifre && i + 2 >= colonna.size() && campo == " ") break;  // a lone trailing blank
        if (!cifre || v < 1 || v > 90) return false;
        posizioni.push_back(v);
    }
    return true;
}

std::string stringaColonna(const std::vector<int>& posizioni, bool spazioFinale) {
    std::string s;
    for (int p : posizioni) {
        s += std::to_string(p);
        // The blank pads one-digit positions to the two-character field; without it, 1 followed by
        // 2 would read back as 12.
        if (p < 10) s += ' ';
    }
    // At most one blank can end the text: {3, 12, 7} gives "3 127 " with the final blank and "3
    // 127" without, and posizioniColonna reads both alike.
    if (!spazioFinale && !s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

}  // namespace klb
