/*
 * Edits a private copy of the allowed numbers and of the count per slip, and writes a layout's
 * choice to disk. The constructor copies the layout in and `applica` copies the result back, so an
 * editor that is simply dropped changes nothing. Marking goes through `ricalcola`, which keeps the
 * count per slip in step with the numbers chosen.
 */
#include "core/print/superstar.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "core/base/datapaths.h"
#include "core/base/textfile.h"

namespace klb::print {

// Flags become exactly 0 or 1, as the counting compares with 1. A count per slip above the numbers
// chosen is kept until the next marking.
EditorSuperStar::EditorSuperStar(const LayoutStampa& l) : perSchedina_(l.SuperStarPerSchedina) {
    for (int n = 1; n <= 90; ++n)
        scelti_[static_cast<std::size_t>(n)] =
            l.NumeriSuperStar[static_cast<std::size_t>(n)] ? 1 : 0;
    conteggio_ = static_cast<int>(std::count(scelti_.begin() + 1, scelti_.end(), std::uint8_t{1}));
    if (perSchedina_ < 0) perSchedina_ = 0;
}

std::vector<int> EditorSuperStar::voci() const {
    std::vector<int> v;
    for (int i = 1; i <= std::min(conteggio_, kMassimoElenco); ++i) v.push_back(i);
    return v;
}

// Order matters: the cut to the numbers chosen may give 0, which is right only when none is left.
// From 5 per slip, leaving 3 numbers gives 3; the first number marked after clearing gives 1.
void EditorSuperStar::ricalcola() {
    conteggio_ = static_cast<int>(std::count(scelti_.begin() + 1, scelti_.end(), std::uint8_t{1}));
    if (perSchedina_ > conteggio_) perSchedina_ = conteggio_;
    if (perSchedina_ == 0 && conteggio_ > 0) perSchedina_ = 1;
    if (perSchedina_ > kMassimoElenco) perSchedina_ = kMassimoElenco;
}

void EditorSuperStar::segna(int n, ModoSegno modo) {
    if (n >= 1 && n <= 90) {
        auto& c = scelti_[static_cast<std::size_t>(n)];
        switch (modo) {
            case ModoSegno::Segna:
                c = 1;
                break;
            case ModoSegno::Togli:
                c = 0;
                break;
            case ModoSegno::Inverti:
                c = c ? 0 : 1;
                break;
            case ModoSegno::Nessuno:
                break;
        }
    }
    // Runs even for `Nessuno` or a number outside 1..90, which makes such a call a plain refresh.
    ricalcola();
}

void EditorSuperStar::azzera() {
    scelti_.fill(0);
    conteggio_ = 0;
    perSchedina_ = 0;
}

void EditorSuperStar::scegli(int voce) {
    if (voce >= 1 && voce <= std::min(conteggio_, kMassimoElenco)) perSchedina_ = voce;
}

std::string EditorSuperStar::lasciaCasella(const std::string& testo) {
    if (conteggio_ > kMassimoScelti) return testoConteggio();
    std::string t = testo;
    // Text of blanks alone becomes empty here, fails to parse and leaves the count as it was.
    t.erase(0, t.find_first_not_of(' '));
    t.erase(t.find_last_not_of(' ') + 1);
    int v = -1;
    const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // The whole text must be a number, so "3x" is refused. The list's limit of 12 is not applied:
    // with 20 chosen, 15 is taken until a marking cuts it to 12.
    if (ec == std::errc() && p == t.data() + t.size() && v >= 0 && v <= conteggio_)
        perSchedina_ = v;
    if (perSchedina_ == 0 && conteggio_ > 0) perSchedina_ = 1;
    return testoConteggio();
}

void EditorSuperStar::applica(LayoutStampa& l) const {
    for (int n = 1; n <= 90; ++n)
        l.NumeriSuperStar[static_cast<std::size_t>(n)] = scelti_[static_cast<std::size_t>(n)];
    l.SuperStarPerSchedina = static_cast<std::int16_t>(perSchedina_);
}

std::string testoSuperStar(const LayoutStampa& l) {
    std::string s;
    for (int n = 0; n <= 90; ++n)
        s += (l.NumeriSuperStar[static_cast<std::size_t>(n)] ? "1" : "0") + std::string("\r\n");
    s += " " + std::to_string(l.SuperStarPerSchedina) + " \r\n";
    return s;
}

bool salvaSuperStar(const DataRoot& root, const LayoutStampa& l, std::string* errore,
                    bool* sostituito) {
    const std::filesystem::path p = root.resolve("vrel\\superstar.txt");
    std::error_code ec;
    // The error is not looked at here; without the directory the save below fails and reports it.
    std::filesystem::create_directories(p.parent_path(), ec);
    return saveFileAtomically(p, testoSuperStar(l), errore, sostituito);
}

}  // namespace klb::print
