/*
 * Builds the digit, tens-and-units, difference and distance condition windows as plain data, and
 * handles the drawn-number set and draw comparison of codes 46 and 47. Each builder fills a
 * description with its rows, value range and closures that find the state and level cells, then
 * derives the statistics parameters from it. The rows have to be in place first, because the codes
 * and row groups are copied from them. The closures receive the tables as arguments and keep only
 * constants or member pointers, so a description is tied to no particular table object.
 */
#include "core/condition_windows/digit_windows.h"

#include <algorithm>
#include <memory>
#include <type_traits>

#include "core/archive/archive_file.h"
#include "core/base/datapaths.h"
#include "core/base/textfile.h"
#include "core/conditions/values.h"
#include "core/conditions/values_distances.h"
#include "core/conditions/values_runs.h"
#include "core/develop/distribution.h"

namespace klb {

// The codes are moved into the returned closure, which therefore outlives the description they
// came from. `riga` is a plain index into them, with no bounds check: their order has to match the
// window's rows.
ValoriEstrazioni valoriDeiCodici(std::vector<int> codici) {
    return [codici = std::move(codici)](int riga, std::span<const Estrazione> e) {
        // One default context serves all draws of the call, so each value depends on the code and
        // the draw's own numbers.
        const ContestoValori ctx;
        const int codice = codici[static_cast<std::size_t>(riga)];
        std::vector<int> v;
        v.reserve(e.size());
        for (const Estrazione& x : e)
            v.push_back(static_cast<int>(valoreCondizione(codice, x.numeri, ctx)));
        return v;
    };
}

namespace {
// Takes a snapshot: rows added to the description afterwards are not in the list.
std::vector<int> codiciDi(const DescrizioneCondizione& d) {
    std::vector<int> c;
    for (const auto& r : d.righe) c.push_back(r.codice);
    return c;
}

template <class T>
std::size_t z(T i) {
    return static_cast<std::size_t>(i);
}

// States and levels of a window whose rows are rows of two tables (one cell
// per value, one level per value).
template <class S, class L>
void impostaCelle(DescrizioneCondizione& d, S TabelleCondizioni::*stati,
                  L TabelleCondizioni::*livelli) {
    d.livelli = LivelloDi::Valore;
    // Cells are addressed as [row][value] with no offset, so value 0 uses the first cell of its
    // row. The caller gets a pointer, through which it can both read and change the state.
    d.stato = [stati](TabelleCondizioni& t, int riga, int v) { return &(t.*stati)[z(riga)][z(v)]; };
    d.livello = [livelli](const TabelleCondizioni& t, int riga, int v) {
        return static_cast<std::int32_t>((t.*livelli)[z(riga)][z(v)]);
    };
    // Levels travel as 32-bit integers whatever the table stores; the cast takes the cell's own
    // type from the table, so the same template serves level tables of different widths.
    d.impostaLivello = [livelli](TabelleCondizioni& t, int riga, int v, std::int32_t l) {
        using C = std::remove_reference_t<decltype((t.*livelli)[0][0])>;
        (t.*livelli)[z(riga)][z(v)] = static_cast<C>(l);
    };
}

// The statistics every count window shares: the one evaluator's value of the
// row's code, no percentage column, the per-year table.
ParametriStatistiche statisticheConteggi(const DescrizioneCondizione& d, int ultimo, int media) {
    // Call this once `d.righe` is complete, since the codes are read here. The builders then
    // override single fields where they differ: "Decine + Unita Differenti" turns the percentage
    // on, "Confronta colonne vincenti" removes the evaluator.
    ParametriStatistiche st;
    st.primo = 0;
    st.ultimo = ultimo;
    st.valori = valoriDeiCodici(codiciDi(d));
    st.valoriFissi = true;
    st.distribuzioneConSegno = false;
    st.conPercentuale = false;
    st.larghezzaMedia = media;
    // Values start at 0, so `ultimo` = 7 gives 8 rows (0..7) and a last sheet row of 9.
    st.righeXlsx = ultimo + 1;
    st.ultimaRigaXlsx = ultimo + 2;
    return st;
}

// One untitled block holding each row in order, for windows that are not split into blocks. It too
// needs the rows to be filled in already.
GruppoRighe tutte(const DescrizioneCondizione& d) {
    GruppoRighe g;
    for (int r = 0; r < d.numeroRighe(); ++r) g.righe.push_back(r);
    return g;
}
}  // namespace

FinestraConteggi finestraPresenzaCifre() {
    FinestraConteggi f;
    DescrizioneCondizione& d = f.d;
    d.finestra = "CondizCifre";
    d.titolo = "Presenza Cifra:";
    for (int c = 0; c <= 9; ++c) {
        // Row index and digit coincide: row 3 is digit 3 with code 134. The state, level and
        // distribution lookups rely on this, as they index by row.
        d.righe.push_back({"Segno " + std::to_string(c), 131 + c});
        f.titoliStatistiche.push_back("Segno " + std::to_string(c));
    }
    d.minValore = 0;
    d.maxValore = 7;
    impostaCelle(d, &TabelleCondizioni::StatoPresenzaCifre,
                 &TabelleCondizioni::LivelliPresenzaCifre);
    d.codiceAvvio = 4;
    d.slotPosizione = 51;
    f.st = statisticheConteggi(d, 7, 6);
    // Rows 0..9 of this distribution table belong to the ten digits; row 10 is the one
    // `finestraNumeroCifre` reads.
    f.st.distribuzione = [](const TabelleSviluppo& t, int riga, int v) {
        return t.DistrSistemaCifre[z(riga)][z(v)];
    };
    f.gruppi = {tutte(d)};
    f.cancellaPerRiga = true;
    return f;
}

FinestraConteggi finestraNumeroCifre() {
    FinestraConteggi f;
    DescrizioneCondizione& d = f.d;
    d.finestra = "CondizCifree";
    d.titolo = "Numero di Cifre";
    d.righe = {{"Numero di Cifre", 110}};
    d.minValore = 0;
    d.maxValore = 10;
    d.primoIndice = 110;
    d.livelli = LivelloDi::Valore;
    // The tables of this window have a single dimension, so the row argument is ignored and the
    // closures are written out instead of using `impostaCelle`.
    d.stato = [](TabelleCondizioni& t, int, int v) { return &t.StatoNumeroCifre[z(v)]; };
    d.livello = [](const TabelleCondizioni& t, int, int v) { return t.LivelliNumeroCifre[z(v)]; };
    d.impostaLivello = [](TabelleCondizioni& t, int, int v, std::int32_t l) {
        t.LivelliNumeroCifre[z(v)] = l;
    };
    d.codiceAvvio = 5;
    d.slotPosizione = 43;
    f.st = statisticheConteggi(d, 10, 5);
    f.st.distribuzione = [](const TabelleSviluppo& t, int, int v) {
        return t.DistrSistemaCifre[10][z(v)];
    };
    f.gruppi = {tutte(d)};
    return f;
}

FinestraConteggi finestraUguVerticale() {
    FinestraConteggi f;
    DescrizioneCondizione& d = f.d;
    d.finestra = "CondizUguVerticale";
    d.titolo = "Confronta colonne vincenti:    Uguali + Distanza di:  (1 or -1) :";
    d.righe = {{"Numeri Uguali", 46}, {"Distanza di: +1 Or -1", 47}};
    f.titoliStatistiche = {"Numeri Uguali", "Distanza di: +1 Or -1"};
    d.minValore = 0;
    d.maxValore = 6;
    d.primoIndice = 46;
    impostaTabellaStruttura(d);
    // The set of drawn numbers goes back with the rest on "Annulla", and a
    // new set alone is a change on "OK".
    d.copiaAltro = [](TabelleCondizioni& dst, const TabelleCondizioni& src) {
        std::copy(src.UguVertNumeri.begin() + 1, src.UguVertNumeri.begin() + 91,
                  dst.UguVertNumeri.begin() + 1);
    };
    d.altroUguale = [](const TabelleCondizioni& a, const TabelleCondizioni& b) {
        return std::equal(a.UguVertNumeri.begin() + 1, a.UguVertNumeri.begin() + 91,
                          b.UguVertNumeri.begin() + 1);
    };
    d.codiceAvvio = 22;
    d.slotPosizione = 43;
    // The window values the draws itself (range and comparison count).
    f.st = statisticheConteggi(d, 6, 5);
    // Clears the evaluator that `statisticheConteggi` has just set, so this has to come after that
    // call. A draw's value here depends on the draws before it, which `valutaUguVert` works out
    // with the same row numbers 0 and 1.
    f.st.valori = nullptr;
    // Row 0 (code 46) reads distribution row 34, row 1 (code 47) row 35.
    f.st.distribuzione = [](const TabelleSviluppo& t, int riga, int v) {
        return t.DistrSistemaVarie[z(34 + riga)][z(v)];
    };
    f.gruppi = {tutte(d)};
    return f;
}

FinestraConteggi finestraCifrePerCasella() {
    FinestraConteggi f;
    DescrizioneCondizione& d = f.d;
    d.finestra = "CondizCifrePerCasella";
    d.titolo = "Posizione Unita e Decina:";
    // Even rows are tens and odd rows units of the same position: s = 5 gives position 5 / 2 + 1 =
    // 3, "Unita", code 93.
    for (int s = 0; s < 12; ++s) {
        const std::string t =
            std::to_string(s / 2 + 1) + "\xC2\xB0  Numero - " + (s % 2 ? "Unita" : "Decina");
        d.righe.push_back({t, 88 + s});
        f.titoliStatistiche.push_back(t);
    }
    d.minValore = 0;
    d.maxValore = 9;
    d.primoIndice = 88;
    impostaCelle(d, &TabelleCondizioni::CifraCasellaStato, &TabelleCondizioni::LivelliCifraCasella);
    d.codiceAvvio = 25;
    d.slotPosizione = 99;
    f.st = statisticheConteggi(d, 9, 5);
    // This distribution is stored value first, row second, the reverse of the digit table used by
    // `finestraPresenzaCifre`.
    f.st.distribuzione = [](const TabelleSviluppo& t, int riga, int v) {
        return t.DistrCifraCasella[z(v)][z(riga)];
    };
    static const char* kPosti[] = {"Primo", "Secondo", "Terzo", "Quarto", "Quinto", "Sesto"};
    // Pairs the rows by position, following the even and odd order above: p = 2 is "Terzo Numero:"
    // with rows 4 and 5.
    for (int p = 0; p < 6; ++p)
        f.gruppi.push_back({std::string(kPosti[p]) + " Numero:", {2 * p, 2 * p + 1}});
    f.colonneGruppi = 2;
    f.attivazione = "Attiv.";
    return f;
}

FinestraConteggi finestraDecUniDiff() {
    FinestraConteggi f;
    DescrizioneCondizione& d = f.d;
    d.finestra = "ConDecPiuUniDiff";
    d.titolo = "Decine + Unita Differenti";
    d.righe = {{"Decine", 45}, {"Unit\xC3\xA0", 62}, {"Tot.Uni.Dec.", 79}};
    f.titoliStatistiche = {"Decine", "Unit\xC3\xA0", "Totale Unit\xC3\xA0 + Decine"};
    d.minValore = 0;
    d.maxValore = 12;
    // The first two rows stop at 6 while the total goes on to 12; `maxValore` has to cover the
    // longest row, and this function gives each row its own end.
    d.ultimoDi = [](int riga) { return riga < 2 ? 6 : 12; };
    d.primoIndice = 0;
    d.livelli = LivelloDi::Valore;
    // The three rows live in two places: tens and units in rows 45 and 62 of the structure table,
    // the total in a table of its own. The state, level and level-setting closures have to choose
    // the same place for a given row, or a cell's state and level would drift apart.
    d.stato = [](TabelleCondizioni& t, int riga, int v) {
        return riga < 2 ? &t.StatoCondStruttura[riga ? 62u : 45u][z(v)] : &t.StatoDecUniDiff[z(v)];
    };
    d.livello = [](const TabelleCondizioni& t, int riga, int v) -> std::int32_t {
        return riga < 2 ? t.LivelliCondStruttura[riga ? 62u : 45u][z(v)]
                        : t.LivelliDecUniDiff[z(v)];
    };
    d.impostaLivello = [](TabelleCondizioni& t, int riga, int v, std::int32_t l) {
        if (riga < 2)
            t.LivelliCondStruttura[riga ? 62u : 45u][z(v)] = l;
        else
            t.LivelliDecUniDiff[z(v)] = static_cast<std::uint8_t>(l);
    };
    d.codiceAvvio = 79;
    d.slotPosizione = 43;
    f.st = statisticheConteggi(d, 12, 4);
    f.st.conPercentuale = true;
    // The statistics run to 12 for all three rows, so values 7..12 of tens and units are asked for
    // as well; they answer 0 without touching the table.
    f.st.distribuzione = [](const TabelleSviluppo& t, int riga, int v) -> std::int32_t {
        if (riga == 2) return t.DistrDecUniDiff[z(v)];
        return v <= 6 ? t.DistrSistemaVarie[riga ? 39u : 33u][z(v)] : 0;
    };
    f.gruppi = {tutte(d)};
    return f;
}

// --- value-grid windows --------------------------------------------------

namespace {
// What sets the three value-grid windows apart.
struct CostantiGriglia {
    // The builders below fill this structure by position. Most fields are integers, so adding or
    // reordering one shifts the numbers in all three lists without a compile error.
    const char* nome;
    const char* titolo;
    std::vector<RigaCondizione> righe;
    int primo, ultimo;  // values with a state
    std::uint8_t codiceAvvio;
    int primoIndice;  // `IndiceCondizione` of the first row
    int righeGriglia, colonneGriglia, larghezzaCella, altezzaCella;
    int ultimoComando;  // `comConRec`` shown
    int righePerPagina;
};
template <std::size_t A, std::size_t B>
FinestraValori finestraGriglia(CostantiGriglia k,
                               Tabella2<std::uint8_t, A, B> TabelleCondizioni::*tabella,
                               int primaRiga) {
    FinestraValori f;
    f.d.finestra = k.nome;
    f.d.titolo = k.titolo;
    // The rows leave `k` here; the codes for the statistics are therefore read from `f.d.righe`
    // further down.
    f.d.righe = std::move(k.righe);
    f.d.minValore = k.primo;
    f.d.maxValore = k.ultimo;
    f.d.primoIndice = k.primoIndice;
    f.d.codiceAvvio = k.codiceAvvio;
    f.d.slotPosizione = 99;
    impostaTabellaValori(f.d, tabella, primaRiga);
    GrigliaValori& g = f.g;
    g.righe = k.righeGriglia;
    g.colonne = k.colonneGriglia;
    // One column and one row beyond the grid are allowed for, in both the size and the divisor, so
    // that size over divisor gives the cell back: 15 columns of 450 make 7200, and 7200 / 16 =
    // 450.
    g.larghezza = k.larghezzaCella * (k.colonneGriglia + 1);
    g.altezza = k.altezzaCella * (k.righeGriglia + 1);
    g.divLarghezza = k.colonneGriglia + 1;
    g.divAltezza = k.righeGriglia + 1;
    // The closures copy the single numbers they need, because `k` is a parameter and is gone once
    // the function returns.
    g.primoValore = [primo = k.primo](int) { return primo; };
    // Every value of the table is white, whatever the forecast.
    g.biancoFisso = true;
    g.bianco = [ultimo = k.ultimo](int, const ContestoBianco&) {
        return IntervalloBianco{0, ultimo};
    };
    g.ultimoComando = k.ultimoComando;
    f.st.primo = k.primo;
    f.st.ultimo = k.ultimo;
    f.st.valori = valoriDeiCodici(codiciDi(f.d));
    f.st.valoriFissi = true;
    f.st.distribuzioneConSegno = false;
    // The sheet's block: one row per value, and the distances one more.
    f.st.righeXlsx = k.ultimo - k.primo + 1 + (k.primo > 0 ? 1 : 0);
    // For values 0..94 the block has 95 rows and ends at 96; for distances 1..90 it has 90 + 1 =
    // 91 and ends at 92.
    f.st.ultimaRigaXlsx = f.st.righeXlsx + 1;
    f.st.righePerPagina = k.righePerPagina;
    return f;
}
}  // namespace

FinestraValori finestraDecUnita() {
    FinestraValori f = finestraGriglia(
        {"CondDecUnita",
         "Somma Decine e Unit\xC3\xA0:",
         {{"Somma Decine", 128}, {"Somma Unit\xC3\xA0", 129}, {"Somma Tot. Dec.+Uni.", 130}},
         0,
         94,
         9,
         0,
         7,
         15,
         450,
         320,
         5,
         91},
        &TabelleCondizioni::StatoCondDecUnita, 0);
    f.st.distribuzione = [](const TabelleSviluppo& t, int riga, int v) {
        return t.DistrSistemaDecUnita[z(riga)][z(v)];
    };
    return f;
}

FinestraValori finestraDiffSomme() {
    FinestraValori f = finestraGriglia({"DiffTraSomme",
                                        "Differenza tra Somme:",
                                        {{"Somma Minima", 108}, {"Somma Massima", 109}},
                                        0,
                                        84,
                                        23,
                                        0,
                                        7,
                                        13,
                                        510,
                                        390,
                                        0,
                                        90},
                                       &TabelleCondizioni::StatoCondDiffSomme, 0);
    // Value first, row second, unlike the distribution of `finestraDecUnita`.
    f.st.distribuzione = [](const TabelleSviluppo& t, int riga, int v) {
        return t.DistrDiffSomme[z(v)][z(riga)];
    };
    return f;
}

FinestraValori finestraDistNumeri() {
    std::vector<RigaCondizione> righe;
    for (int d = 1; d <= 15; ++d) {
        // `d` counts from 1 and the pair table from 0: d = 1 takes the first pair and code 145, d
        // = 15 the last one and code 159.
        const CoppiaPosizioni& p = kCoppiePosizioni[z(d - 1)];
        righe.push_back({"dal " + std::to_string(p.i) + " al " + std::to_string(p.j), 144 + d});
    }
    // Value 0 never occurs and has no cell: the window works on 1..90.
    FinestraValori f = finestraGriglia({"Condizioni4", "Distanza Tra Numeri", std::move(righe), 1,
                                        90, 144, 1, 6, 15, 450, 450, 7, 92},
                                       &TabelleCondizioni::StatoCondDistNumeri, 1);
    // The fifteen pairs occupy distribution rows 15..29; the value is used as it is, so column 0
    // is not read.
    f.st.distribuzione = [](const TabelleSviluppo& t, int riga, int v) {
        return t.DistrSistemaCondizioni[z(15 + riga)][z(v)];
    };
    return f;
}

// --- codes 46 and 47 -----------------------------------------------------

std::string caricaUguVertNumeri(const DataRoot& root, int n, std::int32_t m, TabelleCondizioni& t) {
    return caricaUguVertNumeri(root.resolve(kFileSelezione), n, m, t);
}

std::string caricaUguVertNumeri(const std::filesystem::path& selezione, int n, std::int32_t m,
                                TabelleCondizioni& t) {
    n = std::clamp(n, 1, 10);
    // The count is stored before the file is read, so it holds the clamped n even when a message
    // is returned; only the set of numbers waits for a successful read.
    t.UguVertEstrazioni = static_cast<std::int16_t>(n);
    const LetturaEstrazioni l = leggiEstrazioni(selezione, "vrel\\archivio2.cna");
    if (!l.aperto) return "Archivio non leggibile: " + selezione.filename().string();
    // A negative `m` counts as 0, which ends in an empty set, and an `m` beyond the file stops at
    // its last line. Damaged lines are numbered from 1, with 0 for none, so damage after the first
    // m lines does not refuse the load.
    const std::size_t fine =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(m, 0)), l.righe.size());
    // A damaged line among the first m draws: the set would be guessed.
    if (l.rigaDanneggiata != 0 && l.rigaDanneggiata <= fine) return l.errore;
    const std::size_t quante = std::min(fine, l.estrazioni.size());
    std::array<std::int32_t, 92> nuovo{};
    // With 100 draws and n = 5 the loop covers indexes 95..99. The test comes before the
    // subtraction because these are unsigned: with fewer draws than n the difference would wrap,
    // so the loop starts at 0.
    for (std::size_t i = quante > static_cast<std::size_t>(n) ? quante - static_cast<std::size_t>(n)
                                                              : 0;
         i < quante; ++i)
        for (int x : l.estrazioni[i].numeri)
            if (x >= 1 && x <= 90) nuovo[z(x)] = x;
    // The set is built aside and assigned in one go, so numbers of the previous set do not linger
    // among the new ones.
    t.UguVertNumeri = nuovo;
    return {};
}

