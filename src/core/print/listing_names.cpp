// The listing's shared pieces: line helpers, text widths, the condition-name
// table and the run-list format of value conditions.
#include "core/base/cost_text.h"
#include "core/conditions/levels.h"
#include "core/print/listing_sections.h"

namespace klb::print {

// The style holds for this one line, since it goes back to 0 after printing. RigheRiservate is
// left alone, so a value the caller has set applies to this line too.
void Tabulato::riga(std::string testo, int stile) {
    st.TestoRiga = std::move(testo);
    st.StileRiga = stile;
    stampaRiga(doc, st);
    st.StileRiga = 0;
}

// Puts RigheRiservate back to 0 at the end, so a caller that wants lines reserved for its own rows
// must set it after the separator, as stampaQuadriAndOr does.
void Tabulato::separatore(int riservate) {
    st.RigheRiservate = riservate;
    st.StileRiga = 0;
    stampaSeparatore(doc, st);
    st.RigheRiservate = 0;
}

std::size_t caratteri(const std::string& s) {
    std::size_t n = 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted: "N°" is three
    // bytes and counts 2.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

std::string riempi(std::string s, std::size_t n) {
    std::size_t l = caratteri(s);
    if (l < n) s.append(n - l, ' ');
    return s;
}

std::string campo(const std::string& s, std::size_t n) {
    std::size_t l = 0, i = 0;
    for (; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            // Stops only at the first byte of character n + 1, so the last kept character stays
            // whole. "Somma Unità+Decine Diff." cut to 20 becomes "Somma Unità+Decine D", which is
            // 21 bytes.
            if (l == n) break;
            ++l;
        }
    }
    return riempi(s.substr(0, i), n);
}

std::string formaSemplice(Currency v) {
    std::string t = testoSemplice(v);
    if (!t.empty() && t[0] == ' ') t.erase(0, 1);
    return t;
}

std::string lettere(std::int64_t livello) {
    // A level outside 0..40 gets the text of level 0 instead of an index outside that range.
    if (livello < 0 || livello > 40) livello = 0;
    return lettereLiv()[static_cast<std::size_t>(livello)];
}

std::string lettereSottoValori(std::int64_t livello) {
    std::string l = lettere(livello);
    return l == "--" ? "- " : l;
}

std::array<std::string, 11> testoSequele(const TabelleCondizioni& t) {
    std::array<std::string, 11> testi;
    for (int k = 0; k < 11; ++k)
        for (int p = 1; p <= 6; ++p) {
            static const char* const simboli[4] = {"D", "P", "*", "-"};
            std::uint8_t c =
                t.StatoCondSequele[static_cast<std::size_t>(k)][static_cast<std::size_t>(p)];
            // A state above 3 adds no symbol, and the text is then shorter than six. States 0, 1,
            // 3, 3, 3, 3 give "DP----".
            if (c <= 3) testi[static_cast<std::size_t>(k)] += simboli[c];
        }
    return testi;
}

std::array<std::string, 11> testoSchemiPariDispari(const TabelleCondizioni& t) {
    std::array<std::string, 11> testi;
    for (int k = 1; k <= 11; ++k)
        for (int p = 1; p <= 6; ++p) {
            static const char* const simboli[3] = {"D", "P", "-"};
            std::uint8_t c =
                t.PatternPariDispari[static_cast<std::size_t>(k)][static_cast<std::size_t>(p)];
            // The table counts its patterns from 1 and the result from 0, so pattern 1 lands in
            // testi[0]. The dash is state 2 here, not 3 as in testoSequele.
            if (c <= 2) testi[static_cast<std::size_t>(k - 1)] += simboli[c];
        }
    return testi;
}

NomiTabulato nomiCondizioni(const TabelleCondizioni& t) {
    NomiTabulato n;
    auto metti = [&n](int slot, const std::string& nome) {
        n[static_cast<std::size_t>(slot)] = campo(nome, 20);
    };
    // Filling every slot first gives those without a name their 20 blanks, which stampaGruppi
    // takes as the sign to skip a member.
    for (int s = 0; s <= 200; ++s) metti(s, "");
    static const char* const primi[22] = {"Segni Pari",
                                          "Pari Consecutivi",
                                          "Segni Dispari",
                                          "Dispari Consecutivi",
                                          "Consecutivi 4",
                                          "Consecutivi 3",
                                          "Consecutivi 2",
                                          "Consecutivi 2  P.n",
                                          "Simmetrie Totali",
                                          "Simmetrie Diretta",
                                          "Simmetrie Inversa",
                                          "Gemelli",
                                          "Ponte",
                                          "Ponte Passo n",
                                          "Interruzioni",
                                          "Interruzioni Pari",
                                          "Interruzioni Dispari",
                                          "Interr. Consecutivi",
                                          "Distanze Pari",
                                          "Distanze Dispari",
                                          "Gruppi Pari",
                                          "Gruppi Dispari"};
    for (int s = 1; s <= 22; ++s) metti(s, primi[s - 1]);
    metti(45, "Decine Differenti");
    metti(46, "Confr. col. Vin");
    metti(47, "Confr.Con.Vin.-1 +1");
    auto sequele = testoSequele(t);
    for (int k = 0; k < 11; ++k) metti(23 + k, sequele[static_cast<std::size_t>(k)]);
    metti(34, "Vortice diretto");
    metti(35, "Bracci diretto");
    metti(36, "Vortice inverso");
    metti(37, "Bracci inverso");
    for (int k = 1; k <= 4; ++k) metti(37 + k, "Sequenze " + std::to_string(k));
    metti(48, "Consec. pronostico 4");
    metti(49, "Consec. pronostico 3");
    metti(50, "Consec. pronostico 2");
    auto schemi = testoSchemiPariDispari(t);
    for (int k = 0; k < 11; ++k) metti(51 + k, schemi[static_cast<std::size_t>(k)]);
    metti(62, "Unità Differenti");
    metti(63, "Consecutivi Tot");
    metti(64, "Consecutivi Max");
    metti(80, "Somma Unità+Decine Diff.");
    static const char* const valori[] = {
        "Diff tra Somme Min", "Diff tra Somme Max", "Numero di Cifre", "Somma Totale",
        "Somma Pari",         "Somma Dispari",      "Somma Ritardi",   "Distanza Estrema",
        "Distanza Minima",    "Distanza Massima",   "Distanza Media"};
    for (int s = 108; s <= 118; ++s) metti(s, valori[s - 108]);
    for (int p = 1; p <= 6; ++p) metti(118 + p, std::to_string(p) + "° Casella");
    metti(125, "Baricentro Totale");
    metti(126, "Baricentro Pari");
    metti(127, "Baricentro Dispari");
    metti(128, "Somma Decine");
    metti(129, "Somma Unita");
    metti(130, "Somma Tot. Dec.Uni.");
    for (int d = 0; d <= 9; ++d) metti(131 + d, "Presenza Cifra N°" + std::to_string(d));
    metti(141, "Ritardo Somma Ambata");
    metti(142, "Ritardo Ambi");
    metti(143, "Somma+Somma Picchetto");
    int slot = 145;
    // The pairs a < b fill slots 145 to 159 in order: 1 2 is 145, 1 6 is 149, 2 3 is 150 and 5 6
    // is 159. stampaFamiglia reads these slots directly by code, so the order is fixed.
    for (int a = 1; a <= 5; ++a)
        for (int b = a + 1; b <= 6; ++b)
            metti(slot++, "Dist. Tra Numeri " + std::to_string(a) + " " + std::to_string(b));
    for (int p = 1; p <= 6; ++p) {
        metti(86 + 2 * p, std::to_string(p) + "° Numero Decina");
        metti(87 + 2 * p, std::to_string(p) + "° Numero Unita");
    }
    // Divisors 2 to 11 take slots 70 to 79. Slot 79 thus belongs to divisor 11, and the name for
    // code 79 sits in slot 80.
    for (int d = 2; d <= 11; ++d) metti(68 + d, "Resto Diviso " + std::to_string(d));
    return n;
}

int slotNome(int codice) {
    if (codice == 79) return 80;
    // Code 100 reads slot 70, "Resto Diviso 2", and code 107 slot 77, "Resto Diviso 9"; slots
    // 100..107 themselves stay blank.
    if (codice >= 100 && codice <= 107) return codice - 30;
    return codice;
}

// Values 3, 4, 5 and 9 give "  (3-5)[9]" with weight 3. The break comes after the item that passes
// rottura: with 10, a line takes eleven single values or six runs. If no value is in the state the
// list is empty. stato can be called twice for the same value, so its answer must not change
// between calls.
std::vector<std::string> elencoValori(int lo, int hi, int rottura,
                                      const std::function<bool(int)>& stato) {
    std::vector<std::string> righe;
    std::string riga = "  ";
    int peso = 0;
    for (int v = lo; v <= hi; ++v) {
        if (!stato(v)) continue;
        int e = v;
        while (e < hi && stato(e + 1)) ++e;
        if (e > v) {
            riga += "(" + std::to_string(v) + "-" + std::to_string(e) + ")";
            peso += 2;
        } else {
            riga += "[" + std::to_string(v) + "]";
            peso += 1;
        }
        // Jumps to the end of the run; the loop's own step then goes on with the value after it.
        v = e;
        if (peso > rottura) {
            righe.push_back(riga);
            riga = "  ";
            peso = 0;
        }
    }
    if (peso > 0) righe.push_back(riga);
    return righe;
}

int larghezzaBlocchi(int dimensioneCarattere) {
    return dimensioneCarattere == 14 ? 64 : dimensioneCarattere == 12 ? 78 : 107;
}

}  // namespace klb::print
