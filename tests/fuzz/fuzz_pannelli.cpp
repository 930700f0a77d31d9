// The universal calibration's panels file vrel\fuzz.txr, then after a NUL
// byte the mark position file vrel\stampaver.txt. What is read is saved and
// read again: it must come back; start-up and the calibration windows take
// their values from the same reading.
#include "core/base/print_layout.h"
#include "core/print/slip_calibration.h"
#include "core/print/slip_panels.h"
#include "fuzz_util.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace klb;
    std::string_view in = fuzz::testo(data, size);
    const auto nul = in.find('\0');
    // Without a NUL the count is npos and substr yields the whole input. With one, "ab", NUL, "cd"
    // puts "ab" here and "cd" in the positions file; later NULs stay in the second part.
    fuzz::scrivi("vrel\\fuzz.txr", in.substr(0, nul));
    if (nul == std::string_view::npos)
        fuzz::togli("vrel\\stampaver.txt");
    else
        fuzz::scrivi("vrel\\stampaver.txt", in.substr(nul + 1));
    const DataRoot& r = fuzz::radice();

    if (auto f = leggiFilePannelli(r, "fuzz")) {
        LayoutStampa avvio;
        leggiPannelliTaratura(r, "fuzz", avvio);
        // The file's values count from 0 and the layout's from 1, both 22 to a row: k = 23
        // compares valori[1][1] with PannelliValori[2][2]. Only the pairs the file gave are
        // compared.
        for (int k = 0; k < f->coppie; ++k)
            if (avvio.PannelliValori[static_cast<std::size_t>(k / 22 + 1)]
                                    [static_cast<std::size_t>(k % 22 + 1)] !=
                f->valori[static_cast<std::size_t>(k / 22)][static_cast<std::size_t>(k % 22)])
                fuzz::guasto("start-up took another value than the panel number");
        // The values go through the window's grid, are renumbered and rebuilt into a fresh layout,
        // whose extents must stay within 0..22 however odd the input.
        print::GrigliaPannello g;
        print::grigliaDa(*f, g);
        const print::TestiGriglia t = print::numeraCaselle(g);
        LayoutStampa l;
        print::ricostruisciPannelli(t, l);
        if (l.PannelliNumero < 0 || l.PannelliNumero > 22 || l.PannelliVoci < 0 ||
            l.PannelliVoci > 22)
            fuzz::guasto("panel extents beyond the grid");
        // Only a file with all 22 * 22 = 484 pairs and its tail is held to the round trip; a
        // shorter one is read but not written.
        if (f->coppie == 484 && f->coda) {
            if (!scriviFilePannelli(r, "copia", *f))
                fuzz::guasto("the panels file could not be written");
            auto c = leggiFilePannelli(r, "copia");
            if (!c || c->valori != f->valori || c->escluse != f->escluse ||
                c->colonne != f->colonne || c->numero != f->numero || c->numeri != f->numeri ||
                c->orientamento != f->orientamento || c->direzione != f->direzione)
                fuzz::guasto("the panels file changed on its way back");
        }
    }

    LayoutStampa l;
    if (auto f = leggiFileStampaVerticale(r, l)) {
        // Fails both ways: 636 positions without a warning, or all 637 with one.
        if (f->avviso.empty() != (f->posizioniLette == 7 * 91))
            fuzz::guasto("a short positions file not named, or a whole one named");
        print::TaraturaStampa opz;
        print::TaraturaSchedine v;
        print::leggiTaraturaSchedine(r, opz, v);
        for (int i = 1; i <= 12; ++i)
            if (v.ScostamentiAree[static_cast<std::size_t>(i)] < -1000 ||
                v.ScostamentiAree[static_cast<std::size_t>(i)] > 1000)
                fuzz::guasto("an offset beyond -1000..1000 was applied");
        // Saves the offsets just checked with the positions read into l; only the positions are
        // compared afterwards.
        if (!scriviStampaVerticale(r, v.ScostamentiAree, l))
            fuzz::guasto("stampaver.txt could not be written");
        // A fresh layout, so that equal positions must come from the file. The saved file must
        // give all 637 even when the input held fewer.
        LayoutStampa m;
        auto g = leggiFileStampaVerticale(r, m);
        if (!g || g->posizioniLette != 7 * 91 || m.CaselleStampaX != l.CaselleStampaX ||
            m.CaselleStampaY != l.CaselleStampaY)
            fuzz::guasto("the box positions changed on their way back");
    }
    return 0;
}
