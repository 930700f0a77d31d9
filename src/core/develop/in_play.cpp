/*
 * Forwards a whole session to the two-argument `condizioniOQuadriInGioco`, with its `condizioni`
 * and `filtri.quadri`.
 */
#include "core/develop/active_conditions.h"
#include "core/develop/develop_now.h"
#include "core/session/session.h"

namespace klb {

bool condizioniOQuadriInGioco(const Sessione& s) {
    return condizioniOQuadriInGioco(s.condizioni, s.filtri.quadri);
}

}  // namespace klb
