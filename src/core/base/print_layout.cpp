#include "core/base/print_layout.h"

#include <limits>
#include <vector>

#include "core/base/datapaths.h"
#include "core/base/textfile.h"

namespace klb {

namespace {

std::optional<RecordReader> apri(const DataRoot& root, const std::string& nome) {
    return RecordReader::open(root.resolve("vrel\\" + nome));
}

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

void leggiPannelliTaratura(const DataRoot& root, const std::string& nomeTaratura, LayoutStampa& l) {
    if (nomeTaratura.empty()) return;  // "vrel\.txr" is no calibration
    auto r = apri(root, nomeTaratura + ".txr");
    if (!r) return;
    auto voci = r->nextInt();
    if (!voci) return;
    l.PannelliVoci = a32(*voci);
    auto numero = r->nextInt();
    if (!numero) return;
    l.PannelliNumero = a32(*numero);
    for (int a = 1; a <= 22; ++a) {
        for (int b = 1; b <= 22; ++b) {
            // Each cell holds the computed value, then the grid's own: only
            // the second one counts.
            if (!r->nextInt()) return;
            auto v = r->nextInt();
            if (!v) return;
            l.PannelliValori[a][b] = a32(*v);
        }
    }
}

void leggiStampaVerticale(const DataRoot& root, const std::string& nomeTaratura, LayoutStampa& l) {
    if (auto r = apri(root, "stampaver.txt")) {
        // The twelve adjustment settings first; a short file stops reading
        // and keeps what it gave.
        bool ok = true;
        for (int i = 0; i < 12 && ok; ++i) ok = r->nextInt().has_value();
        for (int area = 1; area <= 7 && ok; ++area) {
            for (int box = 0; box <= 90 && ok; ++box) {
                auto x = r->nextInt();
                if (x) l.CaselleStampaX[area][box] = a16(*x);
                auto y = x ? r->nextInt() : std::nullopt;
                if (y) l.CaselleStampaY[area][box] = a16(*y);
                ok = x && y;
            }
        }
    }
    if (nomeTaratura.empty()) return;
    if (auto r = apri(root, nomeTaratura + ".txx")) {
        for (int i = 0; i < 8; ++i)
            if (!r->nextInt()) return;
        for (int i = 1; i <= 4; ++i) {
            auto v = r->nextInt();
            if (!v) return;
            if (i == 3) l.SchedinaFattore1 = a32(*v);
            if (i == 4) l.SchedinaFattore2 = a32(*v);
        }
    }
}

void leggiSuperStar(const DataRoot& root, LayoutStampa& l) {
    auto r = apri(root, "superstar.txt");
    if (!r) return;
    for (int n = 0; n <= 90; ++n) {
        auto v = r->nextInt();
        if (!v) return;
        l.NumeriSuperStar[n] = *v != 0 ? 1 : 0;
    }
    if (auto v = r->nextInt()) l.SuperStarPerSchedina = a16(*v);
}

std::string numeroStampa(long v) {
    const unsigned long m = v < 0 ? 0UL - static_cast<unsigned long>(v) : static_cast<unsigned long>(v);
    return (v < 0 ? "-" : " ") + std::to_string(m) + " ";
}

bool scriviStampaVerticale(const DataRoot& root, const std::array<std::int16_t, 13>& scostamenti,
                           const LayoutStampa& l) {
    std::vector<std::string> righe;
    righe.reserve(12 + 7 * 91 * 2);
    for (int i = 1; i <= 12; ++i) righe.push_back(numeroStampa(scostamenti[static_cast<std::size_t>(i)]));
    for (std::size_t area = 1; area <= 7; ++area)
        for (std::size_t box = 0; box <= 90; ++box) {
            righe.push_back(numeroStampa(l.CaselleStampaX[area][box]));
            righe.push_back(numeroStampa(l.CaselleStampaY[area][box]));
        }
    return writeTextLines(root.resolve("vrel\\stampaver.txt"), righe);
}

void leggiLayoutStampa(const DataRoot& root, const std::string& nomeTaratura, LayoutStampa& l) {
    leggiPannelliTaratura(root, nomeTaratura, l);
    leggiStampaVerticale(root, nomeTaratura, l);
    leggiSuperStar(root, l);
}

}  // namespace klb
