#pragma once
// The current system: its forecast, name, counts, options and flags. The
// condition tables (`TabelleCondizioni`), the filter columns and quadri
// (`FiltriSistema`) and the column store live beside it in `Sessione`.
#include <array>
#include <cstdint>
#include <string>

namespace klb {

// The columns a development left out ("Col. Eliminate"), kept with the
// columns they were counted against: shown again while the system holds
// those columns, and no more once they changed.
struct ColonneEliminateSviluppo {
    std::int64_t colonne = 0;
    std::int32_t NumColonne = 0, ColonneCaricate = 0, ColonneFinali = 0, ColonneTrovate = 0;
    std::array<std::int32_t, 91> pronostico{};
    friend bool operator==(const ColonneEliminateSviluppo&,
                           const ColonneEliminateSviluppo&) = default;
};

struct SistemaCorrente {
    // 0 not played, 1 in play, 2 fixed; index 0 unused.
    std::array<std::int32_t, 91> StatoNumeriPronostico{};
    std::string NomeSistema = "klb0";
    std::string TipoSistema;

    // Column counts. The system's columns are the lines of klb\klb.klb
    // (ColonneCaricate - NumColonne of them) followed by the NumColonne
    // columns of the store.
    std::int32_t NumColonne = 0;       // columns held in the store
    std::int32_t ColonneCaricate = 0;  // columns of the system in all
    std::int32_t ColonneFinali = 0;
    std::int32_t ColonneTrovate = 0;
    std::int32_t ColonneDaElaborare = 0;
    std::int32_t ColonneRappresentate = 0;

    // Development options stored with the system.
    std::int32_t GaranziaSistema = 0;  // 0 none, 1..5, 6 imported columns, 20+d distance
    std::int32_t TipoSviluppo = 1;     // 1 = integral development
    std::int32_t QuoteSistema = 1;
    std::int32_t CodiceOrtogonale = 0;  // 0 none, 1..14
    std::int32_t GiocaSuperStar = 1;    // 1 plain play, 2 SuperStar played
    float PercentualeRiduzione = 100.0f;
    std::int32_t QuoteRidotto = 1;
    std::int32_t NumeriFissi = 0;

    // 1 = changed since last saved ("Salvare il sistema?").
    std::int32_t SistemaModificato = 0;
    // Open mode handed to `apriSistema`: 0 normal, 1 columns without
    // conditions (re-elaboration), 10 conditions of a second system only.
    std::uint8_t StatoCaricamentoSistema = 0;
    // Columns produced or replaced since they were last written.
    bool ColonneNuove = false;
    bool ColonneSviluppate = false;
    // The system was loaded from its files.
    bool SistemaCaricato = false;
    // It was opened holding no columns; cleared when columns are discarded,
    // a run's result is applied or a new system starts.
    bool ApertoSenzaColonne = false;

    // Set by a development's result (`ricordaEliminate`), read through
    // `colonneEliminate`.
    ColonneEliminateSviluppo EliminateSviluppo;

    // Lines of klb\klb.klb that belong to the system (none when the counts
    // say so). Wide: a damaged header may hold any two 32-bit counts.
    std::int64_t righeFileLavoro() const {
        const std::int64_t d = std::int64_t{ColonneCaricate} - std::int64_t{NumColonne};
        return d > 0 ? d : 0;
    }
    // Lines of the system's columns, the working file's and the store's:
    // what its header counts once saved and every list shows for it.
    std::int64_t righeSistema() const {
        return righeFileLavoro() + (NumColonne > 0 ? NumColonne : 0);
    }
    // The columns are what the system is: opened for re-elaboration,
    // imported from text (`GaranziaSistema` 6) or a columnar system (saved
    // as one, or edited in the columns window). They cannot be made again
    // from the forecast, so they are always saved.
    bool colonneSonoIlSistema() const {
        return StatoCaricamentoSistema == 1 || GaranziaSistema == 6 ||
               TipoSistema == "Sistema Colonnare";
    }

    // The count the status bar and the final displays show: the final
    // columns, or the conditioned ones when no reduction kept fewer.
    std::int32_t colonneFinaliMostrate() const {
        return ColonneFinali < 1 ? ColonneTrovate : ColonneFinali;
    }
    // Opened from its files without its columns (saved with "Salva le
    // Colonne insieme al sistema" off): it holds none, and F5 develops them
    // again from its forecast and conditions.
    bool colonneDaSviluppare() const {
        return ApertoSenzaColonne && ColonneCaricate <= 0 && NumColonne <= 0 &&
               StatoCaricamentoSistema == 0 && !colonneSonoIlSistema() && numeriInGioco() >= 6;
    }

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
    friend bool operator==(const SistemaCorrente&, const SistemaCorrente&) = default;
};

// The columns the system's development left out: `colonne` of them, kept
// with the system's columns as they are now...
inline void ricordaEliminate(SistemaCorrente& s, std::int64_t colonne) {
    s.EliminateSviluppo = {colonne,         s.NumColonne,     s.ColonneCaricate,
                           s.ColonneFinali, s.ColonneTrovate, s.StatoNumeriPronostico};
}
// ...and their count while the system holds those columns, else 0.
inline std::int64_t colonneEliminate(const SistemaCorrente& s) {
    const ColonneEliminateSviluppo& e = s.EliminateSviluppo;
    // The name aside: a system saved under another keeps its columns.
    const bool stesse = e.NumColonne == s.NumColonne && e.ColonneCaricate == s.ColonneCaricate &&
                        e.ColonneFinali == s.ColonneFinali &&
                        e.ColonneTrovate == s.ColonneTrovate &&
                        e.pronostico == s.StatoNumeriPronostico;
    return stesse ? e.colonne : 0;
}

}  // namespace klb
