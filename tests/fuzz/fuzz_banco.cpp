// The shop's counter-system files; the first byte chooses which one the rest
// of the input becomes: the hand-over record giocate\cedolina.txt, a
// contest's blocks giocate\C1.cna (read, counted and its totals written as
// the contest grid shows them, checked, one removed), the window's forecast
// giocate\pronostic.txt, or a cost text of the summary.
// What the program writes back is read back the same.
#include "core/base/textfile.h"
#include "core/retail/counter_file.h"
#include "core/retail/handover.h"
#include "fuzz_util.h"

namespace {

bool uguali(const klb::retail::RecordCedolina& a, const klb::retail::RecordCedolina& b) {
    return a.stati == b.stati && a.descrizione == b.descrizione && a.costo == b.costo &&
           a.data == b.data && a.ora == b.ora && a.conteggi == b.conteggi;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace klb;
    using namespace klb::retail;
    if (size < 2) return 0;
    const DataRoot& r = fuzz::radice();
    const auto bytes = fuzz::testo(data + 2, size - 2);
    switch (data[0] % 4) {
        case 0: {
            fuzz::scrivi(kFileCedolina, bytes);
            auto a = leggiCedolina(r);
            if (!a) break;
            if (!scriviCedolina(r, *a)) fuzz::guasto("the hand-over record does not save");
            auto b = leggiCedolina(r);
            if (!b || !scriviCedolina(r, *b)) fuzz::guasto("the hand-over record is lost");
            auto c = leggiCedolina(r);
            if (!c || !uguali(*b, *c)) fuzz::guasto("the hand-over record changed on its way back");
            break;
        }
        case 1: {
            fuzz::scrivi(fileConcorso(1), bytes);
            const auto righe =
                readTextLines(r.resolve(fileConcorso(1))).value_or(std::vector<std::string>{});
            const auto blocchi = leggiBlocchi(righe);
            const auto rie = riepilogoConcorso(blocchi, fileConcorso(1));
            for (const auto& e : rie.euro) {
                // The text the contest grid shows, whatever the amount.
                const std::string testo = testoEuroRiepilogo(e);
                if (!e && testo != " fuori misura")
                    fuzz::guasto("a total past the type shown as a number");
                if (e && *e < Currency()) {
                    // Only a cost written negative may make a negative total.
                    bool negativo = false;
                    for (const auto& b : blocchi)
                        negativo = negativo || trim(b.testa.costo).starts_with('-');
                    if (!negativo) fuzz::guasto("the contest total wrapped below zero");
                }
            }
            std::array<bool, 91> estratti{};
            for (int n = 1; n <= 6; ++n) estratti[static_cast<std::size_t>(n * 7)] = true;
            // The whole-file check reaches every block, damaged or whole, in
            // the file's order, and names the damage when there is some.
            const auto tutto = spoglioConcorso(righe, fileConcorso(1), estratti, 50);
            if (tutto.blocchi.size() != blocchi.size() ||
                tutto.vincite.size() != tutto.blocchi.size() ||
                tutto.danni.size() != tutto.blocchi.size() || !tutto.completo)
                fuzz::guasto("the contest check did not reach every block");
            if (tutto.errore.empty() != !dannoConcorso(righe).has_value())
                fuzz::guasto("a damaged contest file checked without a word");
            std::vector<std::string> scritte;
            for (const auto& b : blocchi) {
                spoglioBlocco(b, estratti, 50);
                const auto l = righeBlocco(b);
                scritte.insert(scritte.end(), l.begin(), l.end());
            }
            const auto rilette = leggiBlocchi(scritte);
            if (rilette.size() != blocchi.size()) fuzz::guasto("a block was lost on its way back");
            for (std::size_t k = 0; k < blocchi.size(); ++k)
                if (!uguali(rilette[k].testa, blocchi[k].testa) ||
                    rilette[k].corpo != blocchi[k].corpo)
                    fuzz::guasto("a block changed on its way back");
            const int togli = data[1] % 4;
            if (!cancellaBloccoConcorso(r, 1, togli).empty())
                fuzz::guasto("a block could not be removed");
            const auto dopo = leggiBlocchi(
                readTextLines(r.resolve(fileConcorso(1))).value_or(std::vector<std::string>{}));
            const std::size_t attesi =
                blocchi.size() - (togli >= 1 && static_cast<std::size_t>(togli) <= blocchi.size());
            if (dopo.size() != attesi) fuzz::guasto("removing a block took a wrong count");
            break;
        }
        case 2: {
            const auto a = leggiPronosticoBanco(fuzz::righe(bytes), {});
            for (int n = 1; n <= 90; ++n)
                if (a.stati[static_cast<std::size_t>(n)] < 0 ||
                    a.stati[static_cast<std::size_t>(n)] > 2)
                    fuzz::guasto("a forecast state out of its range");
            const auto b = leggiPronosticoBanco(righePronosticoBanco(a.stati), {});
            if (b.stati != a.stati) fuzz::guasto("the forecast changed on its way back");
            break;
        }
        case 3: {
            const std::string t = cp1252ToUtf8(bytes);
            if (auto c = leggiImporto(t)) testoEuroRiepilogo(*c);
            break;
        }
    }
    return 0;
}
