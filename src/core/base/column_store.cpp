/*
 * Sizes and maps the memory that holds columns of six numbers, and converts single columns to and
 * from text. Free memory picks a first capacity from a table, then mapping is tried with ever
 * lower capacities until one succeeds. A MatriceColonne alone owns its mapping: moving hands it
 * over, and mapping the same object anew first releases the old block. Parsing has two levels, one
 * that takes numbers up to 255 and a stricter one that also demands six different numbers of 1 to
 * 90.
 */
#include "core/base/column_store.h"

#include <sys/mman.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>

#include "core/base/datapaths.h"

namespace klb {

std::int64_t memoriaLibera() {
    std::ifstream in("/proc/meminfo");
    std::string key;
    long long kb = 0;
    std::string unit;
    while (in >> key >> kb) {
        // Discards the rest of the line, so that a unit such as "kB" is not read as the next key.
        std::getline(in, unit);
        if (key == "MemAvailable:") return static_cast<std::int64_t>(kb) * 1024;
    }
    return 0;
}

std::int32_t capacitaDaMemoria(double m) {
    struct Row {
        double below;
        std::int32_t capacity;
    };
    static constexpr Row table[] = {
        {9000000.0, 668400},       {18000000.0, 750000},      {34000000.0, 2500000},
        {68000000.0, 5000000},     {136000000.0, 10000000},   {272000000.0, 20000000},
        {544000000.0, 45000000},   {1088000000.0, 75000000},  {2176000000.0, 140000000},
        {4352000000.0, 260000000}, {8704000000.0, 480000000}, {134816000000.0, 622620000},
    };
    // The rows ascend, so the first bound above m decides: 100000000 bytes passes over 68000000
    // and stops at 136000000, giving 10000000 columns.
    for (const Row& r : table)
        if (m < r.below) return r.capacity;
    return 550000;
}

MatriceColonne::~MatriceColonne() { rilascia(); }

MatriceColonne::MatriceColonne(MatriceColonne&& o) noexcept
    : data_(std::exchange(o.data_, nullptr)),
      bytes_(std::exchange(o.bytes_, 0)),
      capacity_(std::exchange(o.capacity_, 0)) {}

MatriceColonne& MatriceColonne::operator=(MatriceColonne&& o) noexcept {
    if (this != &o) {
        // The block held so far must be unmapped before its pointer is overwritten, or nothing
        // could free it any more.
        rilascia();
        data_ = std::exchange(o.data_, nullptr);
        bytes_ = std::exchange(o.bytes_, 0);
        capacity_ = std::exchange(o.capacity_, 0);
    }
    return *this;
}

void MatriceColonne::rilascia() {
    if (data_) ::munmap(data_, bytes_);
    data_ = nullptr;
    bytes_ = 0;
    capacity_ = 0;
}

bool MatriceColonne::alloca(std::int32_t capacity) { return mappa(capacity, true); }

bool MatriceColonne::allocaPagineNormali(std::int32_t capacity) { return mappa(capacity, false); }

bool MatriceColonne::mappa(std::int32_t capacity, bool pagineGrandi) {
    if (capacity < 0) return false;
    // The old block goes before the new one is tried, so after a failed mapping the store is empty
    // and no longer valid.
    rilascia();
    // One more column than the capacity, since index 0 has its place too: capacity 9 takes 60
    // bytes. Widening before adding keeps the sum from overflowing.
    std::size_t bytes = (static_cast<std::size_t>(capacity) + 1) * 6;
    void* p = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (p == MAP_FAILED) return false;
#ifdef MADV_HUGEPAGE
    // Runs fill the store at hundreds of millions of columns a second from
    // every core: large pages make first-touch faults 512 times rarer.
    // Advice only; a kernel that declines it leaves ordinary pages.
    if (pagineGrandi) ::madvise(p, bytes, MADV_HUGEPAGE);
#endif
    data_ = static_cast<std::uint8_t*>(p);
    bytes_ = bytes;
    capacity_ = capacity;
    return true;
}

bool MatriceColonne::cresci(std::int32_t capacity, std::int32_t keep) {
    if (capacity <= capacity_) return true;
    // The larger block is mapped separately, so a failure leaves the present columns untouched.
    // `keep` must not exceed the old capacity, because the copy reads columns 0 to `keep` from the
    // old block.
    MatriceColonne bigger;
    if (!bigger.alloca(capacity)) return false;
    if (data_ && keep > 0)
        std::memcpy(bigger.data_, data_, (static_cast<std::size_t>(keep) + 1) * 6);
    *this = std::move(bigger);
    return true;
}

std::int32_t capacitaColonne(MatriceColonne& store, double freeBytes) {
    double m = freeBytes >= 0 ? freeBytes : static_cast<double>(memoriaLibera());
    std::int32_t maxColonne = m > 0 ? capacitaDaMemoria(m) : 140000000;
    // Probe: start from the estimate and lower it until the block maps.
    double n = maxColonne > 400000 ? maxColonne : 140000000;
    // Steps are 3000000 above 5000000 and 1000000 below: 10000000, 7000000, 4000000, 3000000. The
    // last step may land below zero, which then counts as 0.
    while (n > 0 && !store.alloca(static_cast<std::int32_t>(n)))
        n -= n > 5000000 ? 3000000 : 1000000;
    if (n < 0) n = 0;
    if (n < maxColonne) maxColonne = static_cast<std::int32_t>(n + 0.5);
    // Lowers only the number returned; the store stays mapped at the capacity that succeeded.
    if (maxColonne > 5000000) maxColonne -= 1000000;
    return maxColonne;
}

std::string testoCapacita(std::int32_t maxColonne) {
    return "Col. in Memoria  " + std::to_string(maxColonne);
}

std::string rigaColonna(const std::uint8_t* col) {
    std::string line;
    for (int k = 0; k < 6; ++k) {
        std::string f = " " + std::to_string(col[k]);
        f.resize(3, ' ');
        line += f;
    }
    return line;
}

std::optional<Colonna> leggiRigaColonna(std::string_view line) {
    Colonna c{};
    std::size_t i = 0;
    for (int k = 0; k < 6; ++k) {
        while (i < line.size() &&
               (line[i] == ' ' || line[i] == ',' || line[i] == '\t' || line[i] == '\r'))
            ++i;
        if (i >= line.size() || !std::isdigit(static_cast<unsigned char>(line[i])))
            return std::nullopt;
        int v = 0;
        while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) {
            v = v * 10 + (line[i] - '0');
            // Checking after each digit stops a long run of digits before v can overflow.
            if (v > 255) return std::nullopt;
            ++i;
        }
        // A number must end at a separator or at the end of the line, so "12x" is refused rather
        // than read as 12.
        if (i < line.size() && line[i] != ' ' && line[i] != ',' && line[i] != '\t' &&
            line[i] != '\r')
            return std::nullopt;
        c[k] = static_cast<std::uint8_t>(v);
    }
    return c;
}

