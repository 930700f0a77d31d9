#pragma once
// Test helper: every column of the session's system, in the order every
// reader of the system gives them.
#include <vector>

#include "core/session/system_services.h"

namespace klb::test {

inline std::vector<Colonna> colonne(const Sessione& s) {
    std::vector<Colonna> out;
    perOgniColonna(s, [&](const Colonna& c) {
        out.push_back(c);
        return true;
    });
    return out;
}

}  // namespace klb::test
