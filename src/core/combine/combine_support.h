#pragma once
// What the combination and the merge of saved systems share: the way a run
// ends early, the progress step, the key set, the coverage of retained
// columns, the comparison by points and the forecasts of the results.
#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/base/column_store.h"
#include "core/base/datapaths.h"
#include "core/base/file_messages.h"
#include "core/base/progress.h"
#include "core/combine/combine.h"
#include "core/develop/coverage.h"
#include "core/develop/insieme90.h"
#include "core/system/saved_columns.h"

namespace klb::combine {

// A run that stops with a notice.
struct Guasto {
    AvvisoSistemi avviso;
    std::string dettaglio;
    static Guasto manomesso(std::string dettaglio) {
        return {
            {"Sistema non....?", {"", "Sistema non elaborato,", "inesistente o manomesso.", ""}},
            std::move(dettaglio)};
    }
};
// A run stopped by the user.
struct Interrotto {};

inline AvvisoSistemi avvisoVuoto() {
    return {"Un sistema non è stato elaborato:",
            {"", "Uno dei due sistemi non contiene", "nessuna colonna, operazione annullata.", ""}};
}
inline AvvisoSistemi avvisoArchivio() {
    return {"Avviso:",
            {"", "Non è possibile salvare un sistema col nome ''archivio''",
             "Cambiare nome a questo sistema.. grazie!!", ""}};
}

// A number as the labels show it: a blank, then the digits.
inline std::string conSegno(long long n) { return (n < 0 ? "" : " ") + std::to_string(n); }

// Names compared without regard to case.
inline bool uguali(const std::string& a, const std::string& b) { return equalsNoCase(a, b); }

// The characters the destination box takes: letters, digits, - _ % '.
inline bool nomeDestinazioneValido(const std::string& n) {
    if (n.empty()) return false;
    for (unsigned char ch : n)
        if (!std::isalnum(ch) && ch != '-' && ch != '_' && ch != '%' && ch != '\'') return false;
    return true;
}

// What a file shorter than its header is told by: "<file>: ha 2 colonne, ne
// servono 3".
inline std::string troppoCorto(const LettoreSistemaSalvato& l, long long letti, long long n) {
    return messageFileName(l.percorso()) + ": ha " + std::to_string(letti) +
           " colonne, ne servono " + std::to_string(n);
}

// The next column of a reader; false at the end; a damaged file ends the
// run, with what the reader found wrong ("<file>: riga 2 non valida").
inline bool prossima(LettoreSistemaSalvato& l, Colonna& c) {
    const auto e = l.prossima(c);
    if (e == LettoreSistemaSalvato::Esito::Errore) throw Guasto::manomesso(l.messaggio());
    return e == LettoreSistemaSalvato::Esito::Colonna;
}

// How often the progress step tells its sink (tests set 0: every step).
inline std::chrono::milliseconds gIntervalloAvanzamento{100};

// The progress step: the stop request is looked at every few hundred
// columns, the sink told about ten times a second.
struct Passo {
    const ProgressSink& sink;
    std::stop_token stop;
    long long totale = 0;
    std::uint32_t conta = 0;
    std::chrono::steady_clock::time_point ultimo = std::chrono::steady_clock::now();

