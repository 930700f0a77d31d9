#pragma once
// The current system: its forecast, name, counts and flags. The condition
// tables, filter columns and the column store live beside it in `Sessione`.
#include <array>
#include <cstdint>
#include <string>

namespace klb {

struct SistemaCorrente {
    // 0 not played, 1 in play, 2 fixed; index 0 unused.
    std::array<std::int32_t, 91> StatoNumeriPronostico{};
    std::string NomeSistema = "klb0";
    std::string TipoSistema;
    std::int32_t NumColonne = 0;
    std::int32_t ColonneFinali = 0;
    std::int32_t SistemaModificato = 0;
    std::int32_t QuoteSistema = 1;
    std::int32_t TipoSviluppo = 1;  // 1 = integral development
    float PercentualeRiduzione = 100.0f;
    std::int32_t QuoteRidotto = 1;

    int numeriInGioco() const {  // state 1 or 2
        int n = 0;
        for (int i = 1; i <= 90; ++i) n += StatoNumeriPronostico[i] != 0;
        return n;
    }
    int numeriFissi() const {
        int n = 0;
        for (int i = 1; i <= 90; ++i) n += StatoNumeriPronostico[i] == 2;
        return n;
    }
};

}  // namespace klb
