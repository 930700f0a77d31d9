/*
 * Shuffles stored columns in place, and cuts list text into items, which also fills the caller's
 * span of names from a file. The shuffle stands alone. The name loader joins the file's lines
 * again and hands them to the item splitter, whose limit keeps the result within the span.
 */
#include "core/base/utility_services.h"

#include <algorithm>
#include <utility>

#include "core/base/column_store.h"
#include "core/base/datapaths.h"
#include "core/base/portable_random.h"
#include "core/base/textfile.h"

namespace klb {

void rimescolaColonne(MatriceColonne& store, std::int32_t numColonne) {
    PortableRandom rnd;  // the fixed starting state, every time
    if (numColonne > kMassimoColonneRimescolate || numColonne < 1 || !store.valida()) return;
    // The count may exceed what the store holds; lowering it before the draws keeps both swapped
    // indices inside the store.
    numColonne = std::min(numColonne, store.capacita());
    const auto n = static_cast<std::uint64_t>(numColonne);
    for (int pass = 0; pass < 3; ++pass) {
        for (std::int32_t i = 1; i <= numColonne; ++i) {
            // `below(n)` gives 0 to n-1 and columns count from 1, hence the + 1.
            const auto r = static_cast<std::int32_t>(rnd.below(n)) + 1;
            std::swap_ranges(store.colonna(i), store.colonna(i) + 6, store.colonna(r));
        }
    }
}

std::vector<std::string> elementiLista(std::string_view text, std::size_t massimo) {
    std::vector<std::string> out;
    for (const std::string& riga : splitLines(text)) {
        std::size_t i = 0;
        const std::size_t n = riga.size();
        // A line holds one or more items; an empty line is one empty item.
        while (out.size() < massimo) {
            while (i < n && (riga[i] == ' ' || riga[i] == '\t')) ++i;
            std::string item;
            if (i < n && riga[i] == '"') {
                const std::size_t fine = riga.find('"', i + 1);
                // Without a closing quote the item runs to the end of the line. Quoted text is not
                // trimmed: `" a,b" x, c` gives ` a,b` and `c`.
                item = riga.substr(i + 1, (fine == std::string::npos ? n : fine) - i - 1);
                i = fine == std::string::npos ? n : fine + 1;
                while (i < n && riga[i] != ',') ++i;  // anything after the quote is dropped
            } else {
                const std::size_t fine = std::min(riga.find(',', i), n);
                item = trim(riga.substr(i, fine - i));
                i = fine;
            }
            out.push_back(std::move(item));
            if (i >= n) break;
            ++i;                // past the comma
            // So `a,` gives one item, while `a,,b` gives three, the middle one empty.
            if (i >= n) break;  // a comma at the end of a line ends the item
        }
        if (out.size() >= massimo) break;
    }
    return out;
}

std::size_t leggiNomiRidotti(const DataRoot& root, std::span<std::string> nomi) {
    auto lines = readTextLines(root.resolve("vrel\\nomir.rid"));
    if (!lines) return 0;
    std::string text;
    for (const std::string& l : *lines) (text += l) += '\n';
    // The smaller limit guarantees that the move below never writes past the end of `nomi`.
    auto items = elementiLista(text, std::min(nomi.size(), kMassimoNomiRidotti));
    std::move(items.begin(), items.end(), nomi.begin());
    return items.size();
}

}  // namespace klb
