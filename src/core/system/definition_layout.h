#pragma once
// The one description of the system definition file klb\<name>.qdf and of
// the AND/OR quadri block: the order of its records and the width of every
// value. The writer and both readers (current and previous layout) run this
// same description with a different visitor, so layout and tables cannot
// drift apart.
//
// A visitor provides:
//   static constexpr bool lettura;           true for readers
//   num(T&)        a value stored in a field of T's width (uint8_t, int16_t, int32_t)
//   conto(int32_t&) a header column count (written 0 unless columns are saved)
//   filler(v)      a 32-bit value written as v, read and discarded
//   testo(string&) a text alone on its line; false at end of file (readers)
//   percentuale(float&), centesimi(Currency&), lista(row) (quadri numbers)
//   riga()         end of a line (writer)
//   fine()         end of file reached (readers; the writer says false)
//   ok()           no failure so far
//   fallisci(why)  records a failure
#include <cstdint>
#include <string>

#include "core/conditions/tables.h"
#include "core/filters/filter_tables.h"
#include "core/system/system_state.h"

namespace klb {

enum class VersioneDefinizione { Corrente, Precedente };

// How a read of the description ended.
enum class EsitoLayout { Completo, Corto, Fallito };

struct VistaDefinizione {
    SistemaCorrente& s;
    TabelleCondizioni& t;
    FiltriSistema& f;
};

// The AND/OR quadri block (also the whole of andor\AndOr.txt).
template <class V>
void layoutQuadri(V& v, QuadriAndOr& q) {
    for (int i = 1; i <= kMaxQuadri; ++i) v.num(q.QuadroAttivo[i]);
    v.riga();
    for (int k = 0; k <= kMaxQuadri; ++k) v.num(q.QuadriOrAccettati[k]);
    v.riga();
    for (int i = 1; i <= kMaxQuadri; ++i) {
        v.num(q.QuadroModo[i]);
        v.num(q.QuadroColMin[i]);
        v.num(q.QuadroColMax[i]);
        v.num(q.QuadroPuntiMin[i]);
        v.num(q.QuadroPuntiMax[i]);
        v.riga();
    }
    for (int i = 1; i <= kMaxQuadri; ++i) {
        v.num(q.QuadroNumColonne[i]);
        v.riga();
        if (!v.ok()) return;
        const std::int32_t n = q.QuadroNumColonne[i];
        if (n < 0 || n > kMaxColQuadro) {
            v.fallisci("quadro " + std::to_string(i) + " con " + std::to_string(n) +
                       " colonne filtro");
            return;
        }
        if constexpr (V::lettura) {
            if (n > 0) q.ColonneQuadro[i].assign(static_cast<std::size_t>(n) + 1, {});
        }
        for (int c = 1; c <= n && v.ok(); ++c) {
            v.lista(q.ColonneQuadro[i][c]);
            v.riga();
            for (int h = 0; h <= 6; ++h) v.num(q.QuadroColPunti[i][c][h]);
            v.riga();
        }
    }
}

// `soloIntestazione`: stop after record 4 (open mode 1, columns without
// conditions).
template <class V>
EsitoLayout layoutDefinizione(V& v, VistaDefinizione d, VersioneDefinizione ver,
                              bool soloIntestazione = false) {
    SistemaCorrente& s = d.s;
    TabelleCondizioni& t = d.t;
    ColonneFiltro& fc = d.f.colonne;
    const bool prec = ver == VersioneDefinizione::Precedente;
    const int codiciLink = prec ? 140 : 200;

    // Record 1: the header.
    v.num(s.GaranziaSistema);
    v.num(fc.NumColFiltro);
    v.num(s.TipoSviluppo);
    v.num(s.QuoteSistema);
    v.conto(s.ColonneFinali);
    v.num(s.ColonneTrovate);
    v.filler(0);
    v.conto(s.NumColonne);
    v.conto(s.ColonneCaricate);
    v.num(s.CodiceOrtogonale);
    v.num(s.ColonneRappresentate);
    for (int k = 12; k <= 20; ++k) v.filler(0);
    v.riga();
    // Record 2: the forecast.
    for (int n = 1; n <= 90; ++n) v.num(s.StatoNumeriPronostico[n]);
    v.riga();
    if (!v.ok()) return EsitoLayout::Fallito;
    // Record 3: the kind text; a file may end before it.
    if (!v.testo(s.TipoSistema)) {
        fc.NumColFiltro = 0;
        return EsitoLayout::Corto;
    }
    // Record 4; a file may end before it.
    if (v.fine()) {
        fc.NumColFiltro = 0;
        return EsitoLayout::Corto;
    }
    v.num(t.FlagStatoSistema);
    v.riga();
    if (soloIntestazione) return v.ok() ? EsitoLayout::Completo : EsitoLayout::Fallito;
    // Record 5: a file may end before any of its lines.
    for (int c = 1; c <= 100; ++c) {
        if (v.fine()) {
            t.StatoCondStruttura = {};
            t.LivelliCondStruttura = {};
            s.GaranziaSistema = fc.NumColFiltro = s.TipoSviluppo = s.QuoteSistema = 0;
            s.ColonneFinali = s.ColonneTrovate = s.NumColonne = s.ColonneCaricate = 0;
            s.CodiceOrtogonale = s.ColonneRappresentate = 0;
            return EsitoLayout::Corto;
        }
        for (int k = 0; k <= 6; ++k) v.num(t.StatoCondStruttura[c][k]);
        v.riga();
    }
    // Record 6.
    v.percentuale(s.PercentualeRiduzione);
    // Records 7 to 10: links.
    for (int c = 1; c <= codiciLink; ++c) {
        for (int l = 1; l <= kMaxLink; ++l) v.num(t.LinkCondizioni[c][l]);
        v.riga();
    }
    for (int l = 1; l <= kMaxLink; ++l) v.num(t.LinkAttiva[l]);
    v.riga();
    for (int b = 1; b <= 2; ++b) {
        for (int l = 1; l <= kMaxLink; ++l) v.num(t.ErroriAmmessiLink[b][l]);
        v.riga();
    }
    for (int c = 1; c <= codiciLink; ++c) v.num(t.LinkDellaCondizione[c]);
    v.riga();
    // Records 11 to 14: points quadri.
    for (int c = 1; c <= codiciLink; ++c) {
        for (int l = 1; l <= kMaxLink; ++l) v.num(t.PuntiCondizioni[c][l]);
        v.riga();
    }
    for (int l = 1; l <= kMaxLink; ++l) v.num(t.QuadroPuntiAttivo[l]);
    v.riga();
    for (int b = 1; b <= 2; ++b) {
        for (int l = 1; l <= kMaxLink; ++l) v.num(t.PuntiIndovinatiQuadro[b][l]);
        v.riga();
    }
    for (int c = 1; c <= codiciLink; ++c) v.num(t.QuadroPuntiDellaCondizione[c]);
    v.riga();
    // Records 15 to 23: value states.
    for (int dgt = 0; dgt <= 9; ++dgt) {
        for (int k = 0; k <= 7; ++k) v.num(t.StatoPresenzaCifre[dgt][k]);
        v.riga();
    }
    for (int k = 0; k <= 10; ++k) v.num(t.StatoNumeroCifre[k]);
    v.riga();
    for (int r = 0; r <= 9; ++r) {
        for (int k = 0; k <= 10; ++k) v.num(t.StatoCondResti[r][k]);
        v.riga();
    }
    for (int sub = 1; sub <= 4; ++sub) {
        for (int k = 0; k <= 525; ++k) v.num(t.StatoCondSomme[sub][k]);
        v.riga();
    }
    for (int sub = 1; sub <= 3; ++sub) {
        for (int k = 0; k <= 90; ++k) v.num(t.StatoCondBaricentro[sub][k]);
        v.riga();
    }
    for (int sub = 0; sub <= 3; ++sub) {
        for (int k = 0; k <= 90; ++k) v.num(t.StatoCondDistanze[sub][k]);
        v.riga();
    }
    for (int p = 1; p <= 6; ++p) {
        for (int k = 0; k <= 90; ++k) v.num(t.StatoCondCasella[p][k]);
        v.riga();
    }
    for (int q = 0; q <= 10; ++q) {
        for (int k = 0; k <= 6; ++k) v.num(t.StatoCondSequele[q][k]);
        v.riga();
    }
    for (int p = 1; p <= 11; ++p) {
        for (int k = 1; k <= 6; ++k) v.num(t.PatternPariDispari[p][k]);
        v.riga();
    }
    // Record 24: the filter columns, sized from the header's count.
    if (!v.ok()) return EsitoLayout::Fallito;
    const std::int32_t F = fc.NumColFiltro;
    if (F < 0 || F > kMaxColFiltro) {
        v.fallisci(std::to_string(F) + " colonne filtro, fuori da 0 a 10000");
        return EsitoLayout::Fallito;
    }
    if constexpr (V::lettura) fc.dimensiona(F);
    for (int c = 0; c <= F; ++c) {
        for (int n = 1; n <= 90; ++n) v.num(fc.ColFiltroNumeri[c][n]);
        for (int k = 0; k < 4; ++k) v.filler(91);
        v.riga();
    }
    for (int k = 0; k < 4; ++k) v.filler(91);
    v.riga();
    for (int c = 1; c <= F; ++c) {
        for (int k = 0; k <= 6; ++k) {
            v.num(fc.ColFiltroPunti[c][k]);
            v.num(fc.ColFiltroConsecutivi[c][k]);
            v.riga();
        }
        for (int k = 0; k < 4; ++k) v.filler(7);
        v.riga();
    }
    for (int c = 1; c <= F; ++c) {
        for (int kind = 0; kind <= 1; ++kind) {
            for (int k = 0; k <= 6; ++k) v.num(fc.ColFiltroRecupero[c][kind][k]);
            v.riga();
        }
    }
    // Record 25: the AND/OR quadri.
    layoutQuadri(v, d.f.quadri);
    if (!v.ok()) return EsitoLayout::Fallito;
    // Records 26 to 30: levels and in-play flags.
    for (int c = 0; c <= 87; ++c) {
        for (int k = 0; k <= 6; ++k) v.num(t.LivelliCondStruttura[c][k]);
        v.num(t.CondAttiva[c]);
        v.riga();
    }
    const int cifre = prec ? 6 : 9;
    for (int sub = 0; sub <= 11; ++sub) {
        for (int dgt = 0; dgt <= cifre; ++dgt) v.num(t.LivelliCifraCasella[sub][dgt]);
        v.num(t.CondAttiva[88 + sub]);
        v.riga();
    }
    const int ultimoValore = prec ? 150 : 200;
    for (int c = 100; c <= ultimoValore; ++c) {
        v.num(t.CondAttiva[c]);
        v.num(t.LivelliCondValore[c - 100]);
    }
    v.riga();
    for (int l = 1; l <= kMaxLivello; ++l) {
        v.num(t.LivelliMin1[l]);
        v.num(t.LivelliMax1[l]);
        v.num(t.LivelliMin2[l]);
        v.num(t.LivelliMax2[l]);
    }
    v.riga();
    for (int a = 1; a <= kMaxLivello; ++a) {
        for (int b = 1; b <= kMaxLivello; ++b) v.num(t.LivelliIncrocio[a][b]);
        v.riga();
    }
    // Records 31 to 40.
    v.num(s.GiocaSuperStar);
    v.riga();
    for (int sub = 0; sub <= 2; ++sub) {
        for (int k = 0; k <= 94; ++k) {
            v.num(t.StatoCondDecUnita[sub][k]);
            v.riga();
        }
    }
    for (int n = 1; n <= 90; ++n) {
        v.num(t.UguVertNumeri[n]);
        v.riga();
    }
    v.num(t.UguVertEstrazioni);
    v.riga();
    v.num(t.ErroriTraLinkDa);
    v.num(t.ErroriTraLinkA);
    v.num(t.LinkSbagliatiDa);
    v.num(t.LinkSbagliatiA);
    v.num(t.QuadriPuntiSbagliatiDa);
    v.num(t.QuadriPuntiSbagliatiA);
    v.riga();
    for (int k = 0; k <= 6; ++k) {
        v.num(fc.UgualiPuntiMin[k]);
        v.num(fc.UgualiPuntiMax[k]);
        v.num(fc.UgualiConsMin[k]);
        v.num(fc.UgualiConsMax[k]);
        v.riga();
    }
    if constexpr (V::lettura) {
        // 0 stands for "no limit" in older files.
        for (int k = 0; k <= 6; ++k) {
            if (fc.UgualiPuntiMax[k] == 0) fc.UgualiPuntiMax[k] = kNessunLimite;
            if (fc.UgualiConsMax[k] == 0) fc.UgualiConsMax[k] = kNessunLimite;
        }
    }
    for (int k = 0; k <= 84; ++k) {
        v.num(t.StatoCondDiffSomme[0][k]);
        v.num(t.StatoCondDiffSomme[1][k]);
        v.riga();
    }
    for (int sub = 0; sub <= 11; ++sub) {
        for (int dgt = 0; dgt <= 9; ++dgt) v.num(t.CifraCasellaStato[sub][dgt]);
        v.riga();
    }
    for (int k = 0; k <= 10; ++k) v.num(t.LivelliNumeroCifre[k]);
    v.riga();
    for (int dgt = 0; dgt <= 9; ++dgt) {
        for (int k = 0; k <= 7; ++k) v.num(t.LivelliPresenzaCifre[dgt][k]);
        v.riga();
    }
    // Records 41 to 43: picchetti and picchetto filter columns.
    for (int p = 1; p <= kMaxPicchetto; ++p) {
        for (int n = 1; n <= 90; ++n) {
            v.num(t.ValoriPicchetto[p][n]);
            v.riga();
        }
    }
    v.num(t.NumColPicchetto);
    v.riga();
    if (!v.ok()) return EsitoLayout::Fallito;
    if (t.NumColPicchetto > kMaxColPicchetto) {
        v.fallisci(std::to_string(t.NumColPicchetto) + " colonne filtro picchetto, più di 50");
        return EsitoLayout::Fallito;
    }
    for (int c = 1; c <= t.NumColPicchetto; ++c) {
        v.num(t.PicchettoDellaColonna[c]);
        v.riga();
        for (int r = 1; r <= 5; ++r) {
            for (int k = 1; k <= 4; ++k) v.num(t.IntervalliColPicchetto[c][r][k]);
            v.riga();
            v.num(t.LivelliColPicchetto[c][r]);
            v.riga();
        }
        for (int n = 1; n <= 90; ++n) {
            v.num(t.NumeriColPicchetto[c][n]);
            v.riga();
        }
    }
    // Records 44 to 48.
    for (int k = 0; k <= 300; ++k) v.num(t.StatoAmbata[k]);
    v.riga();
    for (int n = 0; n <= 90; ++n) v.num(t.RitardoAmbate[n]);
    v.riga();
    for (int k = 0; k <= 12; ++k) {
        v.num(t.LivelliDecUniDiff[k]);
        v.riga();
        v.num(t.StatoDecUniDiff[k]);
        v.riga();
    }
    for (int r = 0; r <= 15; ++r) {
        for (int c = 1; c <= 8; ++c) {
            v.num(t.LimitiAmbo[r][c]);
            v.riga();
        }
        v.num(t.LivelloAmbo[r]);
        v.riga();
    }
    for (int r = 0; r <= 5; ++r) {
        for (int c = 1; c <= 8; ++c) {
            v.centesimi(t.LimitiRitVari[r][c]);
            v.riga();
        }
        v.num(t.LivelloRitVari[r]);
        v.riga();
    }
    if (prec) return v.ok() ? EsitoLayout::Completo : EsitoLayout::Fallito;
    // Record 49.
    for (int pair = 1; pair <= 15; ++pair) {
        for (int k = 0; k <= 90; ++k) v.num(t.StatoCondDistNumeri[pair][k]);
        v.riga();
    }
    // Record 50: reserved lines, written only.
    if constexpr (!V::lettura) {
        for (int k = 0; k < 2500; ++k) {
            v.filler(0);
            v.filler(0);
            v.riga();
        }
    }
    return v.ok() ? EsitoLayout::Completo : EsitoLayout::Fallito;
}

}  // namespace klb