namespace {

// Where the first number of `c` that keeps it from being a column stands
// (outside 1..90, or met before): 0..5, or 6 when there is none.
std::size_t numeroSbagliato(const Colonna& c) {
    std::uint64_t visti[2] = {0, 0};
    for (std::size_t i = 0; i < c.size(); ++i) {
        const std::uint8_t n = c[i];
        const std::uint64_t bit = std::uint64_t{1} << (n & 63);
        // The range test has to come first: a value of 128 or more would index past the two words
        // of `visti`. Number 70 is bit 6 of word 1.
        if (n < 1 || n > 90 || (visti[n >> 6] & bit)) return i;
        visti[n >> 6] |= bit;
    }
    return c.size();
}

}  // namespace

std::string difettoColonna(const Colonna& c) {
    const std::size_t i = numeroSbagliato(c);
    if (i == c.size()) return {};
    const int n = c[i];
    return "il numero " + std::to_string(n) +
           (n < 1 || n > 90 ? " è fuori da 1-90" : " è ripetuto");
}

std::optional<Colonna> leggiColonnaSistema(std::string_view line) {
    auto c = leggiRigaColonna(line);
    if (c && numeroSbagliato(*c) != c->size()) return std::nullopt;
    return c;
}

bool sistemaArchivio(std::string_view sistema) { return equalsNoCase(sistema, "archivio"); }

bool colonnaVuota(std::string_view sistema, std::string_view line) {
    // A line of no characters at all also passes, as all_of is true for an empty range.
    return sistemaArchivio(sistema) && std::all_of(line.begin(), line.end(), [](char ch) {
               return ch == ' ' || ch == '\t' || ch == '\r';
           });
}

}  // namespace klb
