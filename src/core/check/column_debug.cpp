#include "core/check/column_debug.h"

#include "core/base/datapaths.h"
#include "core/base/textfile.h"
#include "core/check/debug_rows.h"
#include "core/conditions/values.h"

namespace klb {

namespace {

// The condition code of each row 1..90.
constexpr std::array<std::uint8_t, kRigheValoriDebug + 1> kCodici = [] {
    std::array<std::uint8_t, kRigheValoriDebug + 1> c{};
    int r = 1;
    auto da = [&](int primo, int ultimo) {
        for (int k = primo; k <= ultimo; ++k)
            c[static_cast<std::size_t>(r++)] = static_cast<std::uint8_t>(k);
    };
    da(1, 22);
    da(34, 41);
    da(79, 79);
    da(62, 62);
    da(45, 45);
    da(130, 130);
    da(128, 129);
    da(110, 110);
    da(131, 140);
    da(111, 114);
    da(125, 127);
    // Row 58, the mean distance, is the check's own (code 118), so the two
    // windows never show two values for one property.
    da(115, 118);
    da(119, 124);
    da(100, 109);
    da(145, 159);
    da(141, 141);
    return c;
}();

}  // namespace

const std::array<std::string, kRigheValoriDebug + 1>& nomiRigheDebug() {
    static const std::array<std::string, kRigheValoriDebug + 1> nomi = [] {
        std::array<std::string, kRigheValoriDebug + 1> n;
        const char* primi[] = {"Segni Pari",
                               "Pari Consecutivi",
                               "Segni Dispari",
                               "Dispari Consecutivi",
                               "Consecutivi 4",
                               "Consecutivi 3",
                               "Consecutivi 2",
                               "Consecutivi 2  P.n ",
                               "Simmetrie Totali",
                               "Simmetrie Diretta",
                               "Simmetrie Inversa",
                               "Gemelli",
                               "Ponte",
                               "Ponte Passo n",
                               "Interruzioni",
                               "Interruzioni Pari",
                               "Interruz. Dispari",
                               "Interr. Consecutivi",
                               "Distanze Pari",
                               "Distanze Dispari",
                               "Gruppi Pari",
                               "Gruppi Dispari",
                               "Vortice diretto",
                               "Vortice Bracci diretto",
                               "Vortice inverso",
                               "Vortice Bracci inverso",
                               "Sequenze 1",
                               "Sequenze 2",
                               "Sequenze 3",
                               "Sequenze 4",
                               "Somma Unita.+Decine. Differenti",
                               "Unità Differenti",
                               "Decine Differenti",
                               "Somma Decina+Unità",
                               "Somma Decina",
                               "Somma Unità",
                               "Numero di Cifre"};
        int r = 1;
        for (const char* p : primi) n[static_cast<std::size_t>(r++)] = p;
        for (int d = 0; d <= 9; ++d)
            n[static_cast<std::size_t>(r++)] = "Presenza Cifra N° " + std::to_string(d);
        for (const char* p :
             {"Somma Totale", "Somma Pari", "Somma Dispari", "Somma Ritardi", "Baricentro Totale",
              "Baricentro Pari", "Baricentro Dispari", "Distanza Estrema", "Distanza Minima",
              "Distanza Massima", "Distanza Media"})
            n[static_cast<std::size_t>(r++)] = p;
        for (int p = 1; p <= 6; ++p)
            n[static_cast<std::size_t>(r++)] = " " + std::to_string(p) + "° Casella";
        for (int k = 2; k <= 9; ++k)
            n[static_cast<std::size_t>(r++)] = "Resto Diviso " + std::to_string(k);
        n[static_cast<std::size_t>(r++)] = "Diff tra somme Min";
        n[static_cast<std::size_t>(r++)] = "Diff tra somme Max";
        for (int i = 1; i <= 5; ++i)
            for (int j = i + 1; j <= 6; ++j)
                n[static_cast<std::size_t>(r++)] =
                    "Distanza tra Numeri " + std::to_string(i) + " " + std::to_string(j);
        n[static_cast<std::size_t>(r++)] = "Ritardo somma Ambata";
        return n;
    }();
    return nomi;
}

int codiceRigaValori(int riga) {
    return riga >= 1 && riga <= kRigheValoriDebug ? kCodici[static_cast<std::size_t>(riga)] : 0;
}

std::array<std::int64_t, kRigheValoriDebug + 1> valoriColonnaDebug(const Colonna& c,
                                                                   const ContestoValori& ctx) {
    ValoriColonna v;
    calcolaValori(c, ctx, v);
    std::array<std::int64_t, kRigheValoriDebug + 1> out{};
    for (int r = 1; r <= kRigheValoriDebug; ++r)
        out[static_cast<std::size_t>(r)] = v.valore[kCodici[static_cast<std::size_t>(r)]];
    return out;
}

ColonnaDebug leggiColonnaDebug(const DataRoot& root) {
    return leggiColonnaDebug(root.resolve(kFileColonnaDebug));
}

bool salvaColonnaDebug(const DataRoot& root, const ColonnaDebug& c, std::string* errore,
                       bool* sostituito) {
    return salvaColonnaDebug(root.resolve(kFileColonnaDebug), c, errore, sostituito);
}

ColonnaDebug leggiColonnaDebug(const std::filesystem::path& file) {
    ColonnaDebug c{};
    auto lettore = RecordReader::open(file);
    if (!lettore) return c;
    for (int n = 1; n <= 90; ++n) {
        const auto v = lettore->nextInt();
        if (!v) break;
        c[static_cast<std::size_t>(n)] = *v == 1 ? 1 : 0;
    }
    return c;
}

bool salvaColonnaDebug(const std::filesystem::path& file, const ColonnaDebug& c,
                       std::string* errore, bool* sostituito) {
    RecordWriter w;
    for (int n = 1; n <= 90; ++n)
        w.line(RecordWriter::printed(c[static_cast<std::size_t>(n)] == 1 ? 1 : 0));
    return w.save(file, errore, sostituito);
}

std::vector<int> numeriSegnati(const ColonnaDebug& c) {
    std::vector<int> v;
    for (int n = 1; n <= 90; ++n)
        if (c[static_cast<std::size_t>(n)] == 1) v.push_back(n);
    return v;
}

std::vector<std::string> lineeEsportaDebug(
    const std::array<std::int64_t, kRigheValoriDebug + 1>& valori) {
    std::vector<std::string> out;
    for (int r = 1; r <= kRigheValoriDebug; ++r)
        out.push_back(campoTesto(nomiRigheDebug()[static_cast<std::size_t>(r)], 35) +
                      campoTesto(std::to_string(valori[static_cast<std::size_t>(r)]), 8));
    return out;
}

std::vector<std::string> paginaStampaDebug(
    const std::vector<int>& numeri, const std::array<std::int64_t, kRigheValoriDebug + 1>& valori) {
    std::vector<std::string> out = {"", std::string(35, ' ') + "DEBUG", ""};
    std::string colonna = std::string(24, ' ') + "-";
    for (int n : numeri) colonna += " " + std::to_string(n) + " -";
    out.push_back(colonna);
    out.push_back("");
    auto coppia = [&](int r) {
        return campoTesto(nomiRigheDebug()[static_cast<std::size_t>(r)], 25) +
               campoTesto(std::to_string(valori[static_cast<std::size_t>(r)]), 6);
    };
    // Three columns of 30 rows: every row reaches the paper (the old page
    // stopped at row 75).
    for (int i = 1; i <= 30; ++i) out.push_back(coppia(i) + coppia(i + 30) + coppia(i + 60));
    return out;
}

}  // namespace klb
