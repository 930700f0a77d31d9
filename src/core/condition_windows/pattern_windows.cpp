/*
 * Edits and evaluates the eleven rows of two even/odd definitions through one set of functions
 * that switch on `TipoSchema`. `cellaSchema` hides the different row bases of the two tables, and
 * the text, definition test and clearing go through it. Value cells and levels are reached through
 * the `DescrizioneCondizione` built here, the definitions directly in the tables. Element 0 of a
 * sequence is not updated while editing, so `aggiornaLunghezze` has to run before anything relies
 * on it.
 */
#include "core/condition_windows/pattern_windows.h"

#include "core/archive/archive_file.h"
#include "core/conditions/values_parity.h"
#include "core/develop/distribution.h"

namespace klb {

namespace {
// First condition code of each kind; row 0..10 is added to it, so pattern row 10 is code 61 and
// sequence row 10 is code 33.
int base(TipoSchema tipo) { return tipo == TipoSchema::Pattern ? 51 : 23; }
}  // namespace

// Pattern rows are stored from 1 and sequence rows from 0, while both use positions 1..6. Row 0 is
// therefore `PatternPariDispari[1]` but `StatoCondSequele[0]`.
std::uint8_t& cellaSchema(TabelleCondizioni& t, TipoSchema tipo, int riga, int p) {
    if (tipo == TipoSchema::Pattern)
        return t
            .PatternPariDispari[static_cast<std::size_t>(riga + 1)][static_cast<std::size_t>(p)];
    return t.StatoCondSequele[static_cast<std::size_t>(riga)][static_cast<std::size_t>(p)];
}

// The cast only lets the writable accessor be reused; the cells are read and copied, never
// changed.
std::array<std::uint8_t, 6> celleSchema(const TabelleCondizioni& t, TipoSchema tipo, int riga) {
    std::array<std::uint8_t, 6> c{};
    for (int p = 1; p <= 6; ++p)
        c[static_cast<std::size_t>(p - 1)] =
            cellaSchema(const_cast<TabelleCondizioni&>(t), tipo, riga, p);
    return c;
}

bool schemaDefinito(const TabelleCondizioni& t, TipoSchema tipo, int riga) {
    // The empty code differs: 2 in a pattern, where it means either parity, and 3 in a sequence,
    // where 2 is the filled element "PD".
    const int limite = tipo == TipoSchema::Pattern ? 2 : 3;
    for (std::uint8_t c : celleSchema(t, tipo, riga))
        if (c < limite) return true;
    return false;
}

std::string testoSchema(const TabelleCondizioni& t, TipoSchema tipo, int riga) {
    std::string s;
    for (std::uint8_t c : celleSchema(t, tipo, riga)) {
        if (c == 0)
            s += "D";
        else if (c == 1)
            s += "P";
        else if (c == 2)
            s += tipo == TipoSchema::Pattern ? " - " : " * ";
        else if (c == 3 && tipo == TipoSchema::Sequela)
            s += " - ";
    }
    // Only outer blanks go, so dashes remain: pattern cells 2, 1, 0, 2, 2, 2 begin with "- PD -".
    // A sequence with all cells empty still gives dashes, not an empty text.
    const auto a = s.find_first_not_of(' '), b = s.find_last_not_of(' ');
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

int valoreSchema(const TabelleCondizioni& t, TipoSchema tipo, int riga,
                 const std::array<std::uint8_t, 6>& numeri) {
    if (tipo == TipoSchema::Pattern)
        return contaPatternPari(numeri, t.PatternPariDispari, riga + 1);
    // A one-row copy is built so the length in element 0 can be filled in without touching the
    // table, whose own length cell may be out of date during editing. Elements P, D and four empty
    // ones give length 2.
    std::array<std::array<std::uint8_t, 7>, 1> seq{};
    int l = 0;
    for (int e = 1; e <= 6; ++e) {
        seq[0][static_cast<std::size_t>(e)] =
            t.StatoCondSequele[static_cast<std::size_t>(riga)][static_cast<std::size_t>(e)];
        l += seq[0][static_cast<std::size_t>(e)] < 3;
    }
    seq[0][0] = static_cast<std::uint8_t>(l);
    return contaSequela(numeri, seq, 1);
}

DescrizioneCondizione descrizioneSchemi(TipoSchema tipo) {
    DescrizioneCondizione d;
    const bool pattern = tipo == TipoSchema::Pattern;
    d.finestra = pattern ? "CondizTre" : "SequeleDue";
    d.titolo = pattern ? "Pari e dispari:" : "Sequele pari dispari";
    for (int k = 1; k <= 11; ++k) d.righe.push_back({std::to_string(k), base(tipo) + k - 1});
    d.minValore = 0;
    d.maxValore = 6;
    impostaTabellaStruttura(d);
    // The definitions are not value cells, so the frame gets its own copy and comparison for them;
    // without these a change to the definition alone would go unnoticed.
    if (pattern) {
        d.copiaAltro = [](TabelleCondizioni& a, const TabelleCondizioni& b) {
            a.PatternPariDispari = b.PatternPariDispari;
        };
        d.altroUguale = [](const TabelleCondizioni& a, const TabelleCondizioni& b) {
            return a.PatternPariDispari == b.PatternPariDispari;
        };
    } else {
        d.copiaAltro = [](TabelleCondizioni& a, const TabelleCondizioni& b) {
            a.StatoCondSequele = b.StatoCondSequele;
        };
        d.altroUguale = [](const TabelleCondizioni& a, const TabelleCondizioni& b) {
            return a.StatoCondSequele == b.StatoCondSequele;
        };
    }
    d.codiceAvvio = pattern ? 11 : 13;
    d.slotPosizione = pattern ? 51 : 43;
    return d;
}

ParametriStatistiche statisticheSchemi(TipoSchema tipo,
                                       std::function<const TabelleCondizioni&()> tabelle) {
    ParametriStatistiche p;
    p.primo = 0;
    p.ultimo = 6;
    // The tables are asked for at every request, not captured once, so the statistics follow the
    // edits made in the meantime. Whatever `tabelle` refers to must outlive these parameters.
    p.valori = [tipo, tabelle](int riga, std::span<const Estrazione> e) {
        std::vector<int> v;
        v.reserve(e.size());
        const TabelleCondizioni& t = tabelle();
        for (const Estrazione& x : e) v.push_back(valoreSchema(t, tipo, riga, x.numeri));
        return v;
    };
    p.distribuzione = [tipo](const TabelleSviluppo& t, int riga, int v) {
        const auto& tab =
            tipo == TipoSchema::Pattern ? t.DistrSistemaCondizTre : t.DistrSistemaSequele;
        return tab[static_cast<std::size_t>(riga + 1)][static_cast<std::size_t>(v)];
    };
    p.conPercentuale = false;
    p.larghezzaMedia = 6;
    return p;
}

std::uint8_t cambiaParitaPattern(std::uint8_t codice, int modo) {
    // A mode is turned into the code that precedes the wanted one in the cycle, and the switch
    // makes the last step: mode 1 sets 0, which becomes 1 ("P"). Modes 1 to 3 thus also replace a
    // code above 2, which a plain cycle keeps.
    if (modo == 1)
        codice = 0;
    else if (modo == 2)
        codice = 2;
    else if (modo == 3)
        codice = 1;
    switch (codice) {
        case 0:
            return 1;
        case 1:
            return 2;
        case 2:
            return 0;
        default:
            return codice;
    }
}

bool cambiaParitaSequela(TabelleCondizioni& t, int riga, int c, int& modo) {
    if (c < 1 || c > 6) return false;
    auto& s = t.StatoCondSequele[static_cast<std::size_t>(riga)];
    // Filling needs a filled left neighbour, so the elements stay without gaps and their count is
    // the sequence's length. Clearing (mode 4) is let through.
    if (c >= 2 && modo < 4 && s[static_cast<std::size_t>(c - 1)] == 3) return false;
    const std::uint8_t x = s[static_cast<std::size_t>(c)];
    // Clearing an element that has a filled one to its right would open a gap, so it becomes "D"
    // instead: clearing the second of P, P, D gives P, D, D. The caller sees the changed mode
    // through the reference.
    if ((x == 2 || modo == 4) && c <= 5 && s[static_cast<std::size_t>(c + 1)] < 3) modo = 2;
    std::uint8_t nuovo;
    switch (modo) {
        case 1:
            nuovo = 1;
            break;
        case 2:
            nuovo = 0;
            break;
        case 3:
            nuovo = 2;
            break;
        case 4:
            nuovo = 3;
            break;
        default:
            nuovo = x == 3 ? 0 : x == 0 ? 1 : x == 1 ? 2 : x == 2 ? 3 : x;
    }
    // A cycle past "PD" of an inner element is caught above (mode 2).
    s[static_cast<std::size_t>(c)] = nuovo;
    return true;
}

void segnaValoreSchema(const DescrizioneCondizione& d, TabelleCondizioni& t, int riga, int v,
                       int modo) {
    CellaStato s = d.stato(t, riga, v);
    // The level goes while the state still says recovery; after the change below that could no
    // longer be told.
    if (s == 2) d.impostaLivello(t, riga, v, 0);
    // As with the pattern cells, the mode prepares the opposite state and the final toggle turns
    // it into the wanted one.
    if (modo == 1)
        s = 0;
    else if (modo == 3)
        s = 1;
    s = s == 1 ? 0 : 1;
}

void impostaLivelloSchema(const DescrizioneCondizione& d, TabelleCondizioni& t, int riga, int v,
                          int livello) {
    d.impostaLivello(t, riga, v, livello);
    *d.stato(t, riga, v) = livello >= 1 ? 2 : 0;
}

void cancellaSchema(const DescrizioneCondizione& d, TabelleCondizioni& t, TipoSchema tipo,
                    int riga) {
    // Values and definition are cleared together, each cell with its table's own empty code. The
    // length cell of a sequence is not touched here.
    azzeraRiga(d, t, riga);
    for (int p = 1; p <= 6; ++p)
        cellaSchema(t, tipo, riga, p) = tipo == TipoSchema::Pattern ? 2 : 3;
}

// Only the marks are set to 0; definition and activation are left to `spegniSchemiIndefiniti` and
// the editing functions.
void compattaSchemi(const DescrizioneCondizione& d, TabelleCondizioni& t, TipoSchema tipo) {
    for (int r = 0; r < d.numeroRighe(); ++r)
        if (haValori(d, t, r) && !schemaDefinito(t, tipo, r))
            for (int v = d.minValore; v <= d.maxValore; ++v) *d.stato(t, r, v) = 0;
}

void aggiornaLunghezze(TabelleCondizioni& t) {
    for (auto& s : t.StatoCondSequele) {
        int l = 0;
        for (int e = 1; e <= 6; ++e) l += s[static_cast<std::size_t>(e)] < 3;
        s[0] = static_cast<std::uint8_t>(l);
    }
}

// Only rows with activation 1 are tested, and their value marks are kept.
void spegniSchemiIndefiniti(const DescrizioneCondizione& d, TabelleCondizioni& t, TipoSchema tipo) {
    for (int r = 0; r < d.numeroRighe(); ++r) {
        auto& a =
            t.CondAttiva[static_cast<std::size_t>(d.righe[static_cast<std::size_t>(r)].codice)];
        if (a == 1 && !schemaDefinito(t, tipo, r)) a = 0;
    }
}

}  // namespace klb
