// The slip calibration files: the input is vrel\variestampa.txt, then after
// a NUL byte vrel\generic.txt, then after another vrel\fuzz.txx (a missing
// part is a missing file); the first byte chooses the national or the custom
// slip. What is read is saved and read again: the values must come back.
#include <sstream>

#include "core/print/slip_calibration.h"
#include "fuzz_util.h"

namespace {

using klb::print::TaraturaStampa;

bool uguali(const TaraturaStampa& a, const TaraturaStampa& b) {
    return a.StampaNumeroSchedina == b.StampaNumeroSchedina && a.OpzioneCedola == b.OpzioneCedola &&
           a.TonoSegni == b.TonoSegni && a.TaraturaB == b.TaraturaB && a.TaraturaA == b.TaraturaA &&
           a.PassoCaselle == b.PassoCaselle && a.PassoRighe == b.PassoRighe &&
           a.AltezzaSegno == b.AltezzaSegno && a.DidascaliaX == b.DidascaliaX &&
           a.DidascaliaY == b.DidascaliaY && a.LarghezzaSegno == b.LarghezzaSegno &&
           a.TaraturaValore1 == b.TaraturaValore1 && a.TaraturaValore2 == b.TaraturaValore2 &&
           a.SchedinaFattore1 == b.SchedinaFattore1 && a.SchedinaFattore2 == b.SchedinaFattore2 &&
           a.DiscrepanzaStampante == b.DiscrepanzaStampante;
}

// Values no file gives, to see which ones a read leaves alone.
TaraturaStampa segnaposto() {
    TaraturaStampa t;
    t.StampaNumeroSchedina = t.OpzioneCedola = 77;
    t.TonoSegni = 77;
    t.TaraturaB = t.TaraturaA = t.PassoCaselle = t.PassoRighe = t.AltezzaSegno = 77;
    t.DidascaliaX = t.DidascaliaY = t.LarghezzaSegno = t.TaraturaValore1 = t.TaraturaValore2 = 77;
    t.SchedinaFattore1 = t.SchedinaFattore2 = 77;
    t.DiscrepanzaStampante = 77;
    return t;
}

constexpr const char* kFile[] = {"vrel\\variestampa.txt", "vrel\\generic.txt", "vrel\\fuzz.txx"};

// The numbers of each line of a file, as its writer puts them.
std::vector<std::vector<long long>> numeri(const char* file) {
    std::vector<std::vector<long long>> out;
    for (const std::string& riga : klb::fuzz::righe(klb::fuzz::leggi(file))) {
        std::istringstream in(riga);
        std::vector<long long> v;
        for (std::string p; in >> p;) v.push_back(klb::parseInt(p).value_or(0));
        out.push_back(std::move(v));
    }
    return out;
}

// A value taken from a file is the number the file holds there.
void preso(const std::vector<std::vector<long long>>& f, std::size_t riga, std::size_t k,
           long long v) {
    if (riga < f.size() && k < f[riga].size() && f[riga][k] != v) {
        std::fprintf(stderr, "line %zu value %zu: %lld in the file, %lld read\n", riga + 1, k + 1,
                     f[riga][k], v);
        klb::fuzz::guasto("a value read is not the number in the file");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace klb;
    if (size < 1) return 0;
    const bool estera = data[0] & 1;
    std::string_view resto = fuzz::testo(data + 1, size - 1);
    bool ancora = true;
    for (const char* file : kFile) {
        if (!ancora) {
            fuzz::togli(file);
            continue;
        }
        const auto nul = resto.find('\0');
        fuzz::scrivi(file, resto.substr(0, nul));
        ancora = nul != std::string_view::npos;
        if (ancora) resto = resto.substr(nul + 1);
    }
    const DataRoot& r = fuzz::radice();
    TaraturaStampa t = segnaposto();
    const TaraturaStampa prima = t;
    const print::LetturaTaratura l = print::LeggiTaratura(r, estera, "fuzz", t);
    using print::StatoFileTaratura;
    // Each file counts on its own: one that is not read changes none of its values.
    const auto v = numeri(kFile[0]);
    if (l.opzioni == StatoFileTaratura::Letto) {
        preso(v, 0, 0, t.StampaNumeroSchedina);
        preso(v, 0, 1, t.OpzioneCedola);
        preso(v, 0, 3, t.TonoSegni);
    } else if (t.StampaNumeroSchedina != prima.StampaNumeroSchedina ||
               t.OpzioneCedola != prima.OpzioneCedola || t.TonoSegni != prima.TonoSegni) {
        fuzz::guasto("an options file not read changed the values");
    }
    const auto c = numeri(kFile[estera ? 2 : 1]);
    const long long otto[] = {t.TaraturaB,    t.TaraturaA,   t.PassoCaselle, t.PassoRighe,
                              t.AltezzaSegno, t.DidascaliaX, t.DidascaliaY,  t.LarghezzaSegno};
    if (l.taratura != StatoFileTaratura::Letto) {
        for (long long x : otto)
            if (x != 77) fuzz::guasto("a calibration file not read changed the values");
        return 0;
    }
    for (std::size_t k = 0; k < 8; ++k) preso(c, 0, k, otto[k]);
    if (estera) {
        preso(c, 1, 0, t.TaraturaValore1);
        preso(c, 1, 1, t.TaraturaValore2);
        preso(c, 1, 2, t.SchedinaFattore1);
        preso(c, 1, 3, t.SchedinaFattore2);
    } else {
        preso(c, 0, 8, t.DiscrepanzaStampante);
    }
    if (l.opzioni != StatoFileTaratura::Letto) return 0;
    // A national calibration without mark size is never written.
    const bool scrivibile = estera || (t.AltezzaSegno > 0 && t.LarghezzaSegno > 0);
    if (print::SalvaTaratura(r, estera, "copia", t, l) != scrivibile)
        fuzz::guasto("the calibration save answered wrongly");
    if (!scrivibile) return 0;
    TaraturaStampa u = segnaposto();
    if (!print::LeggiTaratura(r, estera, "copia", u).errori.empty() || !uguali(t, u))
        fuzz::guasto("the calibration changed on its way back");
    return 0;
}