int leggiDistInVert(const DataRoot& dati) {
    const auto righe = readTextLines(dati.resolve(kFileDistInVert));
    if (!righe || righe->empty()) return 3;
    const auto v = parseInt(trim((*righe)[0]));
    if (!v || *v < 1) return 3;
    // Clamping happens on the wide integer, before the narrowing, so a huge number in the file
    // becomes 11 and does not wrap.
    return static_cast<int>(std::clamp<long long>(*v, 2, 11));
}

bool salvaDistInVert(const DataRoot& dati, int c, std::string* errore, bool* sostituito) {
    // Clamped to the range that `leggiDistInVert` accepts, so a saved setting reads back
    // unchanged; the blanks around it are trimmed there.
    return writeTextLines(dati.resolve(kFileDistInVert),
                          {" " + std::to_string(std::clamp(c, 2, 11)) + " "}, errore, sostituito);
}

std::vector<int> valutaUguVert(std::span<const Estrazione> draws, int riga, int da, int a, int c) {
    std::vector<int> out(draws.size(), kNonValutata);
    const int k = std::clamp(c, 2, 11) - 1;
    // Together with the loop condition this keeps the indexes inside `draws`, and a last block
    // that does not fit whole is left unvalued.
    a = std::min<int>(a, static_cast<int>(draws.size()));
    // Draw numbers from 1; draw i is draws[i - 1].
    for (int inizio = std::max(da - 1, 1); inizio + k <= a; inizio += k + 1) {
        // Starts empty for each block, so a draw is compared with the k draws right before it and
        // not with earlier blocks.
        std::array<std::int32_t, 92> insieme{};
        for (int i = inizio; i < inizio + k; ++i)
            for (int x : draws[z(i - 1)].numeri)
                if (x >= 1 && x <= 90) insieme[z(x)] = x;
        const Colonna& valutata = draws[z(inizio + k - 1)].numeri;
        // The result sits at the valued draw's own index, keeping `out` parallel to `draws`; the
        // entries in between stay kNonValutata.
        out[z(inizio + k - 1)] =
            riga == 0 ? contaMarcati(valutata, insieme) : contaVicinoMarcati(valutata, insieme);
    }
    return out;
}

std::vector<Colonna> colonneConfronto(std::span<const Estrazione> draws, int a, int c) {
    const int k = std::clamp(c, 2, 11) - 1;
    // Raising the end to c makes room for a full block: a = 2 with c = 4 lists draws 1..4, while a
    // = 10 lists 7..10.
    const int e = std::max(a, c);
    std::vector<Colonna> out;
    // When the end lies past the last draw the list is simply shorter, and it can be empty.
    for (int i = std::max(e - k, 1); i <= e && i <= static_cast<int>(draws.size()); ++i)
        out.push_back(draws[z(i - 1)].numeri);
    return out;
}

}  // namespace klb
