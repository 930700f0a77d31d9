/*
 * Keeps the groups of conditions, either links or points quadri, as tables of cells indexed by
 * code and group, where a cell above 0 means membership. `TipoGruppo` selects the set of tables,
 * and `cellaGruppo` and `limiteGruppo` hide that choice so the editing functions are written once.
 * The cells are the source: `ricostruisciGruppi` derives the active flags and the per-code tables
 * from them, and `compattaGruppi` calls it after closing the gaps between groups. Code that writes
 * cells directly must trigger the same rebuild before the derived tables are read.
 * `descrizioneGruppi` packs the copy and compare functions for the generic condition window.
 */
#include "core/condition_windows/links.h"

#include <algorithm>

#include "core/conditions/values_tables.h"

namespace klb {

namespace {

constexpr std::size_t u(int i) { return static_cast<std::size_t>(i); }

// Builds the captions indexed by code. A code that gets none keeps an empty string, and
// `elencaGruppo` takes that as a reason not to offer it. The two kinds differ in a few spellings
// and spaces, hence the tests on `link`.
std::array<std::string, 201> nomi(TipoGruppo tipo) {
    const bool link = tipo == TipoGruppo::Link;
    std::array<std::string, 201> n{};
    const char* primi[] = {"Segni Pari",
                           "Pari Consecutivi",
                           "Segni Dispari",
                           "Dispari Consecutivi",
                           "Consecutivi 4",
                           "Consecutivi 3",
                           "Consecutivi 2",
                           link ? "Consecutivi 2  P.n " : "Consecutivi 2  P.n",
                           "Simmetrie Totali",
                           "Simmetrie Diretta",
                           "Simmetrie Inversa",
                           "Gemelli",
                           "Ponte",
                           "Ponte Passo n",
                           "Interruzioni",
                           "Interruzioni Pari",
                           link ? "Interruz. Dispari" : "Interruzioni Dispari",
                           "Interr. Consecutivi",
                           "Distanze Pari",
                           "Distanze Dispari",
                           "Gruppi Pari",
                           "Gruppi Dispari"};
    for (int c = 1; c <= 22; ++c) n[u(c)] = primi[c - 1];
    // Pads one-digit numbers so the captions line up: 3 gives " 3 ) " and 10 gives " 10) " before
    // the text.
    auto numerato = [](int k, const char* testo) {
        return " " + std::to_string(k) + (k < 10 ? " ) " : ") ") + testo;
    };
    // Two families of eleven codes filled side by side: 23..33 and 51..61.
    for (int k = 1; k <= 11; ++k) {
        n[u(22 + k)] = numerato(k, "Sequele Pari Dispari");
        n[u(50 + k)] = numerato(k, "Pari Dispari");
    }
    n[34] = "Vortice diretto";
    n[35] = link ? "Vortice Bracci diretto" : "Bracci diretto";
    n[36] = "Vortice inverso";
    n[37] = link ? "Vortice Bracci inverso" : "Bracci inverso";
    for (int k = 1; k <= 4; ++k) n[u(37 + k)] = "Sequenze " + std::to_string(k);
    const char* c45[] = {"Decine Differenti",    "Confr. col. Vin",      "Confr. Con. Vin. -1 +1",
                         "Consec. pronostico 4", "Consec. pronostico 3", "Consec. pronostico 2"};
    for (int c = 45; c <= 50; ++c) n[u(c)] = c45[c - 45];
    n[62] = "Unità Differenti";
    n[63] = "Consecutivi Tot";
    n[64] = "Consecutivi Max";
    n[79] = "Somma Unità+Decine Diff.";
    for (int k = 2; k <= 9; ++k) n[u(98 + k)] = "Resto Diviso " + std::to_string(k);
    const char* c108[] = {"Diff tra Somme Min", "Diff tra Somme Max", "Numero di Cifre",
                          "Somma Totale",       "Somma Pari",         "Somma Dispari",
                          "Somma Ritardi",      "Distanza Estrema",   "Distanza Minima",
                          "Distanza Massima",   "Distanza Media"};
    for (int c = 108; c <= 118; ++c) n[u(c)] = c108[c - 108];
    for (int k = 1; k <= 6; ++k)
        n[u(118 + k)] = (link ? " " : "") + std::to_string(k) + "° Casella";
    n[125] = "Baricentro Totale";
    n[126] = "Baricentro Pari";
    n[127] = "Baricentro Dispari";
    n[128] = "Somma Decina";
    n[129] = "Somma Unita";
    n[130] = "Somma Tot. Dec.Uni.";
    for (int d = 0; d <= 9; ++d) n[u(131 + d)] = "Presenza Cifra N° " + std::to_string(d);
    n[141] = "Somma Ambata";
    // The pairs i < j of six numbers are 15, so `k` runs from 145 (1 2) to 159 (5 6).
    int k = 145;
    for (int i = 1; i <= 5; ++i)
        for (int j = i + 1; j <= 6; ++j)
            n[u(k++)] = "Dist. Tra Numeri " + std::to_string(i) + " " + std::to_string(j);
    return n;
}

// Codes a window lists: every code but the ones that hold no single value.
bool elencabile(int c) { return c >= 1 && c <= kMaxCodice && (c < 142 || c > 144); }

template <class F>
void perOgniGruppo(F f) {
    for (int g = 1; g <= kMaxLink; ++g) f(g);
}

}  // namespace

// Both tables are built on the first call and live until the program ends, so callers may keep the
// reference.
const std::array<std::string, 201>& nomiCondizioniGruppo(TipoGruppo tipo) {
    static const std::array<std::string, 201> link = nomi(TipoGruppo::Link);
    static const std::array<std::string, 201> punti = nomi(TipoGruppo::Punti);
    return tipo == TipoGruppo::Link ? link : punti;
}

// No range check here: the code and the group must already be valid indices.
std::int16_t& cellaGruppo(TabelleCondizioni& t, TipoGruppo tipo, int codice, int g) {
    return tipo == TipoGruppo::Link ? t.LinkCondizioni[u(codice)][u(g)]
                                    : t.PuntiCondizioni[u(codice)][u(g)];
}

std::int16_t cellaGruppo(const TabelleCondizioni& t, TipoGruppo tipo, int codice, int g) {
    // The cast only lets the const overload share the table choice above. The cell is read and
    // returned by value, so the caller gets no way to write through it.
    return cellaGruppo(const_cast<TabelleCondizioni&>(t), tipo, codice, g);
}

// `k` is 1 for the lower limit and 2 for the upper one. As with `cellaGruppo`, the indices are not
// checked.
std::int16_t& limiteGruppo(TabelleCondizioni& t, TipoGruppo tipo, int k, int g) {
    return tipo == TipoGruppo::Link ? t.ErroriAmmessiLink[u(k)][u(g)]
                                    : t.PuntiIndovinatiQuadro[u(k)][u(g)];
}

// Only membership counts: a group with limits but no member is undefined, and `compattaGruppi`
// treats its place as free.
bool gruppoDefinito(const TabelleCondizioni& t, TipoGruppo tipo, int g) {
    for (int c = 1; c <= kMaxCodice; ++c)
        if (cellaGruppo(t, tipo, c, g) > 0) return true;
    return false;
}

// Recomputes the derived tables of both kinds, whichever one was edited. Clearing them first
// matters, because the loop only ever sets entries and would leave those of removed members
// behind.
void ricostruisciGruppi(TabelleCondizioni& t) {
    t.LinkAttiva.fill(0);
    t.LinkDellaCondizione.fill(0);
    t.QuadroPuntiAttivo.fill(0);
    t.QuadroPuntiDellaCondizione.fill(0);
    perOgniGruppo([&](int g) {
        for (int c = 1; c <= kMaxCodice; ++c) {
            if (t.LinkCondizioni[u(c)][u(g)] > 0) {
                t.LinkAttiva[u(g)] = 1;
                // Groups are visited in ascending order, so a code found in several links keeps
                // the highest one: in links 2 and 5 it ends with 5.
                t.LinkDellaCondizione[u(c)] = static_cast<std::uint8_t>(g);
            }
            if (t.PuntiCondizioni[u(c)][u(g)] > 0) {
                t.QuadroPuntiAttivo[u(g)] = 1;
                // Unlike the link table, this one stores a plain 1 and not the number of the
                // quadro.
                t.QuadroPuntiDellaCondizione[u(c)] = 1;
            }
        }
    });
}

void compattaGruppi(TabelleCondizioni& t, TipoGruppo tipo) {
    // Done before the gaps are looked for, since dropping the codes not in play can empty a group.
    for (int c = 1; c <= kMaxCodice; ++c)
        if (t.CondAttiva[u(c)] != 1) perOgniGruppo([&](int g) { cellaGruppo(t, tipo, c, g) = 0; });
    // Each defined group moves down to the first free place, in order (the
    // same result as moving one place at a time until nothing moves).
    int libero = 1;
    // `libero` never passes `g`, so the destination is either a gap or a place already vacated,
    // and no defined group is overwritten. With groups 1, 3 and 4 defined, 3 moves to 2 and then 4
    // moves to 3.
    perOgniGruppo([&](int g) {
        if (!gruppoDefinito(t, tipo, g)) return;
        if (g != libero) {
            for (int c = 1; c <= kMaxCodice; ++c) {
                cellaGruppo(t, tipo, c, libero) = cellaGruppo(t, tipo, c, g);
                cellaGruppo(t, tipo, c, g) = 0;
            }
            // The limits travel with the members; otherwise the moved group would take on those
            // left at its new place.
            for (int k = 1; k <= 2; ++k) {
                limiteGruppo(t, tipo, k, libero) = limiteGruppo(t, tipo, k, g);
                limiteGruppo(t, tipo, k, g) = 0;
            }
        }
        ++libero;
    });
    ricostruisciGruppi(t);
}

// Later groups slide down, so after group 2 is deleted the old group 3 answers to number 2. A
// caller holding a group number has to look it up again.
void eliminaGruppo(TabelleCondizioni& t, TipoGruppo tipo, int g) {
    if (g < 1 || g > kMaxLink) return;
    for (int c = 1; c <= kMaxCodice; ++c) cellaGruppo(t, tipo, c, g) = 0;
    // Cleared by hand because `compattaGruppi` resets limits only at a place it moves a group out
    // of.
    limiteGruppo(t, tipo, 1, g) = 0;
    limiteGruppo(t, tipo, 2, g) = 0;
    compattaGruppi(t, tipo);
}

// Splits the codes in play into members and free ones, both ascending. It also writes: a cell
// whose code is no longer in play is zeroed, which is why the tables are not const. The derived
// tables are left to `ricostruisciGruppi`. A group out of range gives two empty lists.
ElencoGruppo elencaGruppo(TabelleCondizioni& t, TipoGruppo tipo, int g) {
    ElencoGruppo e;
    if (g < 1 || g > kMaxLink) return e;
    const auto& nome = nomiCondizioniGruppo(tipo);
    for (int c = 1; c <= kMaxCodice; ++c) {
        std::int16_t& cella = cellaGruppo(t, tipo, c, g);
        if (t.CondAttiva[u(c)] != 1) {
            cella = 0;
            continue;
        }
        // Comes after the clean-up above, so the cells of codes 142..144 are cleared too when
        // those are not in play.
        if (!elencabile(c)) continue;
        // A member is listed even without a caption; only the free codes need one.
        if (cella > 0)
            e.membri.push_back(c);
        else if (!nome[u(c)].empty())
            e.liberi.push_back(c);
    }
    return e;
}

// Adds up the lowest and the highest accepted value of each member. If one member accepts 2..5 and
// another only 1 and 4, the result is 3..9. These are outer bounds: gaps inside a member's
// accepted values are not considered, so some totals between them may be unreachable.
IntervalloPunti intervalloPunti(const TabelleCondizioni& t, int quadro) {
    IntervalloPunti r;
    if (quadro < 1 || quadro > kMaxLink) return r;
    for (int c = 1; c <= kMaxCodice; ++c) {
        if (!elencabile(c) || t.CondAttiva[u(c)] != 1 || t.PuntiCondizioni[u(c)][u(quadro)] <= 0)
            continue;
        // Every value a state table holds (the delay sums end at 525).
        int primo = -1, ultimo = -1;
        for (int v = 0; v <= kSommaRitardiMassima; ++v) {
            const StatoValore s = statoDelValore(c, v, t).stato;
            if (s != kStatoAccettato && s != kStatoRecupero) continue;
            if (primo < 0) primo = v;
            ultimo = v;
        }
        // A member with no accepted value adds nothing to either end.
        if (primo < 0) continue;
        r.minimo += primo;
        r.massimo += ultimo;
    }
    return r;
}

void limitaGruppo(TabelleCondizioni& t, TipoGruppo tipo, int g, std::int32_t minimo,
                  std::int32_t massimo) {
    if (g < 1 || g > kMaxLink) return;
    std::int16_t& da = limiteGruppo(t, tipo, 1, g);
    std::int16_t& a = limiteGruppo(t, tipo, 2, g);
    // The limits are stored in 16 bits, so a larger bound is cut to that range instead of
    // wrapping.
    auto s16 = [](std::int32_t v) {
        return static_cast<std::int16_t>(std::clamp<std::int32_t>(v, INT16_MIN, INT16_MAX));
    };
    if (da > massimo) da = s16(massimo);
    if (a > massimo) a = s16(massimo);
    if (da < minimo) da = s16(minimo);
    // Also covers an upper limit below `minimo`, since `da` has been raised to it by now. For the
    // range 3..9, limits 0 and 12 become 3 and 9, and limits 0 and 1 become 3 and 3.
    if (a < da) a = da;
}

// The end just entered wins and the other follows it: from 3..7, setting `da` to 9 gives 9..9 and
// setting `a` to 2 gives 2..2. The range itself is not checked here; that is the work of
// `limitaGruppo`.
CoppiaDaA impostaLimite(CoppiaDaA p, bool da, std::int32_t v) {
    if (da) {
        p.da = v;
        if (p.a < v) p.a = v;
    } else {
        p.a = v;
        if (p.da > v) p.da = v;
    }
    return p;
}

// Copies the cells, the limits and the derived tables together, so the destination needs no
// rebuild. The other kind of group is not touched.
void copiaGruppi(TabelleCondizioni& dst, const TabelleCondizioni& src, TipoGruppo tipo) {
    if (tipo == TipoGruppo::Link) {
        dst.LinkCondizioni = src.LinkCondizioni;
        dst.LinkAttiva = src.LinkAttiva;
        dst.ErroriAmmessiLink = src.ErroriAmmessiLink;
        dst.LinkDellaCondizione = src.LinkDellaCondizione;
        dst.ErroriTraLinkDa = src.ErroriTraLinkDa;
        dst.ErroriTraLinkA = src.ErroriTraLinkA;
        dst.LinkSbagliatiDa = src.LinkSbagliatiDa;
        dst.LinkSbagliatiA = src.LinkSbagliatiA;
    } else {
        dst.PuntiCondizioni = src.PuntiCondizioni;
        dst.QuadroPuntiAttivo = src.QuadroPuntiAttivo;
        dst.PuntiIndovinatiQuadro = src.PuntiIndovinatiQuadro;
        dst.QuadroPuntiDellaCondizione = src.QuadroPuntiDellaCondizione;
        dst.QuadriPuntiSbagliatiDa = src.QuadriPuntiSbagliatiDa;
        dst.QuadriPuntiSbagliatiA = src.QuadriPuntiSbagliatiA;
    }
}

// Compares exactly the fields `copiaGruppi` copies. The two lists must stay in step: a field that
// is copied but not compared could change without the difference being noticed.
bool gruppiUguali(const TabelleCondizioni& a, const TabelleCondizioni& b, TipoGruppo tipo) {
    if (tipo == TipoGruppo::Link)
        return a.LinkCondizioni == b.LinkCondizioni && a.LinkAttiva == b.LinkAttiva &&
               a.ErroriAmmessiLink == b.ErroriAmmessiLink &&
               a.LinkDellaCondizione == b.LinkDellaCondizione &&
               a.ErroriTraLinkDa == b.ErroriTraLinkDa && a.ErroriTraLinkA == b.ErroriTraLinkA &&
               a.LinkSbagliatiDa == b.LinkSbagliatiDa && a.LinkSbagliatiA == b.LinkSbagliatiA;
    return a.PuntiCondizioni == b.PuntiCondizioni && a.QuadroPuntiAttivo == b.QuadroPuntiAttivo &&
           a.PuntiIndovinatiQuadro == b.PuntiIndovinatiQuadro &&
           a.QuadroPuntiDellaCondizione == b.QuadroPuntiDellaCondizione &&
           a.QuadriPuntiSbagliatiDa == b.QuadriPuntiSbagliatiDa &&
           a.QuadriPuntiSbagliatiA == b.QuadriPuntiSbagliatiA;
}

DescrizioneCondizione descrizioneGruppi(TipoGruppo tipo) {
    DescrizioneCondizione d;
    const bool link = tipo == TipoGruppo::Link;
    d.finestra = link ? "Links" : "LinksPunti";
    d.titolo = link ? "Link:" : "Punti tra Condizioni:";
    // Captures `tipo` by value because the description outlives this call.
    d.copiaAltro = [tipo](TabelleCondizioni& dst, const TabelleCondizioni& src) {
        copiaGruppi(dst, src, tipo);
    };
    d.altroUguale = [tipo](const TabelleCondizioni& a, const TabelleCondizioni& b) {
        return gruppiUguali(a, b, tipo);
    };
    d.codiceAvvio = link ? 15 : 16;
    d.slotPosizione = 111;  // both windows keep one position
    return d;
}

}  // namespace klb
