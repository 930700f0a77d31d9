#include "core/develop/develop_now.h"
#include "core/shell/session.h"

namespace klb {

bool condizioniOQuadriInGioco(const Sessione& s) {
    (void)s;
    return false;
}

}  // namespace klb
