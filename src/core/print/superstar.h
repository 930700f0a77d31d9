#pragma once
// The SuperStar numbers the slips may carry (`ImSuperStar`): which numbers
// are allowed and how many each slip plays, edited on a working copy that
// "OK" keeps and " Annulla " drops, and the file vrel\superstar.txt.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/base/print_layout.h"

namespace klb {
class DataRoot;
}

namespace klb::print {

// Marking modes of the grid: mark, unmark, toggle, or only refresh.
enum class ModoSegno { Nessuno = 0, Segna = 1, Togli = 3, Inverti = 5 };

// The most a marking keeps per slip, and the most numbers a typed count may
// be judged against ("Max 38 Numeri").
inline constexpr int kMassimoElenco = 12;
inline constexpr int kMassimoScelti = 38;

class EditorSuperStar {
public:
    explicit EditorSuperStar(const LayoutStampa& l);

    bool scelto(int n) const {
        return n >= 1 && n <= 90 && scelti_[static_cast<std::size_t>(n)] == 1;
    }
    int conteggio() const { return conteggio_; }
    int perSchedina() const { return perSchedina_; }
    // The count box's list: 1 .. min(count, 12).
    std::vector<int> voci() const;
    // The count box's text.
    std::string testoConteggio() const { return std::to_string(perSchedina_); }

    // A number marked, unmarked or toggled: the count per slip follows.
    void segna(int n, ModoSegno modo);
    // Every choice cleared; the count per slip becomes 0.
    void azzera();
    // An item of the list chosen.
    void scegli(int voce);
    // The count box left with `testo` typed: taken when it is a number no
    // larger than the numbers chosen (38 at most), otherwise the box shows
    // the current count again. Returns the box's text.
    std::string lasciaCasella(const std::string& testo);

    // "OK": the working copy into the layout.
    void applica(LayoutStampa& l) const;

private:
    void ricalcola();
    std::array<std::uint8_t, 91> scelti_{};
    int conteggio_ = 0;
    int perSchedina_ = 0;
};

// vrel\superstar.txt: the flags of 0..90 a line each, then the count per
// slip in print form (" 3 "); written atomically. False with `errore` set.
std::string testoSuperStar(const LayoutStampa& l);
bool salvaSuperStar(const DataRoot& root, const LayoutStampa& l, std::string* errore = nullptr,
                    bool* sostituito = nullptr);

}  // namespace klb::print
