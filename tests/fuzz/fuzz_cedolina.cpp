// The receipt slip's files: the input is giocate\cedolina.txt, then after a
// NUL byte immagini\Calcio\cartac.txt, then piramide\cedolag.txt, then
// Immagini\Cartella.txt (a missing part is a missing file). The settings read
// are saved and read again: they must come back.
#include "core/print/receipt_slip.h"
#include "core/print/slip_pictures.h"
#include "fuzz_util.h"

// Splits the input over four files, then runs each one's reader on the same data root. The number
// states are checked for range, the two settings files are written back and compared with what was
// first read, and the picture folder's name must pass unchanged through cartellaCategoria.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace klb;
    constexpr const char* kFile[] = {"giocate\\cedolina.txt", "immagini\\Calcio\\cartac.txt",
                                     "piramide\\cedolag.txt", "Immagini\\Cartella.txt"};
    std::string_view resto = fuzz::testo(data, size);
    bool ancora = true;
    for (const char* file : kFile) {
        if (!ancora) {
            fuzz::togli(file);
            continue;
        }
        // Without a NUL, substr takes all that is left and the later files are removed. With "A",
        // NUL, "B" the first file holds A, the second B and the last two go; with "A" and a final
        // NUL the second file exists but is empty.
        const auto nul = resto.find('\0');
        fuzz::scrivi(file, resto.substr(0, nul));
        ancora = nul != std::string_view::npos;
        if (ancora) resto = resto.substr(nul + 1);
    }
    const DataRoot& r = fuzz::radice();
    std::string errore;
    const print::CedolinaGiocata c = print::leggiCedolinaGiocata(r, errore);
    for (int n = 0; n <= 90; ++n)
        if (c.stato[static_cast<std::size_t>(n)] < 0 || c.stato[static_cast<std::size_t>(n)] > 2)
            fuzz::guasto("a number state outside 0..2");

    print::ImpostazioniFoto f;
    if (print::leggiCartac(r, "Calcio\\", f)) {
        if (!print::scriviCartac(r, "Calcio\\", f)) fuzz::guasto("cartac.txt could not be written");
        // A fresh object, so that what is compared comes from the second reading and not from
        // values left in f.
        print::ImpostazioniFoto g;
        print::leggiCartac(r, "Calcio\\", g);
        if (g.FotoScelta != f.FotoScelta || g.ModoDisegno != f.ModoDisegno ||
            g.NomiFoto != f.NomiFoto || g.TestiFoto != f.TestiFoto)
            fuzz::guasto("the picture settings changed on their way back");
    }
    print::ImpostazioniCedolina s = print::cedolinaIniziale();
    std::string avviso;
    if (print::leggiCedolag(r, s, &avviso)) {
        if (!avviso.empty() && avviso.find("piramide\\cedolag.txt") == std::string::npos)
            fuzz::guasto("the message does not name the settings file");
        print::scriviCedolag(r, s, true);
        print::ImpostazioniCedolina u;
        print::leggiCedolag(r, u);
        if (u.colori != s.colori || u.pubblicita != s.pubblicita)
            fuzz::guasto("the slip settings changed on their way back");
    }
    // The folder's last character is cut off before the call, and cartellaCategoria has to give
    // the full text back. An empty result has nothing to compare.
    const std::string cartella = print::leggiCartellaFoto(r);
    if (!cartella.empty() &&
        print::cartellaCategoria(cartella.substr(0, cartella.size() - 1)) != cartella)
        fuzz::guasto("the picture folder is no category");
    return 0;
}