    Passo(const ProgressSink& s, std::stop_token st) : sink(s), stop(std::move(st)) {}
    void operator()(long long fatto, long long scritte, long long eliminate) {
        if ((++conta & 255) != 0) return;
        if (stop.stop_requested()) throw Interrotto{};
        const auto ora = std::chrono::steady_clock::now();
        if (ora - ultimo >= gIntervalloAvanzamento) {
            ultimo = ora;
            report(sink, {fatto, totale, scritte, 0, 0, std::to_string(eliminate)});
        }
    }
    void subito(long long fatto, long long scritte, long long eliminate) {
        if (stop.stop_requested()) throw Interrotto{};
        ultimo = std::chrono::steady_clock::now();
        report(sink, {fatto, totale, scritte, 0, 0, std::to_string(eliminate)});
    }
};

// A set of column keys (open addressing); keys use the low 48 bits, so the
// empty mark can never be a key.
class InsiemeChiavi {
public:
    explicit InsiemeChiavi(std::size_t n) {
        const std::size_t cap = std::bit_ceil(std::max<std::size_t>(16, n * 2));
        slot_.assign(cap, kVuoto);
        maschera_ = cap - 1;
    }
    // True when the key was not there.
    bool inserisci(std::uint64_t k) {
        if ((n_ + 1) * 2 > slot_.size()) cresci();
        std::size_t i = hash(k) & maschera_;
        while (slot_[i] != kVuoto) {
            if (slot_[i] == k) return false;
            i = (i + 1) & maschera_;
        }
        slot_[i] = k;
        ++n_;
        return true;
    }
    bool contiene(std::uint64_t k) const {
        std::size_t i = hash(k) & maschera_;
        while (slot_[i] != kVuoto) {
            if (slot_[i] == k) return true;
            i = (i + 1) & maschera_;
        }
        return false;
    }

private:
    static constexpr std::uint64_t kVuoto = ~std::uint64_t{0};
    static std::uint64_t hash(std::uint64_t x) {
        x += 0x9E3779B97F4A7C15ULL;
        x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
        x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
        return x ^ (x >> 31);
    }
    void cresci() {
        std::vector<std::uint64_t> vecchi;
        vecchi.swap(slot_);
        slot_.assign(vecchi.size() * 2, kVuoto);
        maschera_ = slot_.size() - 1;
        n_ = 0;
        for (std::uint64_t k : vecchi)
            if (k != kVuoto) inserisci(k);
    }
    std::vector<std::uint64_t> slot_;
    std::size_t maschera_ = 0, n_ = 0;
};

// The retained columns of "Copertura": a column is covered when it shares
// more than `soglia` numbers with one of them.
class Trattenute {
public:
    explicit Trattenute(int soglia);
    bool coperta(const Colonna& c) const;
    void aggiungi(const Colonna& c);

private:
    int soglia_;
    std::optional<IndiceCopertura> indice_;  // thresholds 2..4
    InsiemeChiavi uguali_{1024};             // threshold 5: sorted keys
};

// "Confronta Colonne": the selected columns of the second system and the
// "Punti da Realizzare:" table.
class ConfrontoPunti {
public:
    // False when a consecutiveness digit is above 6.
    bool imposta(const ParametriCombina& p);
    void seleziona(const Colonna& c);
    bool accetta(const Colonna& c) const;
    std::size_t selezionate() const { return sel_.size(); }
    bool differenziata() const { return differenziata_; }

private:
    std::vector<Colonna> sel_;
    // The selected columns as the two words of their sets, for the plain count.
    std::vector<std::uint64_t> lo_, hi_;
    bool tab_[7][7] = {};
    long long da_[7] = {}, a_[7] = {};
    bool differenziata_ = false;
};

// The comparison of two columns with the run-length walk: points and the
// longest run of common numbers.
std::pair<int, int> puntiEConsecutivi(const Colonna& s, const Colonna& c);

// The 90 forecast states of a saved system's definition as every reader
// takes them (none when the definition is refused); nullopt when it cannot
// be read or is empty.
std::optional<std::vector<long long>> statiPrevisione(const DataRoot& root,
                                                      const std::string& nome);
// 90 states (1..90) as the definition's forecast line.
std::string rigaPrevisione(const std::array<int, 91>& stati);

// The forecast line of a combination's result; nullopt when a source
// definition cannot be read. `x` and `y`: the first substitution row.
std::optional<std::string> previsioneCombinata(const DataRoot& root, OperatoreCombina op,
                                               const std::string& primo, const std::string& secondo,
                                               long long x, long long y);

}  // namespace klb::combine
