// Helper of fault_saves.sh: "salva <folder>" saves one system over and over,
// each save different, until it is killed; "controlla <folder>" does what the
// next start-up does, then checks that the system's two files come from one
// save and that no temporary is left. Exit 0 fine, 1 mixed pair, 2 leftovers.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/base/atomic_file.h"
#include "core/session/services.h"
#include "core/session/session.h"
#include "core/system/system_files.h"

namespace fs = std::filesystem;
using namespace klb;

namespace {

// Enough for the largest save: colonneDi gives at most 5 + 149 = 154 columns.
constexpr std::int32_t kCapacita = 200;

// Save k has 5 to 154 columns, and primoDi gives them a first number from 1 to 80. Two saves in a
// row differ in both: save 1 has 6 columns starting with 2, save 2 has 7 starting with 3.
int colonneDi(long long k) { return 5 + static_cast<int>(k % 150); }
std::uint8_t primoDi(long long k) { return static_cast<std::uint8_t>(k % 80 + 1); }

std::unique_ptr<Sessione> sessione(const fs::path& dir) {
    DataRoot root(dir);
    root.ensureLayout({});
    auto s = std::make_unique<Sessione>(root);
    s->MaxColonne = kCapacita;
    s->MatriceColonne_.alloca(kCapacita);
    s->impostazioni.SalvaColonneConSistema = 1;
    return s;
}

// Returns only when a save fails, with 3; otherwise the loop runs until the process is killed.
int salva(const fs::path& dir) {
    auto s = sessione(dir);
    for (long long k = 1;; ++k) {
        SistemaCorrente& sys = s->sistema;
        sys.NomeSistema = "ciclo";
        // The definition carries k in its type text, from which controlla works out the columns
        // that must go with it.
        sys.TipoSistema = "gen " + std::to_string(k);
        sys.NumColonne = sys.ColonneCaricate = 0;
        std::vector<Colonna> cs;
        for (int i = 0; i < colonneDi(k); ++i)
            cs.push_back({primoDi(k), 81, 82, 83, 84, static_cast<std::uint8_t>(85 + i % 5)});
        aggiungiColonne(*s, cs);
        sys.ColonneFinali = sys.ColonneTrovate = colonneDi(k);
        sys.ColonneNuove = true;
        if (!salvaSistema(*s).ok) return 3;
    }
}

int controlla(const fs::path& dir) {
    auto s = sessione(dir);
    // The clean-up comes before the count, so that only what it leaves behind counts as a
    // leftover.
    pulisciSalvataggiInterrotti(s->dati, {});
    int avanzi = 0;
    for (const auto& e : fs::directory_iterator(s->dati.resolve("klb"))) {
        const std::string n = e.path().filename().string();
        if (n.ends_with(kTemporarySuffix) || n.ends_with(kJournalSuffix)) ++avanzi;
    }
    // No definition means that no first save was completed, which is fine unless temporaries
    // remain.
    if (!fs::exists(s->dati.resolve("klb\\ciclo.qdf"))) return avanzi ? 2 : 0;
    EsitoSistema e = apriSistema(*s, "ciclo");
    // The prefix is checked first because the number is parsed from the fifth character on.
    if (!e.ok || s->sistema.TipoSistema.rfind("gen ", 0) != 0) {
        std::printf("does not open: %s\n", e.errore.c_str());
        return 1;
    }
    const long long k = std::stoll(s->sistema.TipoSistema.substr(4));
    bool uguale = s->sistema.ColonneCaricate == colonneDi(k);
    // One column with another first number is enough to make uguale false for good.
    perOgniColonna(*s, [&](const Colonna& c) {
        uguale &= c[0] == primoDi(k);
        return true;
    });
    if (!uguale) {
        std::printf("mixed pair: definition of save %lld, other columns\n", k);
        return 1;
    }
    return avanzi ? 2 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s salva|controlla <folder>\n", argv[0]);
        return 64;
    }
    if (std::strcmp(argv[1], "salva") == 0) return salva(argv[2]);
    if (std::strcmp(argv[1], "controlla") == 0) return controlla(argv[2]);
    return 64;
}
