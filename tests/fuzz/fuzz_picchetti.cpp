// The picchetto files: the input is read both as the ten picchetti
// picchetto\picchetto.txt and as saved filter columns picchetto\<name>.txt
// (then imported after none and after 30 columns in use). What each reader
// takes is written again and must read back the same, and a second writing
// must give the same lines.
#include "core/condition_windows/picchetto.h"
#include "fuzz_util.h"

namespace {

using namespace klb;

void picchetti() {
    TabellaPicchetti v{};
    if (!leggiPicchetti(fuzz::radice().resolve(kFilePicchetti), v))
        fuzz::guasto("the picchetti file just written cannot be read");
    const auto copia = fuzz::radice().resolve("picchetto\\copia.txt");
    if (!scriviPicchetti(copia, v, nullptr)) fuzz::guasto("the picchetti do not save");
    TabellaPicchetti w{};
    w[1][1] = 7;  // what the file does not give would show here
    leggiPicchetti(copia, w);
    if (w != v) fuzz::guasto("the picchetti changed on their way back");
    if (righePicchetti(w) != righePicchetti(v)) fuzz::guasto("the picchetti lines differ");
}

bool stesseColonne(const TabelleCondizioni& a, int da, const TabelleCondizioni& b, int n) {
    for (int c = 1; c <= n; ++c)
        if (a.NumeriColPicchetto[da + c] != b.NumeriColPicchetto[c] ||
            a.PicchettoDellaColonna[da + c] != b.PicchettoDellaColonna[c] ||
            a.IntervalliColPicchetto[da + c] != b.IntervalliColPicchetto[c] ||
            a.LivelliColPicchetto[da + c] != b.LivelliColPicchetto[c])
            return false;
    return true;
}

void colonneSalvate() {
    std::string err;
    const auto f = leggiColonnePicchetto(fuzz::radice().resolve("picchetto\\fuzz.txt"), &err);
    if (!f) {
        if (err.empty()) fuzz::guasto("a refused filter-column file gives no reason");
        return;
    }
    static TabelleCondizioni* vuote = new TabelleCondizioni;
    TabelleCondizioni& t = *vuote;
    t = TabelleCondizioni{};
    if (!importaColonnePicchetto(t, *f) || t.NumColPicchetto != f->N ||
        !stesseColonne(t, 0, f->colonne, f->N))
        fuzz::guasto("the filter columns read are not those imported");
    const auto copia = fuzz::radice().resolve("picchetto\\copia.txt");
    if (!salvaColonnePicchetto(copia, t, nullptr)) fuzz::guasto("the filter columns do not save");
    const auto g = leggiColonnePicchetto(copia, nullptr);
    if (!g || g->N != f->N || g->attiva != f->attiva ||
        !stesseColonne(g->colonne, 0, f->colonne, f->N))
        fuzz::guasto("the filter columns changed on their way back");
    if (righeColonnePicchetto(t) != *readTextLines(copia))
        fuzz::guasto("the filter-column lines differ");

    // After 30 columns in use: appended, or nothing changes when over 50.
    static TabelleCondizioni* usate = new TabelleCondizioni;
    TabelleCondizioni& u = *usate;
    u = TabelleCondizioni{};
    u.NumColPicchetto = 30;
    for (int c = 1; c <= 30; ++c) u.NumeriColPicchetto[c][c] = 1;
    const bool preso = importaColonnePicchetto(u, *f);
    if (preso != (30 + f->N <= kMaxColPicchetto))
        fuzz::guasto("the import ignores the limit of 50");
    if (preso ? u.NumColPicchetto != 30 + f->N || !stesseColonne(u, 30, f->colonne, f->N)
              : u.NumColPicchetto != 30)
        fuzz::guasto("the import after 30 columns is wrong");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto bytes = fuzz::testo(data, size);
    fuzz::scrivi(kFilePicchetti, bytes);
    fuzz::scrivi("picchetto\\fuzz.txt", bytes);
    picchetti();
    colonneSalvate();
    return 0;
}
