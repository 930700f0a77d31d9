/*
 * Generates the catalogue of number groups from a table of families, each with a range of member
 * numbers and a function that computes one member's numbers. On first use the families are
 * flattened into a list of groups, and the list of names is built from that with the same indices.
 * A lookup searches the names, takes the group at the index found and calls its family's function.
 * Index 0 stands for "no group" throughout, so an unknown name yields an empty list or an
 * untouched result.
 */
#include "core/filters/number_groups.h"

#include <algorithm>
#include <functional>

namespace klb {

namespace {

// `numeri` is called with a member number from `primo` to `ultimo`; the formulas rely on that
// range to stay within 1..90.
struct Famiglia {
    const char* nome;
    int primo, ultimo;  // member numbers
    bool zeri;          // one-digit numbers written "01" instead of "1 "
    std::function<std::vector<int>(int)> numeri;
};

// The 28 pairs of digits 1 <= a < b <= 8 in lexicographic order.
std::pair<int, int> coppia(int k) {
    // Counts k down over the pairs. The seven pairs with a = 1 use up k = 1..7, so k = 8 gives (2,
    // 3) and k = 28 gives (7, 8).
    for (int a = 1; a <= 7; ++a)
        for (int b = a + 1; b <= 8; ++b)
            if (--k == 0) return {a, b};
    return {0, 0};
}

// Numbers containing digit k, split by parity: with `pura` both digits are even or both odd,
// without it they differ. Member 1 is 1, 11, 13, 15, 17, 19, 31, 51, 71 when pure and 10, 12, 14,
// 16, 18, 21, 41, 61, 81 when not. The one-digit number itself counts as pure.
std::vector<int> cifra(int k, bool pura) {
    // Member 9 (digits 9 and 0) lists its numbers in two runs.
    if (k == 9)
        return pura ? std::vector<int>{9, 19, 39, 59, 79, 20, 40, 60, 80}
                    : std::vector<int>{10, 30, 50, 70, 90, 29, 49, 69, 89};
    std::vector<int> v;
    if (pura) v.push_back(k);
    for (int n = 10; n <= 90; ++n) {
        const int t = n / 10, u = n % 10;
        if (t != k && u != k) continue;
        if (((t % 2) == (u % 2)) == pura) v.push_back(n);
    }
    return v;
}

// The order of the families fixes the index of each group. The member ranges must add up to
// exactly `kGruppiCabala`, because `gruppi` fills an array of that size without a bounds check; a
// family added or a range changed needs the constant changed too.
const std::vector<Famiglia>& famiglie() {
    static const std::vector<Famiglia> f = {
        {"Cadenze", 0, 9, false,
         [](int k) {
             std::vector<int> v;
             // Cadence 0 starts at 10, since 0 is not a playable number; both 0 and 3 give nine
             // numbers, 10..90 and 3..83.
             for (int n = k == 0 ? 10 : k; n <= 90; n += 10) v.push_back(n);
             return v;
         }},
        {"CifraImpura", 1, 9, false, [](int k) { return cifra(k, false); }},
        {"CifraPura", 1, 9, false, [](int k) { return cifra(k, true); }},
        {"Cinquine di numeri dispari", 1, 9, false,
         [](int k) {
             const int b = 10 * (k - 1);
             return std::vector<int>{b + 1, b + 3, b + 5, b + 7, b + 9};
         }},
        {"Cinquine di numeri pari", 1, 9, false,
         [](int k) {
             const int b = 10 * (k - 1);
             return std::vector<int>{b + 2, b + 4, b + 6, b + 8, b + 10};
         }},
        {"Cinquine pentagonali", 1, 18, false,
         [](int k) {
             return std::vector<int>{k, k + 18, k + 36, k + 54, k + 72};
         }},
        {"Controfigure", 1, 10, false,
         [](int k) {
             std::vector<int> v;
             for (int n = 1; n <= 90; ++n)
                 if (n % 11 == k) v.push_back(n);
             // Multiples of 11 leave remainder 0 and match no member, so 11..88 are handed out one
             // each to members 3..10. Member 3 finds 3, 14, .. 80 and then gets 11, which stays
             // last in the line; every member ends up with nine numbers.
             if (k >= 3) v.push_back(11 * (k - 2));
             return v;
         }},
        {"Decine cabalistiche", 1, 9, false,
         [](int k) {
             std::vector<int> v;
             if (k == 1) {
                 // The first group takes 1..9 and 90, which leaves the others whole tens: member 2
                 // is 10..19, member 9 is 80..89.
                 for (int n = 1; n <= 9; ++n) v.push_back(n);
                 v.push_back(90);
             } else {
                 for (int n = 10 * (k - 1); n <= 10 * (k - 1) + 9; ++n) v.push_back(n);
             }
             return v;
         }},
        {"Decine naturali", 1, 9, false,
         [](int k) {
             std::vector<int> v;
             for (int n = 10 * (k - 1) + 1; n <= 10 * k; ++n) v.push_back(n);
             return v;
         }},
        {"Figure", 1, 9, false,
         [](int k) {
             std::vector<int> v;
             for (int n = k; n <= 90; n += 9) v.push_back(n);
             return v;
         }},
        {"Gemelli", 1, 8, false, [](int k) { return std::vector<int>{11 * k}; }},
        {"Ottine Radicali", 1, 28, false,
         [](int k) {
             const auto [a, b] = coppia(k);
             std::vector<int> v{a, b, 10 * a, 11 * a, 10 * a + 9, 10 * b, 11 * b, 10 * b + 9};
             std::sort(v.begin(), v.end());
             return v;
         }},
        {"Quartine bicifriche", 1, 28, false,
         [](int k) {
             const auto [a, b] = coppia(k);
             return std::vector<int>{11 * a, 10 * a + b, 10 * b + a, 11 * b};
         }},
        {"Quartine di cifra composta", 1, 28, true,
         [](int k) {
             const auto [a, b] = coppia(k);
             return std::vector<int>{a, b, 10 * a + b, 10 * b + a};
         }},
        {"Quartine di cifra zerata", 1, 28, true,
         [](int k) {
             const auto [a, b] = coppia(k);
             return std::vector<int>{a, b, 10 * a, 10 * b};
         }},
        {"Quartine Simmetriche", 1, 22, false,
         [](int k) {
             // Member 1 is 1, 45, 46, 90. The range stops at 22 because 23 would give 23 and 68
             // twice each.
             return std::vector<int>{k, 46 - k, 45 + k, 91 - k};
         }},
        {"Radicali", 1, 8, false,
         [](int k) {
             return std::vector<int>{k, 10 * k, 11 * k, 10 * k + 9};
         }},
        {"Sestine bicifriche", 1, 28, false,
         [](int k) {
             const auto [a, b] = coppia(k);
             return std::vector<int>{a, b, 11 * a, 10 * a + b, 10 * b + a, 11 * b};
         }},
        {"Sestine Esagonali", 1, 15, false,
         [](int k) { return std::vector<int>{k, k + 15, k + 30, k + 45, k + 60, k + 75}; }},
        {"Sestine di Renard", 1, 28, true,
         [](int k) {
             const auto [a, b] = coppia(k);
             return std::vector<int>{a, b, 11 * a, 11 * b, 10 * a + b, 10 * b + a, a + b};
         }},
        {"Terzine Simmetriche", 1, 30, false,
         [](int k) {
             return std::vector<int>{k, k + 30, k + 60};
         }},
        {"Tricifriche", 1, 6, false,
         [](int k) {
             // Member 6 is 6, 7, 8, 66, 77, 88; a member 7 would need 99, which is above 90.
             return std::vector<int>{k, k + 1, k + 2, 11 * k, 11 * (k + 1), 11 * (k + 2)};
         }},
        {"Vertibili", 1, 28, false,
         [](int k) {
             const auto [a, b] = coppia(k);
             return std::vector<int>{10 * a + b, 10 * b + a};
         }},
    };
    return f;
}

// `famiglia` points into the static table of `famiglie`, which is never changed after it is built,
// so the pointer stays valid.
struct Gruppo {
    const Famiglia* famiglia;
    int membro;
};

const std::array<Gruppo, kGruppiCabala + 1>& gruppi() {
    static const std::array<Gruppo, kGruppiCabala + 1> g = [] {
        std::array<Gruppo, kGruppiCabala + 1> a{};
        // Slot 0 keeps a null family and must not be dereferenced; callers test the index for 0
        // first.
        std::size_t i = 1;
        for (const Famiglia& f : famiglie())
            for (int k = f.primo; k <= f.ultimo; ++k) a[i++] = {&f, k};
        return a;
    }();
    return g;
}

int indiceGruppo(std::string_view nome) {
    const auto& e = elencoCabala();
    // Starts at 1, so the heading in entry 0 is not found as a group.
    for (int i = 1; i <= kGruppiCabala; ++i)
        if (e[static_cast<std::size_t>(i)] == nome) return i;
    return 0;
}

}  // namespace

const std::array<std::string, kGruppiCabala + 1>& elencoCabala() {
    static const std::array<std::string, kGruppiCabala + 1> e = [] {
        std::array<std::string, kGruppiCabala + 1> a;
        a[0] = "Inser. Cabala";
        for (std::size_t i = 1; i <= kGruppiCabala; ++i)
            a[i] =
                std::string(gruppi()[i].famiglia->nome) + " " + std::to_string(gruppi()[i].membro);
        return a;
    }();
    return e;
}

std::vector<int> numeriGruppo(std::string_view nome) {
    const int i = indiceGruppo(nome);
    if (i == 0) return {};
    const Gruppo& g = gruppi()[static_cast<std::size_t>(i)];
    return g.famiglia->numeri(g.membro);
}

void numeriCabala(std::string_view nome, std::string& risultato) {
    const int i = indiceGruppo(nome);
    if (i == 0) return;
    const Gruppo& g = gruppi()[static_cast<std::size_t>(i)];
    // Built apart from `risultato`. One-digit numbers take two characters, so "Cinquine di numeri
    // dispari 1" reads "1  3  5  7  9" with the filler of the 9 trimmed, while a family with
    // `zeri` gives "01 02 12 21".
    std::string s;
    for (int n : g.famiglia->numeri(g.membro)) {
        if (!s.empty()) s += ' ';
        if (n > 9)
            s += std::to_string(n);
        else
            s += g.famiglia->zeri ? "0" + std::to_string(n) : std::to_string(n) + " ";
    }
    while (!s.empty() && s.back() == ' ') s.pop_back();
    risultato = s;
}

}  // namespace klb
