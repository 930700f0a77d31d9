#pragma once
// Links and points quadri as data: the two ways of grouping conditions in
// play. A link lets a column fail some of its conditions (a range Da..A of
// failed members, plus two ranges across links); a points quadro scores a
// column by the sum of its members' values (a range Da..A of the score, plus
// a range of quadri allowed to miss). The windows edit these tables through
// the functions here; the engines read them (core/develop/engine_plan.h).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/condition_windows/condition_dialog.h"
#include "core/conditions/tables.h"

namespace klb {

enum class TipoGruppo : std::uint8_t { Link, Punti };

// The name each window gives a code it offers, "" for a code it never lists
// (0, 42..44, 65..78, 80..99, 142..144, 160..200). The two windows word a
// few names differently.
const std::array<std::string, 201>& nomiCondizioniGruppo(TipoGruppo tipo);

// Membership cell of a code in group g (1..15): above 0 = member.
std::int16_t& cellaGruppo(TabelleCondizioni& t, TipoGruppo tipo, int codice, int g);
std::int16_t cellaGruppo(const TabelleCondizioni& t, TipoGruppo tipo, int codice, int g);
// The group's range: Da (`k` = 1) or A (`k` = 2).
std::int16_t& limiteGruppo(TabelleCondizioni& t, TipoGruppo tipo, int k, int g);
// Does the group hold any code 1..200?
bool gruppoDefinito(const TabelleCondizioni& t, TipoGruppo tipo, int g);

// The one rebuild of the derived tables from `LinkCondizioni` and
// `PuntiCondizioni`: `LinkAttiva` (a link holding a code), `LinkDellaCondizione`
// (the highest link holding the code), `QuadroPuntiAttivo` and
// `QuadroPuntiDellaCondizione` (1 when some quadro holds the code).
void ricostruisciGruppi(TabelleCondizioni& t);

// Opening and deletion: members out of play leave every group, the derived
// tables are rebuilt and the defined groups move down to 1..n without gaps,
// in their order, each with its Da/A pair.
void compattaGruppi(TabelleCondizioni& t, TipoGruppo tipo);
// "Elimina Link" / "Elimina Quadro": the group emptied, its pair 0..0, then
// the compaction.
void eliminaGruppo(TabelleCondizioni& t, TipoGruppo tipo, int g);

// The two lists of a window for group g, in code order: its members and the
// other named conditions in play. A member out of play leaves the group.
struct ElencoGruppo {
    std::vector<int> membri, liberi;
};
ElencoGruppo elencaGruppo(TabelleCondizioni& t, TipoGruppo tipo, int g);

// The least and greatest score a quadro can take, from its members' state
// tables: per member the smallest and the largest value that is not off.
struct IntervalloPunti {
    std::int32_t minimo = 0, massimo = 0;
};
IntervalloPunti intervalloPunti(const TabelleCondizioni& t, int quadro);

// Da and A of a group brought inside [minimo, massimo] with Da <= A:
// a link's pair within 0..members, a quadro's within its score range.
void limitaGruppo(TabelleCondizioni& t, TipoGruppo tipo, int g, std::int32_t minimo,
                  std::int32_t massimo);

// Stores a bound of a Da/A pair, the other one following so that Da <= A.
// `da` true: the lower bound is set to v. Returns the pair afterwards.
struct CoppiaDaA {
    std::int32_t da = 0, a = 0;
};
CoppiaDaA impostaLimite(CoppiaDaA p, bool da, std::int32_t v);

// Everything the link and points windows edit, to copy at opening, put back
// on "Annulla" and compare on "OK": the membership cells, the derived
// tables, every Da/A pair and the bounds across groups.
void copiaGruppi(TabelleCondizioni& dst, const TabelleCondizioni& src, TipoGruppo tipo);
bool gruppiUguali(const TabelleCondizioni& a, const TabelleCondizioni& b, TipoGruppo tipo);

// What the condition-dialog frame copies, restores and compares for the
// "Link" window (`Links`) and the "Punti tra Condizioni" window (`LinksPunti`).
DescrizioneCondizione descrizioneGruppi(TipoGruppo tipo);

}  // namespace klb
