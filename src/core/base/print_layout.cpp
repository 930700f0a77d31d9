/*
 * Reads and writes the text files under vrel that lay out the printed slips, where the order of
 * the values alone says what each one is. The readers stop at the first value they cannot get and
 * keep what they stored before it, so a short file leaves the rest of the caller's LayoutStampa as
 * it was. The two writers build the complete list of lines in memory before handing it to
 * writeTextLines. Their order must stay the same as that of the matching readers.
 */
#include "core/base/print_layout.h"

#include <limits>
#include <optional>
#include <vector>

#include "core/base/datapaths.h"
#include "core/base/textfile.h"

namespace klb {

namespace {

std::optional<RecordReader> apri(const DataRoot& root, const std::string& nome) {
    return RecordReader::open(root.resolve("vrel\\" + nome));
}

// Values out of range stop at the nearest limit: 40000 becomes 32767, where a plain cast would
// turn it into -25536.
std::int16_t a16(long long v) {
    if (v < std::numeric_limits<std::int16_t>::min())
        return std::numeric_limits<std::int16_t>::min();
    if (v > std::numeric_limits<std::int16_t>::max())
        return std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(v);
}

std::int32_t a32(long long v) {
    if (v < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    if (v > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(v);
}

}  // namespace

std::optional<FilePannelli> leggiFilePannelli(const DataRoot& root,
                                              const std::string& nomeTaratura) {
    if (nomeTaratura.empty()) return std::nullopt;
    auto r = apri(root, nomeTaratura + ".txr");
    if (!r) return std::nullopt;
    FilePannelli f;
    auto colonne = r->nextInt();
    // The second value is asked for only if the first was read, so testing the last of a group
    // covers the whole group. A file that fails here still gives a result, with estensioni false,
    // unlike a missing one.
    auto numero = colonne ? r->nextInt() : std::nullopt;
    if (!numero) return f;
    f.colonne = a32(*colonne);
    f.numero = a32(*numero);
    f.estensioni = true;
    for (std::size_t i = 0; i < 22; ++i)
        for (std::size_t j = 0; j < 22; ++j) {
            auto v = r->nextInt();
            auto e = v ? r->nextInt() : std::nullopt;
            // A pair is stored only when both halves were read, so coppie tells exactly how many
            // entries of valori and escluse come from the file.
            if (!e) return f;
            f.valori[i][j] = a32(*v);
            f.escluse[i][j] = a32(*e);
            ++f.coppie;
        }
    auto numeri = r->nextInt();
    auto orientamento = numeri ? r->nextInt() : std::nullopt;
    auto direzione = orientamento ? r->nextInt() : std::nullopt;
    if (!direzione) return f;
    f.numeri = a32(*numeri);
    f.orientamento = a32(*orientamento);
    f.direzione = a32(*direzione);
    f.coda = true;
    return f;
}

bool scriviFilePannelli(const DataRoot& root, const std::string& nomeTaratura,
                        const FilePannelli& f, std::string* errore, bool* sostituito) {
    std::vector<std::string> righe;
    // 2 extents, 484 pairs of two values and 3 closing values make 973 lines.
    righe.reserve(973);
    righe.push_back(numeroStampa(f.colonne));
    righe.push_back(numeroStampa(f.numero));
    for (std::size_t i = 0; i < 22; ++i)
        for (std::size_t j = 0; j < 22; ++j) {
            righe.push_back(numeroStampa(f.valori[i][j]));
            righe.push_back(numeroStampa(f.escluse[i][j]));
        }
    righe.push_back(numeroStampa(f.numeri));
    righe.push_back(numeroStampa(f.orientamento));
    righe.push_back(numeroStampa(f.direzione));
    return writeTextLines(root.resolve("vrel\\" + nomeTaratura + ".txr"), righe, errore,
                          sostituito);
}

void leggiPannelliTaratura(const DataRoot& root, const std::string& nomeTaratura, LayoutStampa& l) {
    auto f = leggiFilePannelli(root, nomeTaratura);
    if (!f || !f->estensioni) return;
    l.PannelliVoci = f->colonne;
    l.PannelliNumero = f->numero;
    // The panel number is the first value of each pair; the second is the
    // design grid's exclusion flag.
    for (int k = 0; k < f->coppie; ++k) {
        // The arrays of the file count from 0 and those of the layout from 1: pair k = 25 is row
        // 1, cell 3, and goes to PannelliValori[2][4].
        const auto i = static_cast<std::size_t>(k / 22), j = static_cast<std::size_t>(k % 22);
        l.PannelliValori[i + 1][j + 1] = f->valori[i][j];
    }
}

std::optional<FileStampaVerticale> leggiFileStampaVerticale(const DataRoot& root, LayoutStampa& l) {
    auto r = apri(root, "stampaver.txt");
    if (!r) return std::nullopt;
    FileStampaVerticale f;
    // Returns a copy of the result so far with the message added; box positions read before the
    // break are already in `l` and stay there.
    auto corto = [&f](int riga) {
        f.avviso = "Il file vrel\\stampaver.txt è incompleto o manomesso (riga " +
                   std::to_string(riga) + ").";
        return f;
    };
    for (std::size_t i = 1; i <= 12; ++i) {
        auto v = r->nextInt();
        if (!v) return corto(f.scostamentiLetti + 1);
        f.scostamenti[i] = *v;
        ++f.scostamentiLetti;
    }
    for (std::size_t area = 1; area <= 7; ++area)
        for (std::size_t box = 0; box <= 90; ++box) {
            auto x = r->nextInt();
            auto y = x ? r->nextInt() : std::nullopt;
            // A box is taken whole or not at all.
            if (!y) return corto(12 + 2 * f.posizioniLette + (x ? 2 : 1));
            l.CaselleStampaX[area][box] = a16(*x);
            l.CaselleStampaY[area][box] = a16(*y);
            ++f.posizioniLette;
        }
    return f;
}

std::string leggiStampaVerticale(const DataRoot& root, LayoutStampa& l) {
    auto f = leggiFileStampaVerticale(root, l);
    // A missing file and a whole one both give an empty message, so the caller cannot tell them
    // apart here.
    return f ? f->avviso : std::string();
}

void leggiSuperStar(const DataRoot& root, LayoutStampa& l) {
    auto r = apri(root, "superstar.txt");
    if (!r) return;
    // The file holds 91 flags, the first for index 0, so number n is value n + 1; the count per
    // slip follows them.
    for (int n = 0; n <= 90; ++n) {
        auto v = r->nextInt();
        if (!v) return;
        l.NumeriSuperStar[n] = *v != 0 ? 1 : 0;
    }
    if (auto v = r->nextInt()) l.SuperStarPerSchedina = a16(*v);
}

std::string numeroStampa(long v) {
    // The magnitude is computed in unsigned arithmetic because negating the lowest long would
    // overflow.
    const unsigned long m =
        v < 0 ? 0UL - static_cast<unsigned long>(v) : static_cast<unsigned long>(v);
    return (v < 0 ? "-" : " ") + std::to_string(m) + " ";
}

bool scriviStampaVerticale(const DataRoot& root, const std::array<std::int16_t, 13>& scostamenti,
                           const LayoutStampa& l, std::string* errore, bool* sostituito) {
    std::vector<std::string> righe;
    // 12 offsets and 7 areas of 91 boxes with two values each make 1286 lines, the count
    // leggiFileStampaVerticale needs to leave avviso empty.
    righe.reserve(12 + 7 * 91 * 2);
    // Element 0 of scostamenti is not written; the first line is element 1.
    for (int i = 1; i <= 12; ++i)
        righe.push_back(numeroStampa(scostamenti[static_cast<std::size_t>(i)]));
    for (std::size_t area = 1; area <= 7; ++area)
        for (std::size_t box = 0; box <= 90; ++box) {
            righe.push_back(numeroStampa(l.CaselleStampaX[area][box]));
            righe.push_back(numeroStampa(l.CaselleStampaY[area][box]));
        }
    return writeTextLines(root.resolve("vrel\\stampaver.txt"), righe, errore, sostituito);
}

}  // namespace klb
