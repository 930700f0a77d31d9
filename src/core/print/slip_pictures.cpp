/*
 * Keeps the slip pictures' folders and settings on disk and works out which picture goes on a slip
 * and how large. A folder travels through these functions as a category name with its trailing
 * backslash; paths are made by plain joining, so without it the folder would run into the file
 * name. Settings are read into an ImpostazioniFoto, changed by scegliFoto in memory only, and
 * reach the disk when a save function is called. The sizing functions touch no files and work by
 * rounded proportional steps.
 */
#include "core/print/slip_pictures.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

#include "core/base/datapaths.h"
#include "core/base/print_layout.h"
#include "core/base/textfile.h"

namespace klb::print {

namespace {
// Characters from..from+n of a text, as a field of the file.
std::string campo(const std::string& s, std::size_t da, std::size_t n) {
    // Positions count characters while substr counts bytes. The second call works on the tail that
    // starts at a, so its answer is a byte length, not a position in s.
    const std::size_t a = byteDelCarattere(s, da);
    return s.substr(a, byteDelCarattere(s.substr(a), n));
}
// A field of exactly n characters: cut or padded with blanks.
std::string fissa(const std::string& s, std::size_t n) {
    std::string r = campo(s, 0, n);
    std::size_t caratteri = 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted: "città" is 5
    // characters in 6 bytes and gets 15 blanks in a field of 20. campo has already cut r to n
    // characters, which keeps the unsigned n - caratteri from wrapping.
    for (unsigned char c : r) caratteri += (c & 0xC0) != 0x80;
    r.append(n - caratteri, ' ');
    return r;
}
std::string senzaCoda(std::string s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
    return s;
}
}  // namespace

const std::array<std::string, 16>& categorieFoto() {
    static const std::array<std::string, 16> k = {
        "Calcio",  "Carnevale", "Compleanno", "Epifania", "Natale",   "San Valentino",
        "Vacanze", "Vincite",   "Zodiaco1",   "Zodiaco2", "Zodiaco3", "Varie",
        "Varie2",  "Varie3",    "Varie4",     "Varie5"};
    return k;
}

// Case and outer blanks are ignored, but the answer is spelled as in the list: " natale " gives
// "Natale\".
std::string cartellaCategoria(const std::string& categoria) {
    const std::string c = trim(categoria);
    for (const std::string& k : categorieFoto())
        if (minuscolo(k) == minuscolo(c)) return k + "\\";
    return {};
}

std::string leggiCartellaFoto(const DataRoot& root) {
    auto righe = readTextLines(root.resolve("Immagini\\Cartella.txt"));
    if (!righe || righe->empty()) return {};
    // With no comma, find gives npos and the whole line is taken. The backslash is required and
    // cut off before the lookup, so "calcio\" gives "Calcio\" while "calcio" gives an empty
    // answer.
    std::string primo = (*righe)[0].substr(0, (*righe)[0].find(','));
    primo = trim(primo);
    if (primo.empty() || primo.back() != '\\') return {};
    return cartellaCategoria(primo.substr(0, primo.size() - 1));
}

bool scriviCartellaFoto(const DataRoot& root, const std::string& cartella, std::string* errore,
                        bool* sostituito) {
    return writeTextLines(root.resolve("Immagini\\Cartella.txt"), {cartella}, errore, sostituito);
}

bool leggiCartac(const DataRoot& root, const std::string& cartella, ImpostazioniFoto& f) {
    auto righe = readTextLines(root.resolve("immagini\\" + cartella + "cartac.txt"));
    if (!righe) return false;
    // Line 1: the chosen picture and the policy; lines 2..4: twelve zeros.
    std::size_t r = 0;
    // Whole lines are taken until there are at least 14 numbers, however they are spread, so r
    // ends on the first line of names. A line without numbers ends the reading before anything is
    // stored in f.
    std::vector<long long> numeri;
    for (; r < righe->size() && numeri.size() < 14; ++r) {
        std::size_t prima = numeri.size();
        for (const std::string& p : [&] {
                 std::vector<std::string> out;
                 std::string cur;
                 for (char c : (*righe)[r])
                     if (c == ' ' || c == '\t' || c == ',') {
                         if (!cur.empty()) out.push_back(cur);
                         cur.clear();
                     } else {
                         cur += c;
                     }
                 if (!cur.empty()) out.push_back(cur);
                 return out;
             }()) {
            auto v = parseInt(p);
            if (!v) return true;  // not a number: what came before stays
            numeri.push_back(*v);
        }
        if (numeri.size() == prima) return true;
    }
    auto a32 = [](long long v) {
        return static_cast<std::int32_t>(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
    };
    // A file that stops after its first line still gives the choice and the policy. Names need all
    // 14 numbers, and entries past the end of the file keep what the caller had in them.
    if (!numeri.empty()) f.FotoScelta = a32(numeri[0]);
    if (numeri.size() > 1) f.ModoDisegno = a32(numeri[1]);
    if (numeri.size() < 14) return true;
    for (std::size_t i = 0; i <= kMassimoFoto && r < righe->size(); ++i, ++r) {
        const std::string& l = (*righe)[r];
        f.NomiFoto[i] = senzaCoda(campo(l, 0, 20));
        f.TestiFoto[i] = senzaCoda(campo(l, 20, 40));
    }
    return true;
}

bool scriviCartac(const DataRoot& root, const std::string& cartella, const ImpostazioniFoto& f,
                  std::string* errore, bool* sostituito) {
    std::vector<std::string> righe;
    righe.push_back(numeroStampa(f.FotoScelta) + numeroStampa(f.ModoDisegno));
    for (int i = 0; i < 3; ++i)
        righe.push_back(numeroStampa(0) + numeroStampa(0) + numeroStampa(0) + numeroStampa(0));
    // Empty entries are written too, since leggiCartac matches a name to its index by line order
    // alone.
    for (std::size_t i = 0; i <= kMassimoFoto; ++i)
        righe.push_back(fissa(f.NomiFoto[i], 20) + fissa(f.TestiFoto[i], 40));
    return writeTextLines(root.resolve("immagini\\" + cartella + "cartac.txt"), righe, errore,
                          sostituito);
}

bool salvaImpostazioniFoto(const DataRoot& root, const std::string& cartella,
                           const ImpostazioniFoto& f, std::string* errore, bool* sostituito) {
    std::error_code ec;
    const bool cartellaEsiste =
        std::filesystem::is_directory(root.resolve("immagini\\" + cartella), ec);
    std::string errCartac, errCartella;
    // Starts true so that a category without a folder, whose cartac.txt is skipped, does not pull
    // the combined result down.
    bool cartacScritto = true, cartellaScritta = false;
    bool ok = !cartellaEsiste || scriviCartac(root, cartella, f, &errCartac, &cartacScritto);
    // The call stands left of && so that Cartella.txt is still written after cartac.txt has
    // failed.
    ok = scriviCartellaFoto(root, cartella, &errCartella, &cartellaScritta) && ok;
    if (errore)
        *errore = errCartac.empty() || errCartella.empty() ? errCartac + errCartella
                                                           : errCartac + "\n" + errCartella;
    if (sostituito) *sostituito = cartacScritto && cartellaScritta;
    return ok;
}

std::optional<std::string> leggiFoto(const DataRoot& root, const std::string& cartella,
                                     const std::string& nome) {
    return readFileBytes(fileFoto(root, cartella, nome));
}

bool scriviCartpir(const DataRoot& root, const std::string& cartella, std::int32_t fotoScelta,
                   const std::array<std::string, kMassimoFoto + 1>& nomi, std::string* errore,
                   bool* sostituito) {
    // Only a category's folder: the name comes from a file the user may edit.
    if (cartella.empty() ||
        cartellaCategoria(cartella.substr(0, cartella.size() - 1)) != cartella) {
        if (sostituito) *sostituito = false;
        return false;
    }
    // Here cartella is spelled exactly as in the category list, backslash included; "Calcio"
    // without it would have been looked up as "Calci" and refused.
    std::vector<std::string> righe;
    righe.push_back(numeroStampa(fotoScelta) + numeroStampa(0));
    for (int i = 0; i < 3; ++i)
        righe.push_back(numeroStampa(0) + numeroStampa(0) + numeroStampa(0) + numeroStampa(0));
    for (const std::string& n : nomi) righe.push_back(n);
    return writeTextLines(root.resolve("immagini\\" + cartella + "cartpir.txt"), righe, errore,
                          sostituito);
}

// Each side moves by a fifth of itself, so proportions hold only roughly. A 40 by 30 picture grows
// to 48 by 36, 58 by 43, 70 by 52 and 84 by 62, then narrows to 67 by 50 and 54 by 40: the width
// limit comes last and may leave the height under 55.
std::array<double, 2> dimensionaFotoPiramide(double larghezza, double altezza) {
    double w = std::max(larghezza, 0.1), h = std::max(altezza, 0.1);
    auto passo = [](double v) { return std::max(1.0, std::nearbyint(std::nearbyint(v) / 5.0)); };
    while (h < 55) {
        const double dh = passo(h), dw = passo(w);
        h += dh;
        w += dw;
    }
    while (h > 65) {
        const double dh = passo(h), dw = passo(w);
        h -= dh;
        w = std::max(1.0, w - dw);
    }
    while (w > 65) {
        const double dw = passo(w), dh = passo(h);
        w -= dw;
        h = std::max(1.0, h - dh);
    }
    return {w, h};
}

std::filesystem::path fileFoto(const DataRoot& root, const std::string& cartella,
                               const std::string& nome) {
    return root.resolve("immagini\\" + cartella + nome);
}

std::filesystem::path fileLineaSchedina(const DataRoot& root, int i) {
    return root.resolve(i == 0 ? "vrel\\Na_line20.gif" : "vrel\\Na_line2.gif");
}

std::vector<std::string> elencaFoto(const DataRoot& root, const std::string& cartella) {
    // Only pictures count toward the limit: the category's own cartac.txt,
    // or a temporary an interrupted save left, take no picture's place.
    std::vector<std::string> out;
    std::error_code ec;
    const auto dir =
        root.resolve(cartella.empty() ? std::string("immagini") : "immagini\\" + cartella);
    // A missing folder sets ec and gives an empty list. An entry whose type cannot be read is
    // skipped, and increment then sets ec afresh, so the walk goes on.
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string m = minuscolo(it->path().filename().string());
        // The length is counted in bytes. A name over 20 characters would be cut in its cartac.txt
        // field and no longer match its file.
        if (m.size() <= 20 && (m.ends_with("gif") || m.ends_with("bmp"))) out.push_back(m);
    }
    // Directory order is unspecified, so sorting must come before the cut for the same 150
    // pictures to be kept each time.
    std::sort(out.begin(), out.end());
    if (out.size() > static_cast<std::size_t>(kMassimoFoto)) out.resize(kMassimoFoto);
    return out;
}

std::array<std::int32_t, 2> scalaFoto(std::int32_t larghezza, std::int32_t altezza,
                                      std::int32_t altezzaMin, std::int32_t altezzaMax,
                                      std::int32_t larghezzaMax) {
    double w = std::max(larghezza, 1), h = std::max(altezza, 1);
    // Each nearest integer takes a tie to the even one; a step is at least
    // one twip, so that a tiny picture grows too.
    auto passo = [](double v, double parte) {
        return std::max(1.0, std::nearbyint(std::nearbyint(v) / parte));
    };
    // Growth may overshoot the upper limit, which is why shrinking follows it. With the limits of
    // dimensionaFoto, 2900 by 2900 grows by 290 to 3190, then loses 160 (159.5, tie to even) and
    // ends at 3030 by 3030.
    while (h < altezzaMin) {
        const double dh = passo(h, 10), dw = passo(w, 10);
        h += dh;
        w += dw;
    }
    while (h > altezzaMax) {
        const double dh = passo(h, 20), dw = passo(w, 20);
        h -= dh;
        w = std::max(1.0, w - dw);
    }
    while (w > larghezzaMax) {
        const double dw = passo(w, 10), dh = passo(h, 10);
        w -= dw;
        h = std::max(1.0, h - dh);
    }
    return {static_cast<std::int32_t>(w), static_cast<std::int32_t>(h)};
}

std::array<std::int32_t, 2> dimensionaFoto(std::int32_t larghezza, std::int32_t altezza) {
    return scalaFoto(larghezza, altezza, 2940, 3175, 3600);
}

// The answer is an index from 0, and f.FotoScelta always ends equal to it. With 5 entries a caso
// of 0.7 gives 3; a caso of 1 is held just below 1 and gives 4, the last entry.
int scegliFoto(ImpostazioniFoto& f, int voci, double caso) {
    voci = std::max(voci, 1);
    if (f.ModoDisegno != 0 && f.ModoDisegno != 1) f.ModoDisegno = 0;
    if (f.ModoDisegno == 1) {
        if (f.FotoScelta < 0 || f.FotoScelta >= voci) f.FotoScelta = 0;
        return f.FotoScelta;
    }
    f.FotoScelta =
        std::clamp(static_cast<int>(voci * std::clamp(caso, 0.0, 0.999999999)), 0, voci - 1);
    return f.FotoScelta;
}

}  // namespace klb::print
