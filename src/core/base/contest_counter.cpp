/*
 * Keeps a running number per contest in a text file of its own, with one function building the
 * name for both loading and saving; a failed load falls back to 1.
 */
#include "core/base/contest_counter.h"

#include "core/base/datapaths.h"
#include "core/base/textfile.h"

namespace klb {

std::string fileProgressivoConcorso(std::int32_t concorso) {
    return "giocate\\c" + std::to_string(concorso) + ".txt";
}

std::int32_t leggiProgressivoConcorso(const DataRoot& root, std::int32_t concorso) {
    auto r = RecordReader::open(root.resolve(fileProgressivoConcorso(concorso)));
    if (!r) return 1;
    auto v = r->nextInt();
    // Tested before narrowing, so 3000000000 in the file gives 1 instead of a wrapped number.
    if (!v || *v < INT32_MIN || *v > INT32_MAX) return 1;
    return static_cast<std::int32_t>(*v);
}

bool salvaProgressivoConcorso(const DataRoot& root, std::int32_t concorso, std::int32_t progressivo,
                              std::string* errore, bool* sostituito) {
    return RecordWriter()
        .line(std::to_string(progressivo))
        .save(root.resolve(fileProgressivoConcorso(concorso)), errore, sostituito);
}

}  // namespace klb
