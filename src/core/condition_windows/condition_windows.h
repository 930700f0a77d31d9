#pragma once
// Which condition window shows a condition code, and on which of its rows:
// the windows that name a code (the single-column check, the back-test, the
// link editors) open it through this table and the one opener.
#include <optional>
#include <string>

namespace klb {

struct FinestraCodice {
    std::string finestra;  // window name, as registered with the opener
    int indice = 0;        // `IndiceCondizione` to store before showing it
};

// nullopt for a code that no window shows (yet).
std::optional<FinestraCodice> finestraDelCodice(int codice);

}  // namespace klb
