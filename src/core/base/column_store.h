#pragma once
// The column store of the current system (`MatriceColonne`): six bytes a
// column, columns 1..capacity (index 0 exists and holds nothing). The block
// is mapped lazily, so a large capacity costs address space, not memory,
// until columns are written.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace klb {

using Colonna = std::array<std::uint8_t, 6>;

// The line of a column as the column files hold it: " 3  15 27 44 61 90"
// (a blank, the number, a blank after a one-digit number).
std::string rigaColonna(const std::uint8_t* col);
// Six numbers 0..255 separated by blanks or commas; nullopt otherwise.
std::optional<Colonna> leggiRigaColonna(std::string_view line);
// What keeps `c` from being a column: empty for six different numbers of
// 1..90, else "il numero 95 è fuori da 1-90" or "il numero 7 è ripetuto".
std::string difettoColonna(const Colonna& c);
// A column line of a saved system: the same six numbers, each of 1..90 and
// each once. A 0, a 99 or a number twice is damage, refused alike by every
// reader of saved systems, so no engine ever indexes its tables with it or
// counts a column of five numbers.
std::optional<Colonna> leggiColonnaSistema(std::string_view line);
// The pseudo-system "archivio" (the draws as columns), found as its files
// are, without regard to case: the one saved system whose column file may
// hold empty columns.
bool sistemaArchivio(std::string_view sistema);
// Whether a line of saved system `sistema`'s column file is an empty column
// that every reader passes over: a line of blanks, as "archivio" writes an
// empty draw, in "archivio" alone. It holds no number, wins nothing and is
// no column. In any other system a line of blanks is damage, refused as any
// line that is no column is, so that no reader drops a column of it.
bool colonnaVuota(std::string_view sistema, std::string_view line);

// Bytes of memory the process may still use: MemAvailable of /proc/meminfo
// (0 when it cannot be read).
std::int64_t memoriaLibera();
// The threshold table that turns free memory into a first capacity.
std::int32_t capacitaDaMemoria(double freeBytes);
// Smallest capacity the program starts with; below it: "Poca memoria:".
constexpr std::int32_t kMinimaCapacita = 200000;

class MatriceColonne {
public:
    MatriceColonne() = default;
    ~MatriceColonne();
    MatriceColonne(const MatriceColonne&) = delete;
    MatriceColonne& operator=(const MatriceColonne&) = delete;
    MatriceColonne(MatriceColonne&& other) noexcept;
    MatriceColonne& operator=(MatriceColonne&& other) noexcept;

    // (Re)creates an empty, zeroed store for columns 0..capacity, asking the
    // kernel for large pages (runs that write hundreds of megabytes of it).
    bool alloca(std::int32_t capacity);
    // The same on ordinary pages, for a run that writes only a part of the
    // store: where memory is fragmented, each large page costs a compaction
    // of milliseconds on its first touch, or fails and falls back to small
    // pages after it.
    bool allocaPagineNormali(std::int32_t capacity);
    // Keeps the first `keep` columns and makes room for `capacity`.
    bool cresci(std::int32_t capacity, std::int32_t keep);
    void rilascia();

    std::int32_t capacita() const { return capacity_; }
    bool valida() const { return data_ != nullptr; }

    std::uint8_t* colonna(std::int32_t j) { return data_ + static_cast<std::size_t>(j) * 6; }
    const std::uint8_t* colonna(std::int32_t j) const {
        return data_ + static_cast<std::size_t>(j) * 6;
    }
    void scrivi(std::int32_t j, const Colonna& c) {
        std::uint8_t* p = colonna(j);
        for (int k = 0; k < 6; ++k) p[k] = c[k];
    }
    Colonna leggi(std::int32_t j) const {
        const std::uint8_t* p = colonna(j);
        return {p[0], p[1], p[2], p[3], p[4], p[5]};
    }

private:
    bool mappa(std::int32_t capacity, bool pagineGrandi);
    std::uint8_t* data_ = nullptr;
    std::size_t bytes_ = 0;
    std::int32_t capacity_ = 0;
};

// `capacitaColonne``: capacity from the free memory figure, then the probe
// (lazy mapping rarely fails on Linux, so the table is the real cap) and the
// lowering above 5000000. `freeBytes` < 0 means "read it from the system".
std::int32_t capacitaColonne(MatriceColonne& store, double freeBytes = -1);

// Status-bar text: "Col. in Memoria  140000000".
std::string testoCapacita(std::int32_t maxColonne);

}  // namespace klb
