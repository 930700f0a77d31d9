/*
 * Builds a fixed table of panel cells and derives each cell's colour, menu marks and right-click
 * behaviour from the condition tables. A cell carries the condition codes it stands for, and those
 * codes index CondAttiva, the on/off state shared by the colouring and the switches.
 * aggiornaCondizioniInGioco reads the tables and returns a fresh panel state without changing
 * them. A right click goes through preparaPopup and then applicaVoce for cells with a popup, or
 * straight to interruttoreCella for cells with one switch. Both switching paths write CondAttiva
 * and raise CondizioniModificate, so the panel state has to be computed again afterwards to show
 * the change.
 */
#include "core/condition_windows/in_play.h"

#include <algorithm>

#include "core/conditions/tables.h"
#include "core/filters/filter_tables.h"

namespace klb {

namespace {
// Both ends are included: range(125, 127) gives 125, 126, 127. When a is greater than b the result
// is empty.
std::vector<int> range(int a, int b) {
    std::vector<int> v;
    for (int i = a; i <= b; ++i) v.push_back(i);
    return v;
}

using A = AzioneDestra;

// The defaults describe a cell with no right-click action. The value -1 for base and sw means
// "none", because 0 is a real value for both: "Pari" has base 0 and "Colonne filtro And" switches
// code 0. The strumento field is not set here; costruisciCelle fills it once the list is complete.
CellaPannello c(int col, int row, const char* text, const char* window, int indice,
                std::vector<int> codes, int menu, A action = A::Nessuna, const char* popup = "",
                int base = -1, int sw = -1) {
    CellaPannello x;
    x.colonna = col;
    x.riga = row;
    x.testo = text;
    x.finestra = window;
    x.indice = indice;
    x.codici = std::move(codes);
    x.voceMenu = menu;
    x.azione = action;
    x.popup = popup;
    x.base = base;
    x.codiceInterruttore = sw;
    return x;
}

// Column and row are the key that cella looks up, so a pair must not repeat. The order inside
// codici matters too: preparaPopup pairs the i-th code with the i-th caption. Where base is given
// it is one less than the first code, as with 4 for codes 5 to 8, and captionsFor uses it to tell
// apart cells that share a popup name. A voceMenu of 0 means the cell sets no menu mark.
std::vector<CellaPannello> costruisciCelle() {
    std::vector<CellaPannello> v;
    // Column 0.
    v.push_back(
        c(0, 0, "Baricentro", "CondBaricentro", 1, range(125, 127), 1, A::Popup, "BaCentroi"));
    v.push_back(c(0, 1, "Casella", "Condizioni3", 1, range(119, 124), 2, A::Popup, "Attivacc"));
    v.push_back(
        c(0, 2, "Colonne filtro And", "ColonneFiltro", 1, {0}, 3, A::Interruttore, "", -1, 0));
    v.push_back(c(0, 3, "Confronta Col.Vin.", "CondizUguVerticale", 46, {46, 47}, 4));
    v.push_back(
        c(0, 4, "Consecutivi Tot+Max", "ConBuconero", 63, {63, 64}, 5, A::Popup, "CMTT", 62));
    v.push_back(c(0, 5, "Consecutivi", "CondizSequenze", 5, range(5, 8), 6, A::Popup, "Seq33", 4));
    v.push_back(c(0, 6, "Cosecut.Pronostico", "CondizSequenze", 48, range(48, 50), 7, A::Popup,
                  "ConsPronostico", 47));
    v.push_back(c(0, 7, "Ritardo Ambi", "CondizAmbo", -1, {142}, 8, A::Interruttore, "", -1, 142));
    v.push_back(c(0, 8, "Differenza tra Somme", "DiffTraSomme", 0, {108, 109}, 9, A::Popup,
                  "DiFTaSomma11"));
    v.push_back(c(0, 9, "Dispari", "ConBuconero", 3, {3, 4}, 10, A::Popup, "BNVDD", 2));
    v.push_back(
        c(0, 10, "Distanza", "CondizioniTre", 1, range(115, 118), 11, A::Popup, "Distanzai"));
    v.push_back(
        c(0, 11, "Distanze pari disp.", "ConBuconero", 19, {19, 20}, 12, A::Popup, "BNVDD", 18));
    v.push_back(c(0, 12, "Gemelli", "CondizSola", 12, {12}, 13, A::Interruttore, "", -1, 12));
    v.push_back(
        c(0, 13, "Gruppi pari dispari", "ConBuconero", 21, {21, 22}, 14, A::Popup, "BNVDD", 20));
    v.push_back(
        c(0, 14, "Interruzioni", "CondizSequenze", 15, range(15, 18), 15, A::Popup, "Seq33", 14));
    v.push_back(
        c(0, 15, "Numero di Cifre", "CondizCifree", 110, {110}, 16, A::Interruttore, "", -1, 110));
    v.push_back(c(0, 16, "Pari", "ConBuconero", 1, {1, 2}, 17, A::Popup, "BNVDD", 0));
    v.push_back(
        c(0, 17, "Pari dispari", "CondizTre", 51, range(51, 61), 18, A::Popup, "SeqMiee", 50));
    v.push_back(c(0, 18, "Ritardo Somma Ambata", "CondizAmbata", 0, {141}, 19, A::Interruttore, "",
                  -1, 141));
    v.push_back(c(0, 19, "Debug", "DebuGG", -1, {}, 0));
    v.push_back(c(0, 20, "Rendimento Condiz.", "RendimentoCondizione", -1, {}, 0));
    // Column 1.
    v.push_back(c(1, 0, "Ponte", "ConBuconero", 13, {13, 14}, 20, A::Popup, "BNVDD", 12));
    v.push_back(
        c(1, 1, "Presenza Cifra", "CondizCifre", 1, range(131, 140), 21, A::Popup, "ContaCifre11"));
    v.push_back(
        c(1, 2, "Posiz. Decina Unit\xC3\xA0", "CondizCifrePerCasella", 88, range(88, 99), 22));
    v.push_back(c(1, 3, "Resto", "CondResti", 1, range(100, 107), 23, A::Popup, "Restiaa"));
    // The code list is empty because this cell does not depend on CondAttiva. The general loop in
    // aggiornaCondizioniInGioco skips it, and its colour and mark 24 come from the quadri data
    // instead.
    v.push_back(c(1, 4, "Quadri And Or", "ColAndOr", 1, {}, 24));
    v.push_back(c(1, 5, "Simmetrie", "CondizSequenze", 9, range(9, 11), 25, A::Popup, "Simm33", 8));
    v.push_back(
        c(1, 6, "Sequenze", "CondizSequenze", 38, range(38, 41), 26, A::Popup, "Seq33", 37));
    v.push_back(c(1, 7, "Sequele pari disp.", "SequeleDue", 23, range(23, 33), 27, A::Popup,
                  "SeqMiee", 22));
    v.push_back(c(1, 8, "Somma", "CondizioneDue", 1, range(111, 114), 28, A::Popup, "Sommai"));
    v.push_back(c(1, 9, "Distanza tra Numeri", "Condizioni4", 1, range(145, 159), 29));
    v.push_back(
        c(1, 10, "Somma Decine Un.", "CondDecUnita", 0, range(128, 130), 30, A::Popup, "Sommduu"));
    // These codes are not contiguous, so they are listed by hand. Their order fixes the captions:
    // 45 takes the first SDUD2 caption, 62 the second and 79 the third.
    v.push_back(c(1, 11, "Somma Uni.Dec. Diff.", "ConDecPiuUniDiff", -1, {45, 62, 79}, 31, A::Popup,
                  "SDUD2"));
    v.push_back(
        c(1, 12, "Vortice Diretto", "ConBuconero", 34, {34, 35}, 32, A::Popup, "BNVDD", 33));
    v.push_back(
        c(1, 13, "Vortice Inverso", "ConBuconero", 36, {36, 37}, 33, A::Popup, "BNVDD", 35));
    v.push_back(c(1, 14, "Somme + Picchetto", "PicchettoSomma", -1, {143}, 34, A::Interruttore, "",
                  -1, 143));
    v.push_back(
        c(1, 15, "Ritardi Vari", "CondRitardiVari", -1, {78}, 35, A::Interruttore, "", -1, 78));
    v.push_back(c(1, 16, "Faccio Tutto io", "RendimentoCondizioni", -1, {}, 0));
    v.push_back(c(1, 17, "Nati Stanchi", "InsCondizione", -1, {}, 0));
    v.push_back(c(1, 18, "Link", "Links", -1, {}, 41));
    v.push_back(c(1, 19, "Punti tra Condiz.", "LinksPunti", -1, {}, 42));
    v.push_back(c(1, 20, "Livelli", "livellazione", -1, {}, 0));
    // Tool cells are picked by position, so moving a cell to another row means updating this test
    // as well. It matches rows 19 and 20 of column 0 and rows 16 and 17 of column 1. Those cells
    // have no codes, which is why the colour Strumento survives the later colouring loop.
    for (auto& x : v)
        x.strumento =
            (x.colonna == 0 && x.riga >= 19) || (x.colonna == 1 && (x.riga == 16 || x.riga == 17));
    return v;
}

// Both bounds are included and nothing checks them against the row, so the caller must pass a last
// index that exists. Any value other than zero counts, negative ones too.
template <class Row>
bool anyNonZero(const Row& row, int from, int to) {
    for (int i = from; i <= to; ++i)
        if (row[static_cast<std::size_t>(i)] != 0) return true;
    return false;
}

// The code guard comes first in the && chain, so a code above 100 or below 0 gives false without
// reading the table. Passing from = 1 leaves the count in column 0 out of the test.
bool contiImpostati(const TabelleCondizioni& t, int code, int from = 0) {
    return code >= 0 && code <= 100 && anyNonZero(t.StatoCondStruttura[code], from, 6);
}

// Only a limit above zero counts, and column 0 is not looked at. Any code other than 142 falls
// through to the LimitiRitVari table, so callers must pass 142 or 78.
bool limitiPositivi(const TabelleCondizioni& t, int code) {
    if (code == 142) {
        for (int r = 0; r <= 15; ++r)
            for (int k = 1; k <= 8; ++k)
                if (t.LimitiAmbo[r][k] > 0) return true;
        return false;
    }
    for (int r = 0; r <= 5; ++r)
        for (int k = 1; k <= 8; ++k)
            if (t.LimitiRitVari[r][k].units() > 0) return true;
    return false;
}

// The value tables shared by both tests, with the range each one scans.
std::optional<bool> valoriTabella(const TabelleCondizioni& t, int code, bool popup) {
    // The popup flag matters for the remainders alone: values 0 to 8 are scanned for a popup item,
    // 0 to 10 for the cell colour. Row offsets differ from table to table. Code 100 reads row 0 of
    // its table, while 111, 119, 125 and 145 read row 1 of theirs, so an offset cannot be copied
    // from one line to the next.
    if (code >= 100 && code <= 107)
        return anyNonZero(t.StatoCondResti[code - 100], 0, popup ? 8 : 10);
    if (code == 108 || code == 109) return anyNonZero(t.StatoCondDiffSomme[code - 108], 0, 84);
    if (code == 110) return anyNonZero(t.StatoNumeroCifre, 0, 10);
    if (code >= 111 && code <= 114) return anyNonZero(t.StatoCondSomme[code - 110], 0, 525);
    if (code >= 115 && code <= 118) return anyNonZero(t.StatoCondDistanze[code - 115], 1, 90);
    if (code >= 119 && code <= 124) return anyNonZero(t.StatoCondCasella[code - 118], 1, 90);
    if (code >= 125 && code <= 127) return anyNonZero(t.StatoCondBaricentro[code - 124], 0, 90);
    if (code >= 128 && code <= 130) return anyNonZero(t.StatoCondDecUnita[code - 128], 0, 94);
    if (code >= 131 && code <= 140) return anyNonZero(t.StatoPresenzaCifre[code - 131], 0, 7);
    if (code == 141) {
        for (int v = 0; v <= 300; ++v)
            if (t.StatoAmbata[v] > 0) return true;
        return false;
    }
    if (code == 142 || code == 78) return limitiPositivi(t, code);
    if (code >= 145 && code <= 159) return anyNonZero(t.StatoCondDistNumeri[code - 144], 1, 90);
    if (code >= 88 && code <= 99) return anyNonZero(t.CifraCasellaStato[code - 88], 0, 9);
    // An empty result means that no table here owns the code, which is different from false, "the
    // table is all zero". Callers rely on the difference to decide whether to try contiImpostati.
    return std::nullopt;
}
}  // namespace

// The list is built on the first call and never changed afterwards, so references to it and the
// pointers handed out by cella stay valid while the program runs normally.
const std::vector<CellaPannello>& cellePannello() {
    static const std::vector<CellaPannello> cells = costruisciCelle();
    return cells;
}

// Returns null when no cell sits at that position, and both right-click entry points test for it
// before reading the cell.
const CellaPannello* cella(int colonna, int riga) {
    for (const auto& x : cellePannello())
        if (x.colonna == colonna && x.riga == riga) return &x;
    return nullptr;
}

// The position in this array is the menu item number, the same number that cells hold in voceMenu
// and that indexes segni. Items 1 to 19 belong to column 0 and 20 to 35 to column 1, followed by
// tools, separators and the link entries. Inserting a text in the middle would shift every later
// mark, so the cell table would have to change with it.
const std::array<const char*, 45>& vociMenuCondizioni() {
    static const std::array<const char*, 45> v = {"",
                                                  "Baricentro",
                                                  "Casella",
                                                  "Colonne filtro AND",
                                                  "Confronta Colonne Vincenti",
                                                  "Consecutivi Tot Max",
                                                  "Consecutivi",
                                                  "Consecutivit\xC3\xA0 Pronostico",
                                                  "Ritardo Ambi",
                                                  "Differenza tra Somme",
                                                  "Dispari",
                                                  "Distanza",
                                                  "Distanze pari dispari",
                                                  "Gemelli",
                                                  "Gruppi pari dispari",
                                                  "Interruzioni",
                                                  "Numero di Cifre",
                                                  "Pari",
                                                  "Pari dispari",
                                                  "Ritardo Somma Ambate",
                                                  "Ponte",
                                                  "Presenze Cifre",
                                                  "Posizione Unit\xC3\xA0 Decine",
                                                  "Resto",
                                                  "Quadri AND OR",
                                                  "Simmetrie",
                                                  "Sequenze",
                                                  "Sequele Pari Dispari",
                                                  "Somma",
                                                  "Distanza tra Numeri",
                                                  "Somma Decine Unit\xC3\xA0",
                                                  "Somma Decine+Unit\xC3\xA0 Differenti",
                                                  "Vortice diretto",
                                                  "Vortice inverso",
                                                  "Somma + Somma Picchetto",
                                                  "Ritardi Vari",
                                                  "Debug",
                                                  "Faccio Tutto Io",
                                                  "Nati Stanchi",
                                                  "Rendimento Condizione",
                                                  "-",
                                                  "Link",
                                                  "Punti tra Condizioni",
                                                  "-",
                                                  "Livello"};
    return v;
}

// Decides whether a code has something to switch: it enables popup items and gates the single
// switches. It is looser than haImpostazioni in places. For code 79 it scans from value 0 instead
// of 1, and for codes 0 and 143 it looks at the chosen numbers rather than at points or intervals.
bool haValoriPopup(const TabelleCondizioni& t, const FiltriSistema& f, int code) {
    if (code == 0) {
        // Row 0 is not used, so the size must be at least 2 before row 1 can be read.
        const auto& n = f.colonne.ColFiltroNumeri;
        return n.size() > 1 && anyNonZero(n[1], 1, 90);
    }
    if (code == 143) return anyNonZero(t.NumeriColPicchetto[1], 1, 90);
    if (code == 79) return anyNonZero(t.StatoDecUniDiff, 0, 12);
    // The if tests whether a table owns the code, not whether it holds values. An owned code with
    // an all-zero table therefore returns false here. Codes such as 78 or 88 also lie within the 0
    // to 100 that contiImpostati accepts, so this lookup has to come first.
    if (auto v = valoriTabella(t, code, true)) return *v;
    return contiImpostati(t, code);
}

// Decides whether a code that is switched off still has settings, which is what turns its cell
// yellow in aggiornaCondizioniInGioco.
bool haImpostazioni(const TabelleCondizioni& t, const FiltriSistema& f, int code) {
    if (code == 0) {
        const auto& p = f.colonne.ColFiltroPunti;
        const auto& q = f.colonne.ColFiltroConsecutivi;
        return (p.size() > 1 && anyNonZero(p[1], 0, 6)) || (q.size() > 1 && anyNonZero(q[1], 0, 6));
    }
    if (code == 143) {
        for (int r = 1; r <= 5; ++r)
            for (int v = 1; v <= 4; ++v)
                if (t.IntervalliColPicchetto[1][r][v] > 0) return true;
        return false;
    }
    if (code == 79) return anyNonZero(t.StatoDecUniDiff, 1, 12);
    // Column 0 is left out for these two codes. A row whose only nonzero count is in column 0
    // enables the popup item through haValoriPopup, yet does not turn the cell yellow.
    if (code == 45 || code == 62) return contiImpostati(t, code, 1);
    if (auto v = valoriTabella(t, code, false)) return *v;
    return contiImpostati(t, code);
}

namespace {
// The "Livelli" cell: grey when a level in use has limits, light yellow
// when one has a Max of 0.
ColoreCella coloreLivelli(const TabelleCondizioni& t, const ColonneFiltro& f, std::string* err) {
    // The sources are examined in a fixed order and the first yellow is final, while grey can
    // still be replaced by yellow from a later source. With no level in use the colour stays
    // Predefinito.
    const auto& on = t.CondAttiva;
    ColoreCella colore = ColoreCella::Predefinito;
    bool yellow = false;
    // Takes the wide type so that the range check happens before narrowing to int. A level outside
    // 0 to 40 becomes 0, which callers treat as "no level", so it never indexes the level tables.
    // Only the first bad level is reported, since the text is written while err is still empty;
    // err may be null.
    auto lvl = [&](std::int64_t L) -> int {
        if (L < 0 || L > 40) {
            if (err && err->empty())
                *err = "Livello di recupero fuori intervallo: " + std::to_string(L);
            return 0;
        }
        return static_cast<int>(L);
    };
    // One source: grey test over all its levels first, then light yellow.
    auto source = [&](const std::vector<int>& levels, bool minCounts, bool yellowNeedsMinZero) {
        // Levels must be at least 1 here, and duplicates do no harm. Take levels 2 and 5 with Max
        // 3 and 0, Min 0 for both: level 2 makes the colour grey, then level 5 turns it yellow.
        // With yellowNeedsMinZero set, a level with Max 0 and Min 2 no longer gives yellow, and
        // with minCounts it gives grey.
        if (yellow) return;
        for (int L : levels)
            if (t.LivelliMax1[L] >= 1 || (minCounts && t.LivelliMin1[L] >= 1))
                colore = ColoreCella::Grigio;
        for (int L : levels) {
            bool y = t.LivelliMax1[L] == 0 && (!yellowNeedsMinZero || t.LivelliMin1[L] == 0);
            if (y) {
                colore = ColoreCella::Giallo;
                yellow = true;
                return;
            }
        }
    };
    std::vector<int> levels;
    // 1: count conditions.
    for (int code = 1; code <= 87; ++code)
        if (on[code] == 1)
            for (int cnt = 0; cnt <= 6; ++cnt)
                if (int L = lvl(t.LivelliCondStruttura[code][cnt]); L >= 1) levels.push_back(L);
    // For count conditions a Max of 0 is enough for yellow, whatever the Min is.
    source(levels, true, false);
    // 2: digits by position: never grey.
    levels.clear();
    for (int code = 88; code <= 99; ++code)
        if (on[code] == 1)
            for (int d = 0; d <= 9; ++d)
                if (int L = lvl(t.LivelliCifraCasella[code - 88][d]); L >= 1) levels.push_back(L);
    // Yellow is the sole outcome of this step. When no level has a Max of 0, a grey set by the
    // count conditions stays as it was.
    if (!yellow)
        for (int L : levels)
            if (t.LivelliMax1[L] == 0) {
                colore = ColoreCella::Giallo;
                yellow = true;
                break;
            }
    // 3: the first value condition in play with a level.
    levels.clear();
    // A code that is on but has level 0 does not stop the search. The break sits inside the nested
    // ifs and so leaves the loop over codes, which means that at most one level reaches source.
    for (int code = 100; code <= 200; ++code)
        if (on[code] == 1)
            if (int L = lvl(t.LivelliCondValore[code - 100]); L >= 1) {
                levels.push_back(L);
                break;
            }
    source(levels, true, true);
    // 4 and 5: groups of levels taken together.
    auto group = [&](const std::vector<int>& g) {
        if (yellow) return;
        bool anyLevel = false;
        for (int L : g) anyLevel |= L >= 1;
        if (!anyLevel) return;
        bool anyMax = false;
        for (int L : g) anyMax |= t.LivelliMax1[L] >= 1;  // level 0 contributes 0
        if (anyMax)
            colore = ColoreCella::Grigio;
        else {
            colore = ColoreCella::Giallo;
            yellow = true;
        }
    };
    if (on[110] == 1) {
        std::vector<int> g;
        for (int v = 0; v <= 10; ++v) g.push_back(lvl(t.LivelliNumeroCifre[v]));
        group(g);
    }
    for (int d = 0; d <= 9; ++d)
        if (on[131 + d] == 1) {
            std::vector<int> g;
            for (int cnt = 0; cnt <= 7; ++cnt) g.push_back(lvl(t.LivelliPresenzaCifre[d][cnt]));
            group(g);
        }
    // 6..10: grey on any limit, yellow when Max and Min are both 0.
    levels.clear();
    if (on[0] == 1) {
        // The declared column count may exceed the rows present, so the smaller one wins. With 10
        // columns declared and 6 rows, n is 5, because row 0 is not used. An empty vector gives -1
        // and the loop does not run.
        const int n =
            std::min<int>(f.NumColFiltro, static_cast<int>(f.ColFiltroRecupero.size()) - 1);
        for (int col = 1; col <= n; ++col)
            for (int k = 0; k < 2; ++k)
                for (int cnt = 0; cnt <= 6; ++cnt)
                    if (int L = lvl(f.ColFiltroRecupero[col][k][cnt]); L >= 1) levels.push_back(L);
    }
    source(levels, true, true);
    levels.clear();
    if (on[79] == 1)
        for (int v = 0; v <= 12; ++v)
            if (int L = lvl(t.LivelliDecUniDiff[v]); L >= 1) levels.push_back(L);
    source(levels, true, true);
    levels.clear();
    // The column count is capped at kMaxColPicchetto so that a larger stored count does not run
    // past that limit.
    if (on[143] == 1)
        for (int col = 1; col <= std::min<int>(t.NumColPicchetto, kMaxColPicchetto); ++col)
            for (int r = 1; r <= 5; ++r)
                if (int L = lvl(t.LivelliColPicchetto[col][r]); L >= 1) levels.push_back(L);
    source(levels, true, true);
    levels.clear();
    if (on[142] == 1)
        for (int r = 0; r <= 15; ++r)
            if (int L = lvl(t.LivelloAmbo[r]); L >= 1) levels.push_back(L);
    source(levels, true, true);
    levels.clear();
    if (on[78] == 1)
        for (int r = 0; r <= 5; ++r)
            if (int L = lvl(t.LivelloRitVari[r]); L >= 1) levels.push_back(L);
    source(levels, true, true);
    return colore;
}

// Link or points membership: grey when some code belongs, red when a member
// is switched off.
ColoreCella coloreGruppi(const TabelleCondizioni& t, const Tabella2<std::int16_t, 201, 16>& tab,
                         bool* membro) {
    // Clears the output flag first, so the caller can reuse one variable for both tables. Red is
    // final: grey is assigned only while the colour is still the default, so a later active member
    // cannot hide an inactive one.
    ColoreCella colore = ColoreCella::Predefinito;
    *membro = false;
    for (int code = 1; code <= 200; ++code)
        for (int g = 1; g <= 15; ++g)
            if (tab[code][g] > 0) {
                *membro = true;
                if (colore == ColoreCella::Predefinito) colore = ColoreCella::Grigio;
                if (t.CondAttiva[code] == 0) colore = ColoreCella::Rosso;
            }
    return colore;
}
}  // namespace

// Works in layers: base colours first, then the cells with codes, then the cells computed from
// other data. The errore pointer is passed on to the level check alone and may be null.
StatoPannello aggiornaCondizioniInGioco(const TabelleCondizioni& t, const FiltriSistema& f,
                                        std::string* errore) {
    StatoPannello s;
    for (const auto& x : cellePannello())
        s.colori[x.colonna][x.riga] =
            x.strumento ? ColoreCella::Strumento : ColoreCella::Predefinito;
    // Setting this before the general loop works because the "Livelli" cell has no codes and is
    // skipped there.
    s.colori[1][20] = coloreLivelli(t, f.colonne, errore);
    for (const auto& x : cellePannello()) {
        if (x.codici.empty()) continue;
        bool inPlay = false, yellow = false;
        // Yellow outranks grey, so the loop may stop at the first code that is off but has
        // settings. For "Pari", with codes 1 and 2, code 1 on and code 2 off with counts set gives
        // yellow, not grey.
        for (int code : x.codici) {
            if (t.CondAttiva[code] == 1)
                inPlay = true;
            else if (haImpostazioni(t, f, code)) {
                yellow = true;
                break;
            }
        }
        s.colori[x.colonna][x.riga] =
            yellow ? ColoreCella::Giallo
                   : (inPlay ? ColoreCella::Grigio : ColoreCella::Predefinito);
        if (x.voceMenu) {
            // The mark needs its own pass because the colour loop can stop early. If code 1 is off
            // with settings and code 2 is on, the colour loop ends before it sees code 2, yet the
            // menu item must still be marked.
            bool any = false;
            for (int code : x.codici) any |= t.CondAttiva[code] == 1;
            s.segni[x.voceMenu] = any;
        }
    }
    // Quadri And Or.
    bool quadroOn = false, quadroYellow = false;
    // An active quadro counts as on without a look at its points. An inactive one gives yellow
    // when column 1 of its points holds a nonzero value, and the size test keeps q inside a
    // shorter vector. The mark follows the active ones alone, so a yellow cell can be unmarked.
    for (int q = 1; q <= 20; ++q) {
        if (f.quadri.QuadroAttivo[q] == 1)
            quadroOn = true;
        else if (static_cast<std::size_t>(q) < f.quadri.QuadroColPunti.size() &&
                 anyNonZero(f.quadri.QuadroColPunti[q][1], 0, 6))
            quadroYellow = true;
    }
    s.colori[1][4] = quadroYellow ? ColoreCella::Giallo
                                  : (quadroOn ? ColoreCella::Grigio : ColoreCella::Predefinito);
    s.segni[24] = quadroOn;
    bool membro = false;
    s.colori[1][18] = coloreGruppi(t, t.LinkCondizioni, &membro);
    s.segni[41] = membro;
    s.colori[1][19] = coloreGruppi(t, t.PuntiCondizioni, &membro);
    s.segni[42] = membro;
    return s;
}

// --- right-click switches -------------------------------------------------

namespace {
struct Caption {
    const char* on;
    const char* off;
};

// Captions come back in the same order as the cell's codes, one pair per code. An empty list tells
// preparaPopup to build the text itself, as it does for Attivacc, Restiaa, SeqMiee and
// ContaCifre11. The base value matters for Seq33 and BNVDD, which several cells share.
std::vector<Caption> captionsFor(const std::string& popup, int base) {
    if (popup == "BaCentroi")
        return {{"Baricentro totale attivata", "Baricentro totale disattivata"},
                {"Baricentro pari attivata", "Baricentro pari disattivata"},
                {"Baricentro dispari attivata", "Baricentro dispari disattivata"}};
    if (popup == "CMTT")
        return {{"Consecutivi Totali attivata", "Consecutivi Totali disattivata"},
                {"Consecutivi Max attivata", "Consecutivi Max disattivata"}};
    if (popup == "ConsPronostico")
        return {{"Consecutivita 4 Attivata", "consecutivita 4 disattivata"},
                {"Consecutivita 3 Attivata", "consecutivita 3 disattivata"},
                {"Consecutivita 2 Attivata", "consecutivita 2 disattivata"}};
    if (popup == "DiFTaSomma11")
        return {{"Somma Minima attivata", "Somma Minima disattivata"},
                {"Somma Massima attivata", "Somma Massima disattivata"}};
    if (popup == "Distanzai")
        return {{"Distanza estrema attivata", "Distanza estrema disattivata"},
                {"Distanza minima attivata", "Distanza minima disattivata"},
                {"Distanza massima attivata", "Distanza massima disattivata"},
                {"Distanza media", "Distanza media"}};
    if (popup == "Sommai")
        return {{"Somma totale attivata", "Somma totale disattivata"},
                {"Somma pari attivata", "Somma pari disattivata"},
                {"Somma dispari attivata", "Somma dispari disattivata"},
                {"Somma ritardi", "Somma ritardi"}};
    if (popup == "Sommduu")
        return {{"Somma Decine attivata", "Somma Decine disattivata"},
                {"Somma Unita attivata", "Somma Unita disattivata"},
                {"Somma Tot Dec.+Uni. attivato", "Somma Tot Dec.+Uni. disattivato"}};
    if (popup == "SDUD2")
        return {{"Decine differenti attivata", "Decine differenti disattivata"},
                {"Unit\xC3\xA0 Differenti attivata", "Unit\xC3\xA0 Differenti disattivata"},
                {"Somma Decine Unit\xC3\xA0 attivata", "Somma Decine Unit\xC3\xA0 disattivata"}};
    if (popup == "Simm33")
        return {{"Simmetrie totali      attivato", "Simmetrie totali      disattivata"},
                {"Simmetrie dirette    attivato", "Simmetrie dirette    disattivata"},
                {"Simmetrie inverse  attivato", "Simmetrie inverse  disattivata"}};
    if (popup == "Seq33") {
        if (base == 4)
            return {{"Consecutivi 4         attivato", "Consecutivi 4         disattivata"},
                    {"Consecutivi 3         attivato", "Consecutivi 3         disattivata"},
                    {"Consecutivi 2         attivato", "Consecutivi 2         disattivata"},
                    {"Consecutivi 2   P.n attivato", "Consecutivi 2   P.n disattivata"}};
        if (base == 14)
            return {{"Interruzioni                    attivato",
                     "Interruzioni                    disattivato"},
                    {"Interruzioni pari              attivato",
                     "Interruzioni pari              disattivato"},
                    {"Interruzioni dispari         attivato",
                     "Interruzioni dispari         disattivato"},
                    {"Interr. consecutivi P.n   attivato", "Interr. consecutivi P.n  disattivato"}};
        // Reached for any base other than 4 and 14; in the cell table that is base 37, the
        // "Sequenze" cell.
        return {{"Sequenze 1 attivato", "Sequenze 1 disattivata"},
                {"Sequenze 2 attivato", "Sequenze 2 disattivata"},
                {"Sequenze 3 attivato", "Sequenze 3 disattivata"},
                {"Sequenze 4 attivato", "Sequenze 4 disattivata"}};
    }
    if (popup == "BNVDD") {
        switch (base) {
            case 2:
                return {{"Dispari                     attivata",
                         "Dispari                     disattivata"},
                        {"Dispari consecutivi  attivata", "Dispari consecutivi  disattivata"}};
            case 18:
                return {{"Distanze pari       attivata", "Distanze pari       disattivata"},
                        {"distanze dispari  attivata", "Distanze dispari  disattivata"}};
            case 20:
                return {{"Gruppi pari       attivata", "Gruppi pari       disattivata"},
                        {"Gruppi dispari  attivata", "Gruppi dispari  disattivata"}};
            case 0:
                return {
                    {"Pari                     attivata", "Pari                     disattivata"},
                    {"Pari consecutivi  attivata", "pari consecutivi  disattivata"}};
            case 12:
                return {{"Ponte                attivata", "Ponte                disattivata"},
                        {"Ponte Passo n  attivata", "Ponte Passo n  disattivata"}};
            case 33:
                return {{"Vortice diretto attivata", "Vortice diretto disattivata"},
                        {"Bracci diretto attivata", "Bracci diretto disattivata"}};
            // Catches every base not listed above; in the cell table that is 35, "Vortice
            // Inverso". A new cell that uses BNVDD needs its own case, or it will show these
            // captions.
            default:
                return {{"Vortice inverso attivata", "Vortice inverso disattivata"},
                        {"Bracci inverso attivata", "Bracci inverso disattivata"}};
        }
    }
    return {};
}

// Reads positions 1 to 6 and ignores position 0. Values 0, 1, 2 in the first three positions give
// "DP * " for sequele and "DP - " otherwise, while a value above 2 adds nothing.
std::string patternText(const std::array<std::uint8_t, 7>& cells, bool sequele) {
    std::string s;
    for (int k = 1; k <= 6; ++k) {
        switch (cells[k]) {
            case 0:
                s += "D";
                break;
            case 1:
                s += "P";
                break;
            case 2:
                s += sequele ? " * " : " - ";
                break;
            default:
                break;
        }
    }
    return s;
}

const char* titoloPopup(const std::string& p) {
    static const std::pair<const char*, const char*> titles[] = {
        {"BaCentroi", "BariCentro"},
        {"Attivacc", "Attiva Casella "},
        {"CMTT", "Attiva Consecutivi Max Totale"},
        {"Restiaa", "Attiva Resti"},
        {"Sommai", "AttivaSomma"},
        {"Sommduu", "AttivaSD"},
        {"SDUD2", "SomDecUni"},
        {"Distanzai", "Distanza"},
        {"SeqMiee", "Sequele"},
        {"BNVDD", "Vortice"},
        {"Seq33", "Sequenze"},
        {"ConsPronostico", "Consecutivita Pronostico"},
        {"Simm33", "Bulla"},
        {"ContaCifre11", "ContaCifre"},
        {"DiFTaSomma11", "Differenza tra Somma"}};
    // The name is a std::string, so == compares the text and not the pointers. An unknown name
    // yields an empty title.
    for (const auto& [k, v] : titles)
        if (p == k) return v;
    return "";
}

// The item indices of the family items (on, off), or {-1, -1} when none.
std::pair<int, int> vociFamiglia(const std::string& p) {
    // These numbers continue after the code items, so they depend on how many codes the cell has.
    // Attivacc has six codes with indices 1 to 6, which puts its family items at 7 and 8. Restiaa
    // is the exception: its code items run from 0 to 7 and its family items are 10 and 11.
    if (p == "BaCentroi") return {4, 5};
    if (p == "Attivacc") return {7, 8};
    if (p == "Restiaa") return {10, 11};
    if (p == "Sommai") return {5, 6};
    if (p == "Sommduu" || p == "SDUD2" || p == "ConsPronostico" || p == "Simm33") return {4, 5};
    if (p == "Distanzai") return {5, 6};
    if (p == "SeqMiee") return {12, 13};
    if (p == "Seq33") return {5, 6};
    if (p == "ContaCifre11") return {11, 12};
    return {-1, -1};
}

const char* testoFamiglia(const std::string& p, bool on) {
    if (p == "Attivacc") return on ? "Tutto attivato" : "Tutto Disattivato";
    if (p == "Sommduu" || p == "SDUD2") return on ? "Tutto Attivato" : "Tutto Disattivato";
    if (p == "ConsPronostico") return on ? "Tuto Attivato" : "Tutto Disattivato";
    if (p == "ContaCifre11") return on ? "Tutto attivato" : "Tutto Disattivato";
    return on ? "Tutto attivato" : "Tutto disattivato";
}

// Family items switch a code only when it has a value set; the remainders
// scan values 0..10 here.
bool haValoriFamiglia(const TabelleCondizioni& t, const FiltriSistema& f, int code) {
    // A remainder whose only nonzero values are 9 or 10 is therefore switched by the family items,
    // even though haValoriPopup leaves its own item disabled.
    if (code >= 100 && code <= 107) return anyNonZero(t.StatoCondResti[code - 100], 0, 10);
    return haValoriPopup(t, f, code);
}
}  // namespace

// Gives no popup when the cell is missing, has another action, or has no code with values to
// switch. The result is a snapshot: segnata and abilitata record the state at this moment, and
// applicaVoce later compares segnata with the live table.
std::optional<PopupSwitch> preparaPopup(const TabelleCondizioni& t, const FiltriSistema& f,
                                        int colonna, int riga) {
    const CellaPannello* x = cella(colonna, riga);
    if (!x || x->azione != AzioneDestra::Popup) return std::nullopt;
    PopupSwitch p;
    p.nome = x->popup;
    p.titolo = titoloPopup(p.nome);
    // The cell's base is passed as well as the name, since the name alone does not identify the
    // cell for shared popups.
    const auto caps = captionsFor(p.nome, x->base);
    bool anyEnabled = false;
    for (std::size_t i = 0; i < x->codici.size(); ++i) {
        VocePopup v;
        const int code = x->codici[i];
        // Items count from 1 except for Restiaa, which counts from 0: code 100 gets index 0 there,
        // while code 125 in BaCentroi gets index 1.
        v.indice = p.nome == "Restiaa" ? static_cast<int>(i) : static_cast<int>(i) + 1;
        v.codice = code;
        v.abilitata = haValoriPopup(t, f, code);
        anyEnabled |= v.abilitata;
        v.segnata = t.CondAttiva[code] == 1;
        const bool on = v.segnata;
        if (i < caps.size()) {
            v.testo = on ? caps[i].on : caps[i].off;
        } else if (p.nome == "Attivacc") {
            // The two escaped bytes are the UTF-8 form of the degree sign, so code 119 reads " 1°
            // Casella attivata" when on. The space after \xB0 is needed: a hex escape takes in all
            // following hex digits, and the C of "Casella" is one.
            v.testo = " " + std::to_string(i + 1) +
                      (on ? "\xC2\xB0 Casella attivata" : "\xC2\xB0 Casella disattivata");
        } else if (p.nome == "Restiaa") {
            // The divisor shown is the position plus 2, so codes 100 to 107 appear as 2 to 9.
            v.testo =
                " " + std::to_string(i + 2) + (on ? " Diviso attivata" : " Diviso disattivata");
        } else if (p.nome == "ContaCifre11") {
            v.testo =
                "Presenza Cifra N\xC2\xB0 " + std::to_string(i) + (on ? "Attivato" : "Disattivato");
        } else if (p.nome == "SeqMiee") {
            // Two cells share this popup and base 22 marks the sequele one. Their pattern tables
            // start at different rows: code 23 reads row 0 of StatoCondSequele, while code 51
            // reads row 1 of PatternPariDispari.
            const bool sequele = x->base == 22;
            const auto& cells = sequele ? t.StatoCondSequele[i] : t.PatternPariDispari[i + 1];
            v.testo = patternText(cells, sequele) + (on ? "  Attivata" : "  Disattivata");
        }
        p.voci.push_back(std::move(v));
    }
    // The check waits until all items are built, because one enabled item is enough to show the
    // popup, with the others listed as disabled.
    if (!anyEnabled) return std::nullopt;
    auto [fOn, fOff] = vociFamiglia(p.nome);
    // The family items carry no code. What identifies them is famiglia, which is also the value
    // that applicaVoce writes into CondAttiva: 1 for all on, 0 for all off.
    if (fOn >= 0) {
        VocePopup a;
        a.indice = fOn;
        a.testo = testoFamiglia(p.nome, true);
        a.famiglia = 1;
        VocePopup b;
        b.indice = fOff;
        b.testo = testoFamiglia(p.nome, false);
        b.famiglia = 0;
        p.voci.push_back(a);
        p.voci.push_back(b);
    }
    return p;
}

// Applies one chosen item to the live tables. The popup p must be the one the item came from,
// since a family item finds the codes to switch by walking p.voci.
void applicaVoce(TabelleCondizioni& t, const FiltriSistema& f, const PopupSwitch& p,
                 const VocePopup& v) {
    if (v.famiglia >= 0) {
        // The family items are in the same list, so the famiglia test skips them before their code
        // is used. Values are read again from the tables instead of relying on abilitata, and
        // codes without values keep their state. The modified flag is raised afterwards whether or
        // not a code changed.
        for (const VocePopup& s : p.voci)
            if (s.famiglia < 0 && haValoriFamiglia(t, f, s.codice))
                t.CondAttiva[s.codice] = static_cast<std::uint8_t>(v.famiglia);
        t.CondizioniModificate = 1;
        return;
    }
    if (v.codice < 0 || !v.abilitata) return;
    // An item flips its code only when the live state still matches the snapshot. If the popup
    // showed the code as on and it has since been switched off, nothing is written and the
    // modified flag is left alone.
    if (t.CondAttiva[v.codice] == 1) {
        if (v.segnata) {
            t.CondAttiva[v.codice] = 0;
            t.CondizioniModificate = 1;
        }
    } else if (!v.segnata) {
        t.CondAttiva[v.codice] = 1;
        t.CondizioniModificate = 1;
    }
}

// Returns true only when the code was flipped, so false covers a missing cell, a cell with another
// action and a code without values. The value check applies in both directions: a code that is on
// but has no values left cannot be switched off here.
bool interruttoreCella(TabelleCondizioni& t, const FiltriSistema& f, int colonna, int riga) {
    const CellaPannello* x = cella(colonna, riga);
    if (!x || x->azione != AzioneDestra::Interruttore) return false;
    const int code = x->codiceInterruttore;
    if (!haValoriPopup(t, f, code)) return false;
    // Any state other than 1 becomes 1, the same reading of "on" that the colouring and the popup
    // use.
    t.CondAttiva[code] = t.CondAttiva[code] == 1 ? 0 : 1;
    t.CondizioniModificate = 1;
    return true;
}

}  // namespace klb
