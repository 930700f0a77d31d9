/*
 * Turns the text fields of the filter sheet into the numeric tables of ColonneFiltro and back, and
 * carries the edits of one column to its row. Field 1 holds the numbers; fields 2, 3 and 4 hold
 * the accepted values, recovery values and levels of measure 0, and fields 5, 6 and 7 those of
 * measure 1. Writers and readers share fixed cell widths, so they must change together. Both table
 * builders read a row's states before its levels, because the states decide which level cells
 * survive.
 */
#include "core/filter_windows/filter_sheet.h"

#include <algorithm>

#include "core/archive/archive_file.h"
#include "core/base/textfile.h"
#include "core/conditions/levels.h"

namespace klb {

namespace {

// Numeric value of the two characters at `pos` (0 past the end).
int dueCaratteri(std::string_view s, std::size_t pos) {
    if (pos >= s.size()) return 0;
    return valoreCampo(s.substr(pos, 2));
}

// Decides whether a row counts as filled. Place 0 is the blank that testoNumeriInOrdine puts
// first; text in the other fields does not make a row filled.
bool haNumeri(const RigaFiltro& r) { return dueCaratteri(r.campo[1], 1) > 0; }

// Levels of the values in recovery keep their old cell, every other value
// reads "--": only recovery values carry a level.
std::string livelliSoloRecupero(std::string_view vecchio, const std::uint8_t* stati) {
    // With only value 2 in recovery the result is "----", the old cell at places 4 and 5, then
    // "--------". It is 14 characters long, so 2 * v stays the place of v's cell.
    std::string out;
    for (int v = 0; v <= 6; ++v) {
        if (stati[v] == 2) {
            std::string cella = static_cast<std::size_t>(2 * v) < vecchio.size()
                                    ? std::string(vecchio.substr(2 * v, 2))
                                    : std::string();
            cella.resize(2, ' ');
            out += cella;
        } else {
            out += "--";
        }
    }
    return out;
}

// Levels are left to leggiLivelliRiga, because the callers first adjust the level cells by the
// states stored here.
void leggiRiga(const RigaFiltro& r, ColonneFiltro& t, int c) {
    const auto i = static_cast<std::size_t>(c);
    t.ColFiltroNumeri[i] = leggiNumeri(r.campo[1]);
    const Stati7 p = leggiStati(r.campo[2], r.campo[3]);
    const Stati7 q = leggiStati(r.campo[5], r.campo[6]);
    for (int v = 0; v <= 6; ++v) {
        t.ColFiltroPunti[i][static_cast<std::size_t>(v)] = p[static_cast<std::size_t>(v)];
        t.ColFiltroConsecutivi[i][static_cast<std::size_t>(v)] = q[static_cast<std::size_t>(v)];
    }
}

void leggiLivelliRiga(const RigaFiltro& r, ColonneFiltro& t, int c) {
    const auto i = static_cast<std::size_t>(c);
    const Livelli7 lp = leggiLivelli(r.campo[4]);
    const Livelli7 lc = leggiLivelli(r.campo[7]);
    for (int v = 0; v <= 6; ++v) {
        t.ColFiltroRecupero[i][0][static_cast<std::size_t>(v)] =
            static_cast<std::uint8_t>(lp[static_cast<std::size_t>(v)]);
        t.ColFiltroRecupero[i][1][static_cast<std::size_t>(v)] =
            static_cast<std::uint8_t>(lc[static_cast<std::size_t>(v)]);
    }
}

// Tables for filter columns 0..n, all zero, levels cleared.
void dimensionaTabelle(ColonneFiltro& t, int n) {
    // Rows count from 1 and entry 0 stands for no row, hence one entry more than n.
    const auto k = static_cast<std::size_t>(n) + 1;
    t.ColFiltroNumeri.assign(k, {});
    t.ColFiltroPunti.assign(k, {});
    t.ColFiltroConsecutivi.assign(k, {});
    t.ColFiltroRecupero.assign(kMaxColFiltro + 1, {});
}

bool qualcheRigaPienaDopo(const FoglioFiltro& f, int r) {
    for (int k = r + 1; k <= f.capacita(); ++k)
        if (haNumeri(f[k])) return true;
    return false;
}

}  // namespace

bool RigaFiltro::vuota() const { return !haNumeri(*this); }

// Ends at the first gap, while ultimaPiena searches from the bottom: with rows 1, 2 and 4 filled
// this gives 2 and ultimaPiena gives 4.
int FoglioFiltro::righeInUso() const {
    for (int r = 1; r <= capacita(); ++r)
        if ((*this)[r].vuota()) return r - 1;
    return capacita();
}

int FoglioFiltro::ultimaPiena() const {
    for (int r = capacita(); r >= 1; --r)
        if (!(*this)[r].vuota()) return r;
    return 0;
}

// A number with its blanks takes 5 places if it has one digit and 4 if it has two, the same steps
// numeriLetti makes. For 5 and 12 the text has 5 at place 1, 12 at place 6 and length 10.
std::string testoNumeriInOrdine(const std::vector<int>& numeri) {
    if (numeri.empty()) return {};
    std::string s = " ";
    for (int n : numeri) s += std::to_string(n) + (n > 9 ? "  " : "    ");
    return s;
}

// Membership keeps no order, so a row imported as 12, 5 reads 5, 12 once it has been edited and
// written back.
std::string testoNumeri(const Appartenenza& membri) {
    std::vector<int> v;
    for (int n = 1; n <= 90; ++n)
        if (membri[static_cast<std::size_t>(n)] == 1) v.push_back(n);
    return testoNumeriInOrdine(v);
}

// Stops at the first cell whose value is 0. pos is 1 for a sheet field, 0 for a matrix line.
std::vector<int> numeriLetti(std::string_view campo, std::size_t pos) {
    std::vector<int> out;
    while (pos < campo.size()) {
        const int v = dueCaratteri(campo, pos);
        if (v == 0) break;
        out.push_back(v);
        pos += v > 9 ? 4 : 5;
    }
    return out;
}

Appartenenza leggiNumeri(std::string_view campo) {
    Appartenenza a{};
    for (int v : numeriLetti(campo, 1))
        if (v >= 1 && v <= 90) a[static_cast<std::size_t>(v)] = 1;
    return a;
}

int contaNumeri(const Appartenenza& membri) {
    int c = 0;
    for (int n = 1; n <= 90; ++n) c += membri[static_cast<std::size_t>(n)] == 1;
    return c;
}

std::string testoStati(const Stati7& stati, std::uint8_t stato) {
    std::string s;
    for (int v = 0; v <= 6; ++v)
        if (stati[static_cast<std::size_t>(v)] == stato) s += static_cast<char>('0' + v);
    return s;
}

// Recovery is written second and wins: accepted "234" with recovery "3" gives state 1 to values 2
// and 4, state 2 to value 3. Other characters are skipped.
Stati7 leggiStati(std::string_view accettati, std::string_view recupero) {
    Stati7 s{};
    for (char ch : accettati)
        if (ch >= '0' && ch <= '6') s[static_cast<std::size_t>(ch - '0')] = 1;
    for (char ch : recupero)
        if (ch >= '0' && ch <= '6') s[static_cast<std::size_t>(ch - '0')] = 2;
    return s;
}

std::string testoLivelli(const Livelli7& livelli) {
    std::string s;
    // A level outside 0..40 is written as entry 0, which keeps the table index in range.
    for (std::int32_t l : livelli)
        s += lettereLiv()[static_cast<std::size_t>(l >= 0 && l <= 40 ? l : 0)];
    return s;
}

Livelli7 leggiLivelli(std::string_view campo) {
    Livelli7 l{};
    for (std::size_t v = 0; v <= 6; ++v)
        if (2 * v < campo.size()) l[v] = livelloDaCodice(campo.substr(2 * v, 2));
    return l;
}

EsitoFoglio costruisciColonneFiltro(FoglioFiltro& foglio, ColonneFiltro& t,
                                    const DomandaLivello& chiedi) {
    int L = kRigheFoglio;
    for (int r = 1; r <= kRigheFoglio; ++r) {
        RigaFiltro& riga = foglio[r];
        if (!haNumeri(riga)) {
            for (int k = 2; k <= 7; ++k) riga.campo[static_cast<std::size_t>(k)].clear();
            if (qualcheRigaPienaDopo(foglio, r)) return {ProblemaFoglio::ColonnaMancante, r};
            // The empty row that ends the list is counted too: three filled rows give L = 4, and
            // column 4 has neither numbers nor states.
            L = r;
            break;
        }
        // A recovery value whose level cell reads "--".
        int misura = -1, valore = 0;
        // Looks for the first recovery value without a level, measure 0 before measure 1, so
        // chiedi is asked at most once per row.
        for (int m = 0; m <= 1 && misura < 0; ++m) {
            const std::string rec = ltrim(riga.campo[m == 0 ? 3 : 6], " ");
            const std::string& liv = riga.campo[m == 0 ? 4 : 7];
            for (char ch : rec) {
                if (ch < '0' || ch > '6') continue;
                // An empty cell is as good as "--": the value has no level.
                const std::size_t at = static_cast<std::size_t>(ch - '0') * 2;
                const std::string cella = at < liv.size() ? trim(liv.substr(at, 2)) : std::string();
                if (cella.empty() || cella == "--") {
                    misura = m;
                    valore = ch - '0';
                    break;
                }
            }
        }
        // True from chiedi stops the build and hands back row, measure and value; false lets the
        // value go on without a level. With no chiedi the question is skipped.
        if (misura >= 0 && chiedi && chiedi(r, misura, valore))
            return {ProblemaFoglio::LivelloDaInserire, r, misura, valore};
        if (trim(riga.campo[2]).empty() && trim(riga.campo[3]).empty() &&
            trim(riga.campo[5]).empty() && trim(riga.campo[6]).empty())
            return {ProblemaFoglio::PuntiMancanti, r};
    }
    // The tables are first touched here, so a problem found above leaves t as it was.
    dimensionaTabelle(t, L);
    for (int r = 1; r <= L; ++r) {
        RigaFiltro& riga = foglio[r];
        leggiRiga(riga, t, r);
        // Needs the states leggiRiga has just stored and must precede leggiLivelliRiga, or levels
        // of values outside recovery would reach the tables.
        riga.campo[4] = livelliSoloRecupero(riga.campo[4],
                                            t.ColFiltroPunti[static_cast<std::size_t>(r)].data());
        riga.campo[7] = livelliSoloRecupero(
            riga.campo[7], t.ColFiltroConsecutivi[static_cast<std::size_t>(r)].data());
        leggiLivelliRiga(riga, t, r);
    }
    t.NumColFiltro = L;
    return {};
}

// Unlike costruisciColonneFiltro it neither asks for levels nor demands states, and its
// NumColFiltro counts the filled rows only.
EsitoFoglio preparaColonneFiltro(FoglioFiltro& foglio, ColonneFiltro& t) {
    const int N = foglio.righeInUso();
    if (N < kRigheFoglio && qualcheRigaPienaDopo(foglio, N + 1))
        return {ProblemaFoglio::ColonnaMancante, N + 1};
    dimensionaTabelle(t, N);
    for (int r = 1; r <= N; ++r) {
        RigaFiltro& riga = foglio[r];
        leggiRiga(riga, t, r);
        const auto i = static_cast<std::size_t>(r);
        auto inRecupero = [](const auto& s) { return std::find(s.begin(), s.end(), 2) != s.end(); };
        // The level field is cleared when its measure has no recovery value; with at least one it
        // is kept whole, cells of other values included.
        if (!inRecupero(t.ColFiltroPunti[i])) riga.campo[4].clear();
        if (!inRecupero(t.ColFiltroConsecutivi[i])) riga.campo[7].clear();
        leggiLivelliRiga(riga, t, r);
    }
    t.NumColFiltro = N;
    return {};
}

FoglioFiltro riempiGrigliaFiltro(const ColonneFiltro& t) {
    FoglioFiltro f;
    // Entry 0 is no column, hence the size less 1; an empty table gives -1 and the loop does not
    // run.
    const int n = std::min<int>(
        {t.NumColFiltro, kRigheFoglio, static_cast<int>(t.ColFiltroNumeri.size()) - 1});
    for (int c = 1; c <= n; ++c) {
        const auto i = static_cast<std::size_t>(c);
        RigaFiltro& r = f[c];
        r.campo[1] = testoNumeri(t.ColFiltroNumeri[i]);
        Stati7 p{}, q{};
        if (i < t.ColFiltroPunti.size()) std::copy_n(t.ColFiltroPunti[i].begin(), 7, p.begin());
        if (i < t.ColFiltroConsecutivi.size())
            std::copy_n(t.ColFiltroConsecutivi[i].begin(), 7, q.begin());
        auto conBianco = [](std::string s) { return s.empty() ? s : " " + s; };
        r.campo[2] = conBianco(testoStati(p, 1));
        r.campo[3] = conBianco(testoStati(p, 2));
        r.campo[5] = conBianco(testoStati(q, 1));
        r.campo[6] = conBianco(testoStati(q, 2));
        Livelli7 lp{}, lc{};
        if (i < t.ColFiltroRecupero.size())
            for (std::size_t v = 0; v <= 6; ++v) {
                lp[v] = t.ColFiltroRecupero[i][0][v];
                lc[v] = t.ColFiltroRecupero[i][1][v];
            }
        r.campo[4] = testoLivelli(lp);
        r.campo[7] = testoLivelli(lc);
    }
    return f;
}

// The height steps up after each 16 numbers as far as 80: 16 gives 230, 17 gives 420, and from 81
// on it stays 1250.
int altezzaRiga(int n) {
    if (n > 80) return 1250;
    if (n > 64) return 1050;
    if (n > 48) return 840;
    if (n > 32) return 630;
    if (n > 16) return 420;
    return 230;
}

ColonnaInModifica ColonnaInModifica::da(const RigaFiltro& r) {
    ColonnaInModifica c;
    c.numeri = leggiNumeri(r.campo[1]);
    c.punti = leggiStati(r.campo[2], r.campo[3]);
    c.consecutivi = leggiStati(r.campo[5], r.campo[6]);
    c.livelli[0] = leggiLivelli(r.campo[4]);
    c.livelli[1] = leggiLivelli(r.campo[7]);
    return c;
}

void scriviRigaFiltro(FoglioFiltro& foglio, const ColonnaInModifica& c, int& rigaCorrente,
                      int& ultimaRiga) {
    if (ultimaRiga == 0) ultimaRiga = 1;
    // A row beyond the last one is pulled back so that no gap opens: with ultimaRiga 5 and
    // rigaCorrente 9 it becomes 6, or 5 if row 5 is empty.
    if (ultimaRiga < rigaCorrente && ultimaRiga < foglio.capacita())
        rigaCorrente = foglio[ultimaRiga].vuota() ? ultimaRiga : ultimaRiga + 1;
    rigaCorrente = std::clamp(rigaCorrente, 1, foglio.capacita());
    RigaFiltro& r = foglio[rigaCorrente];
    r.campo[1] = testoNumeri(c.numeri);
    ultimaRiga = std::max(ultimaRiga, rigaCorrente);
    r.campo[2] = testoStati(c.punti, 1);
    if (foglio.quadro()) return;  // a quadro's row has its hit counts only
    r.campo[3] = testoStati(c.punti, 2);
    r.campo[5] = testoStati(c.consecutivi, 1);
    r.campo[6] = testoStati(c.consecutivi, 2);
    // Without recovery values the old level text stays in the field until a table builder clears
    // or overwrites it.
    if (!r.campo[3].empty()) r.campo[4] = testoLivelli(c.livelli[0]);
    if (!r.campo[6].empty()) r.campo[7] = testoLivelli(c.livelli[1]);
}

void cambiaStatoValore(ColonnaInModifica& c, int misura, int valore, int modo) {
    if (valore < 0 || valore > 6 || misura < 0 || misura > 1) return;
    auto& s = c.stati(misura)[static_cast<std::size_t>(valore)];
    // Leaving recovery also drops the level. The state is 0 from here, so a toggle turns a
    // recovery value into an accepted one.
    if (s == 2) {
        c.livelli[static_cast<std::size_t>(misura)][static_cast<std::size_t>(valore)] = 0;
        s = 0;
    }
    if (modo == 1)
        s = 1;
    else if (modo == 3)
        s = 0;
    else
        s = s == 1 ? 0 : 1;
}

// A level puts the value in recovery; level 0 switches it off, even if it was accepted before.
void sceltaLivello(ColonnaInModifica& c, int misura, int valore, int livello) {
    if (valore < 0 || valore > 6 || misura < 0 || misura > 1) return;
    c.livelli[static_cast<std::size_t>(misura)][static_cast<std::size_t>(valore)] = livello;
    c.stati(misura)[static_cast<std::size_t>(valore)] = livello == 0 ? 0 : 2;
}

}  // namespace klb
