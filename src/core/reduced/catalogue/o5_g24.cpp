// Five-number orthogonal 2-if-4 family: three groups, every pair inside a
// group in a column. The tables up to 17 numbers are data; 57 and 63 are
// standard 21-blocks one after another (57 after a 15-position block on 1..5
// and 48..57), the tails that the reduced 2-if-5 tables raise.
#include <cstdio>

#include "core/reduced/catalogue/construct.h"
#include "core/reduced/catalogue/registry.h"

namespace klb::catalogo {

namespace {

std::string Chiave(int n) {
    char b[32];
    std::snprintf(b, sizeof b, "O5N%02dF0G24V01", n);
    return b;
}

Colonne N57() {
    Colonne c = cols({"1 2 3 4 56", "1 2 5 4857", "1 2 495051", "1 2 495253", "1 2 525455",
                      "3 4 5 5054", "3 4 484955", "3 4 515257", "3 48515354", "4 50535557",
                      "5 48505256", "5 49545657", "5 51535556"});
    Accoda(c, Alza(PianoProiettivo4(), 5));
    Accoda(c, Alza(PianoProiettivo4(), 26));
    return c;
}

Colonne N63() {
    Colonne c = PianoProiettivo4();
    Accoda(c, Alza(PianoProiettivo4(), 21));
    Accoda(c, Alza(PianoProiettivo4(), 42));
    return c;
}

}  // namespace

void RegistraRegoleO5G24(std::map<std::string, Regola, std::less<>>& regole) {
    regole.emplace(Chiave(57), [] { return formatta(N57(), false); });
    regole.emplace(Chiave(63), [] { return formatta(N63(), false); });
}

}  // namespace klb::catalogo
