#pragma once
// Test helper: a data folder with a session whose column store holds
// `capacita` columns and whose columns are saved with the system.
#include <filesystem>
#include <memory>
#include <string>

#include "core/session/session.h"
#include "core/testutil.h"

namespace klb::test {

struct Banco : TempDataRoot {
    std::unique_ptr<Sessione> s;
    explicit Banco(std::int32_t capacita = 100) { s = nuovaSessione(capacita); }
    std::unique_ptr<Sessione> nuovaSessione(std::int32_t capacita) {
        auto n = std::make_unique<Sessione>(root());
        n->MaxColonne = capacita;
        n->MatriceColonne_.alloca(capacita);
        n->impostazioni.SalvaColonneConSistema = 1;
        return n;
    }
    std::filesystem::path file(const std::string& rel) const { return root().resolve(rel); }
};

}  // namespace klb::test
