/*
 * Applies the range tools to the sheet's text rows in place and checks the bounds on equal points.
 * Numbers pass through a membership table and back to text with testoNumeri, while the settings
 * text is written by scriviImpostazioni. Import and replacement check before they write, so a
 * refusal comes back as an avviso with the sheet unchanged. For the bounds, contaInseribili
 * supplies the counts that verificaLimitiUguali compares with the minimums.
 */
#include "core/filter_windows/filter_tools.h"

#include <algorithm>

#include "core/base/textfile.h"

namespace klb {

namespace {

// Raises a to da before cutting it to the capacity, so 8..3 becomes 8..8. When da lies past the
// sheet the end falls below the start, as in 10001..10000, and callers must treat that as no rows.
std::pair<int, int> intervallo(const FoglioFiltro& f, int da, int a) {
    if (da < 1) da = 1;
    if (a < da) a = da;
    return {da, std::min(a, f.capacita())};
}

}  // namespace

bool ImpostazioniPresenze::valida() const {
    for (int v = 0; v <= 6; ++v)
        if (punti[static_cast<std::size_t>(v)] != 0 ||
            consecutivi[static_cast<std::size_t>(v)] != 0)
            return true;
    return false;
}

// Field 1 is left alone. Point states 0,0,1,1,2,0,0 give "23" in field 2 and " 4" in field 3;
// leggiStati skips the leading blank.
void scriviImpostazioni(RigaFiltro& r, const ImpostazioniPresenze& imp, TipoFoglio tipo) {
    r.campo[2] = testoStati(imp.punti, 1);
    if (tipo == TipoFoglio::Quadro) return;  // hit counts only
    r.campo[3] = " " + testoStati(imp.punti, 2);
    r.campo[4] = testoLivelli(imp.livelliPunti);
    r.campo[5] = " " + testoStati(imp.consecutivi, 1);
    r.campo[6] = " " + testoStati(imp.consecutivi, 2);
    r.campo[7] = testoLivelli(imp.livelliConsecutivi);
}

AvvisoFiltro avvisoPresenzeMancanti(TipoFoglio tipo) {
    if (tipo == TipoFoglio::Quadro)
        return {"Colonne filtro:",
                {"Inserisci le Colonne filtro da voler", "conseguire  grazie..!", "", ""}};
    return {"Colonne filtro And:",
            {"Inserisci le presenze da voler conseguire  grazie..!", "", "", ""}};
}

EsitoImportazione importaColonne(FoglioFiltro& f, const std::vector<std::vector<int>>& sorgente,
                                 int da, int a, const ImpostazioniPresenze& imp) {
    EsitoImportazione e;
    const int U = f.ultimaPiena();
    // Must run before da is raised to 1: that way both 0..5 and 1..5 count 5 columns.
    const int N = a - da + (da > 0 ? 1 : 0);
    if (da < 1) da = 1;
    if (N <= 0) return e;
    // Tests the requested count, even if blank or absent source columns would use fewer rows. With
    // 9990 rows in use, 1..11 gives 10001 and is refused before any write, which also keeps the
    // row indexes below inside the sheet.
    if (N + U > f.capacita()) {
        e.avviso = AvvisoFiltro{f.quadro() ? "Colonne filtro:" : "Colonne filtro And:",
                                {"Troppe colonne  N°= " + std::to_string(N + U),
                                 "Max " + std::to_string(f.capacita()) + " colonne", "", ""}};
        return e;
    }
    for (int t = 0; t < N; ++t) {
        const auto k = static_cast<std::size_t>(da - 1 + t);
        if (k >= sorgente.size()) break;  // the source is shorter than the range
        Appartenenza m{};
        for (int v : sorgente[k])
            if (v >= 1 && v <= 90) m[static_cast<std::size_t>(v)] = 1;
        // A column without valid numbers takes no row, so the appended rows stay contiguous.
        if (contaNumeri(m) == 0) continue;
        RigaFiltro& r = f[U + ++e.righeScritte];
        // Clears text left over in a row without numbers; a quadro's settings would not overwrite
        // fields 3..7.
        r = RigaFiltro{};
        r.campo[1] = testoNumeri(m);
        scriviImpostazioni(r, imp, f.tipo);
    }
    e.ultimaRiga = e.righeScritte > 0 ? U + e.righeScritte : 0;
    return e;
}

// A backwards range changes nothing here, unlike in eliminaRighe, and rows without numbers receive
// the settings too.
void modificaPunteggi(FoglioFiltro& f, int da, int a, const ImpostazioniPresenze& imp) {
    if (da < 1) da = 1;
    for (int r = da; r <= std::min(a, f.capacita()); ++r) scriviImpostazioni(f[r], imp, f.tipo);
}

int eliminaRighe(FoglioFiltro& f, int da, int a) {
    const auto [p, u] = intervallo(f, da, a);
    if (p > f.capacita()) return 0;
    int piene = 0;
    for (int r = p; r <= u; ++r) piene += !f[r].vuota();
    // Slot 0 is unused, so a row number is also its offset. After rows 3..5 are erased, row 6
    // becomes row 3, and the resize adds blank rows at the end to restore the fixed size.
    f.righe.erase(f.righe.begin() + p, f.righe.begin() + u + 1);
    f.righe.resize(static_cast<std::size_t>(f.capacita()) + 1);
    return piene;
}

EsitoSostituzione sostituisciNumero(FoglioFiltro& f, int da, int a, const std::string& ricerca,
                                    const std::string& sostituto) {
    EsitoSostituzione e;
    const auto s = parseInt(ricerca), n = parseInt(sostituto);
    if (!s || !n || *s < 1 || *s > 90 || *n < 1 || *n > 90) {
        e.avviso = AvvisoFiltro{
            "Sostituzione di Segni:",
            {"I numeri da cercare e da sostituire", "devono essere compresi tra 1 e 90.",
             "Nessuna colonna è stata cambiata.", ""}};
        return e;
    }
    const auto [p, u] = intervallo(f, da, a);
    // Every row is read first: a damaged row leaves the whole range as it was.
    std::vector<Appartenenza> letti;
    for (int r = p; r <= u; ++r) {
        Appartenenza m{};
        // numeriLetti keeps values above 90, which leggiNumeri would skip silently, so damage can
        // be noticed here.
        for (int v : numeriLetti(f[r].campo[1], 1)) {
            if (v > 90) {
                e.avviso = AvvisoFiltro{
                    "Colonna filtro danneggiata:",
                    {"Nella colonna N° " + std::to_string(r), "c'è un numero superiore a 90.",
                     "Nessuna colonna è stata cambiata.", ""}};
                return e;
            }
            if (v >= 1) m[static_cast<std::size_t>(v)] = 1;
        }
        letti.push_back(m);
    }
    for (int r = p; r <= u; ++r) {
        Appartenenza& m = letti[static_cast<std::size_t>(r - p)];
        // Tested before the searched number, so the row counts as refused even if it lacks that
        // number.
        if (m[static_cast<std::size_t>(*n)] == 1) {
            ++e.rifiutate;
            continue;
        }
        if (m[static_cast<std::size_t>(*s)] == 1) {
            m[static_cast<std::size_t>(*s)] = 0;
            m[static_cast<std::size_t>(*n)] = 1;
        }
        // Rows without the searched number are rewritten too, in ascending form. Replacing 3 with
        // 50 turns 3, 12, 40 into 12, 40, 50.
        f[r].campo[1] = testoNumeri(m);
    }
    e.eseguita = true;
    if (e.rifiutate > 0)
        e.avviso = AvvisoFiltro{"Avviso:",
                                {"non è stato possibile verificare",
                                 "il numero in = [ " + std::to_string(e.rifiutate) + "]  Colonne",
                                 "Per il semplice motivo che il numero ",
                                 "che si vuole inserire è presente nella colonna."}};
    return e;
}

Inseribili contaInseribili(const ColonneFiltro& t) {
    Inseribili ins;
    const int n = std::min<int>(t.NumColFiltro, static_cast<int>(t.ColFiltroPunti.size()) - 1);
    for (int c = 1; c <= n; ++c)
        for (std::size_t v = 0; v <= 6; ++v) {
            ins.punti[v] += t.ColFiltroPunti[static_cast<std::size_t>(c)][v] != 0;
            if (static_cast<std::size_t>(c) < t.ColFiltroConsecutivi.size())
                ins.consecutivi[v] += t.ColFiltroConsecutivi[static_cast<std::size_t>(c)][v] != 0;
        }
    return ins;
}

void limitiPerDialogo(ColonneFiltro& t) {
    for (auto* m : {&t.UgualiPuntiMax, &t.UgualiConsMax})
        for (auto& x : *m)
            if (x == kNessunLimite) x = 0;
}

void limitiPerTabelle(ColonneFiltro& t) {
    for (auto* m : {&t.UgualiPuntiMax, &t.UgualiConsMax})
        for (auto& x : *m)
            if (x == 0) x = kNessunLimite;
}

std::optional<LimiteErrato> verificaLimitiUguali(const ColonneFiltro& t, const Inseribili& ins) {
    for (int m = 0; m <= 1; ++m)
        for (std::size_t v = 0; v <= 6; ++v) {
            const std::int32_t min = m == 0 ? t.UgualiPuntiMin[v] : t.UgualiConsMin[v];
            const std::int32_t max = m == 0 ? t.UgualiPuntiMax[v] : t.UgualiConsMax[v];
            const std::int32_t i = m == 0 ? ins.punti[v] : ins.consecutivi[v];
            // If a value is not off in three filter columns, a minimum of 4 for it cannot be met
            // and is reported.
            if (min > i || min > max) return LimiteErrato{m, static_cast<int>(v)};
        }
    return std::nullopt;
}

AvvisoFiltro avvisoLimiteErrato() {
    return {"Errore:",
            {"Il valore minimo che si è inserito è superiore alla",
             "somma del singolo punteggio! o superiore al massimo",
             "punteggio inserito. Inserire un punteggio inferiore,",
             "o uguale al massimo punteggio inseribile."}};
}

}  // namespace klb
