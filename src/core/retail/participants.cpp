/*
 * Keeps the customer table and the participant sheets in memory, moves them to and from text files
 * of one field per line, and lays them out for print. Both kinds of list share one row type, one
 * class and one reader; they differ in that customer files store the number while sheets number
 * their rows on reading. Edits stay in ElencoPartecipanti until a save function writes them, and
 * saving doesn't reset the modified flag, which is left to the caller. Loading reports trouble
 * through LetturaElenco, whose leggibile flag must be looked at before saving over the file.
 */
#include "core/retail/participants.h"

#include <algorithm>
#include <string_view>
#include <system_error>

#include "core/base/datapaths.h"
#include "core/base/file_messages.h"
#include "core/base/textfile.h"
#include "core/preview/easy_print.h"
#include "core/system/system_manager.h"

namespace fs = std::filesystem;

namespace klb {

namespace {

// A text that reads as a number: blanks around, a sign, digits with one
// decimal point or comma.
bool comeNumero(const std::string& t, double& v) {
    // "-12,5" gives -12.5, and "3." or ",5" are accepted too. At least one digit is needed and
    // nothing may follow, so a telephone number with a blank inside sorts as text. On false `v` is
    // left untouched.
    const std::string s = trim(t);
    std::size_t i = 0;
    bool negativo = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negativo = s[i++] == '-';
    double intero = 0, frazione = 0, scala = 1;
    int cifre = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, ++cifre)
        intero = intero * 10 + (s[i] - '0');
    if (i < s.size() && (s[i] == '.' || s[i] == ',')) {
        for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, ++cifre) {
            scala /= 10;
            frazione += (s[i] - '0') * scala;
        }
    }
    if (cifre == 0 || i != s.size()) return false;
    v = negativo ? -(intero + frazione) : intero + frazione;
    return true;
}

// Windows-1252 letters folded to lower case without their accents, so that
// "Èrica" sorts with "erica" and before "Franco".
std::string chiaveTesto(const std::string& utf8) {
    // Indexed by the byte value less 0xC0: "È" is 0xC8 in Windows-1252, so entry 8 gives 'e'.
    // Converting from UTF-8 first makes each accented letter a single byte, which this lookup
    // needs.
    static constexpr std::string_view kBase =
        "aaaaaaaceeeeiiii"      // C0..CF
        "dnooooo\xd7ouuuuyps"   // D0..DF (D7, the multiplication sign, stays)
        "aaaaaaaceeeeiiii"      // E0..EF
        "dnooooo\xf7ouuuuypy";  // F0..FF (F7, the division sign, stays)
    static_assert(kBase.size() == 64);
    std::string s = utf8ToCp1252(utf8);
    for (char& c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 'A' && u <= 'Z')
            c = static_cast<char>(u - 'A' + 'a');
        else if (u == 0x8A || u == 0x9A)
            c = 's';
        else if (u == 0x8E || u == 0x9E)
            c = 'z';
        else if (u >= 0xC0)
            c = kBase[u - 0xC0];
    }
    return s;
}

// The sort order of two cells: numbers by value, before every text; texts
// by their folded form, then by their bytes so that the order is total.
bool precede(const std::string& a, const std::string& b) {
    double va = 0, vb = 0;
    const bool na = comeNumero(a, va), nb = comeNumero(b, vb);
    // When exactly one cell is a number, that one comes first.
    if (na != nb) return na;
    // "9" comes before "10" here, though not as text. "1" and "1,0" are equal, neither preceding
    // the other, so the stable sort leaves them in place.
    if (na) return va < vb;
    const std::string ka = chiaveTesto(a), kb = chiaveTesto(b);
    if (ka != kb) return ka < kb;
    return a < b;
}

// The first `larghezza` characters of `s`, filled with blanks up to it.
std::string campoLargo(const std::string& s, std::size_t larghezza) {
    std::string out;
    std::size_t n = 0, i = 0;
    while (i < s.size() && n < larghezza) {
        // Takes a whole UTF-8 character by running over its continuation bytes (10xxxxxx), so a
        // cut never splits a letter. "Niccolò" counts 7 although it has 8 bytes, and a width of 29
        // adds 22 blanks.
        std::size_t fine = i + 1;
        while (fine < s.size() && (static_cast<unsigned char>(s[fine]) & 0xC0) == 0x80) ++fine;
        out.append(s, i, fine - i);
        i = fine;
        ++n;
    }
    out.append(larghezza - n, ' ');
    return out;
}

// The records of a list file, `campi` whole lines each. A last record the
// file cuts short keeps its missing fields empty and is reported.
LetturaElenco leggiRecord(const fs::path& file, int campi, bool numeriDalFile) {
    // With `numeriDalFile` a record fills the row from column 0; without it the fields start at
    // column 1 and the number is made here.
    LetturaElenco out;
    std::error_code ec;
    const bool esiste = fs::exists(file, ec);
    // A folder in the file's place reads as nothing at all: it is no file.
    std::error_code ec2;
    auto righe = esiste && !fs::is_regular_file(file, ec2) ? std::nullopt : readTextLines(file);
    if (!righe) {
        // A file that is simply absent stays readable and without message. One that exists but
        // gives no lines, or whose existence can't be determined, is marked unreadable.
        if (esiste || ec) {
            out.leggibile = false;
            out.avviso = readFailure(file);
        }
        if (numeriDalFile) out.elenco = ElencoPartecipanti({RigaPartecipante{"1"}});
        return out;
    }
    std::vector<RigaPartecipante> record;
    const std::size_t n = righe->size();
    // Ten lines at four fields make records at 0, 4 and 8; the last has only name and phone, and
    // since 10 is no multiple of 4 the message below is set.
    for (std::size_t i = 0; i < n; i += static_cast<std::size_t>(campi)) {
        RigaPartecipante r;
        const int primo = numeriDalFile ? 0 : 1;
        for (int k = 0; k < campi; ++k)
            if (i + static_cast<std::size_t>(k) < n)
                r[static_cast<std::size_t>(primo + k)] = (*righe)[i + static_cast<std::size_t>(k)];
        if (r[1].empty()) continue;
        // Counts the records kept so far, so a dropped one leaves no gap in a sheet's numbers.
        if (!numeriDalFile) r[0] = std::to_string(record.size() + 1);
        record.push_back(std::move(r));
    }
    if (n % static_cast<std::size_t>(campi) != 0)
        out.avviso = "Il file " + messageFileName(file) +
                     " termina con un record incompleto: i campi mancanti restano vuoti.";
    // An empty sheet isn't handled here: the constructor supplies its blank row, whose number is
    // empty.
    if (record.empty() && numeriDalFile) record.push_back({"1", "", "", "", ""});
    out.elenco = ElencoPartecipanti(std::move(record));
    return out;
}

}  // namespace

std::string campoSuUnaRiga(std::string testo) {
    // Each character is replaced on its own, so a CR LF pair becomes two blanks.
    std::replace(testo.begin(), testo.end(), '\r', ' ');
    std::replace(testo.begin(), testo.end(), '\n', ' ');
    return testo;
}

ElencoPartecipanti::ElencoPartecipanti() : righe_(1) {}

ElencoPartecipanti::ElencoPartecipanti(std::vector<RigaPartecipante> righe)
    : righe_(std::move(righe)) {
    // The list never holds zero rows. inserisciCliente reads the last row without a test, and
    // eliminaRiga keeps the rule by emptying the only row.
    if (righe_.empty()) righe_.resize(1);
}

void ElencoPartecipanti::confermaCella(int riga, int colonna, const std::string& testo) {
    // Positions outside the table are ignored and don't set the flag. The number column may be
    // edited here, whereas svuotaCella refuses it.
    if (riga < 0 || riga >= conteggio() || colonna < 0 || colonna > 4) return;
    righe_[static_cast<std::size_t>(riga)][static_cast<std::size_t>(colonna)] =
        campoSuUnaRiga(testo);
    modificato_ = true;
}

void ElencoPartecipanti::svuotaCella(int riga, int colonna) {
    if (riga < 0 || riga >= conteggio() || colonna < 1 || colonna > 4) return;
    righe_[static_cast<std::size_t>(riga)][static_cast<std::size_t>(colonna)].clear();
}

int ElencoPartecipanti::aggiungiRiga() {
    // A list with no customers shows one blank row: the new customer goes
    // there, as number 1, rather than under a blank that is never saved.
    if (righe_.size() == 1 && std::all_of(righe_[0].begin() + 1, righe_[0].end(),
                                          [](const std::string& c) { return c.empty(); })) {
        righe_[0][0] = "1";
        return 0;
    }
    RigaPartecipante r;
    // Taken before the row is added: a list of three rows numbers the new one 4.
    r[0] = std::to_string(righe_.size() + 1);
    righe_.push_back(std::move(r));
    return conteggio() - 1;
}

void ElencoPartecipanti::eliminaRiga(int riga) {
    if (riga < 0 || riga >= conteggio()) return;
    modificato_ = true;
    if (righe_.size() == 1) {
        righe_[0] = RigaPartecipante{};
        return;
    }
    righe_.erase(righe_.begin() + riga);
    // Numbers follow the present order of the rows, so deleting after a sort gives the customers
    // new numbers in that order.
    for (std::size_t i = 0; i < righe_.size(); ++i) righe_[i][0] = std::to_string(i + 1);
}

void ElencoPartecipanti::ordina(int colonna) {
    if (colonna < 0 || colonna > 4) return;
    const auto c = static_cast<std::size_t>(colonna);
    // The stored directions start as false, which makes the first sort of a column ascending.
    const bool crescente = !ordine_[c];
    ordine_[c] = crescente;
    std::stable_sort(righe_.begin(), righe_.end(),
                     [c, crescente](const RigaPartecipante& a, const RigaPartecipante& b) {
                         // Descending swaps the arguments instead of negating the result: a
                         // negated test would be true for equal cells, which std::stable_sort
                         // doesn't allow. Texts then come before numbers.
                         return crescente ? precede(a[c], b[c]) : precede(b[c], a[c]);
                     });
}

int ElencoPartecipanti::inserisciCliente(const RigaPartecipante& cliente,
                                         const std::function<bool()>& confermaDoppione) {
    if (cliente[1].empty()) return -1;
    // All questions are asked before the sheet is touched, so a refusal leaves it unchanged. With
    // two equal rows the question comes twice; with an empty `confermaDoppione` duplicates go in
    // unasked.
    for (const RigaPartecipante& r : righe_)
        if (std::equal(r.begin() + 1, r.end(), cliente.begin() + 1) && confermaDoppione &&
            !confermaDoppione())
            return -1;
    // Only the name decides whether the last row is free; a phone or note left in a nameless row
    // is overwritten.
    if (!righe_.back()[1].empty()) righe_.emplace_back();
    RigaPartecipante& ultima = righe_.back();
    ultima[0] = std::to_string(righe_.size());
    for (std::size_t k = 1; k <= 4; ++k) ultima[k] = campoSuUnaRiga(cliente[k]);
    modificato_ = true;
    return conteggio() - 1;
}

fs::path fileClienti(const DataRoot& root) { return root.resolve("vrel\\Clienti.txt"); }

LetturaElenco caricaClienti(const DataRoot& root) {
    return leggiRecord(fileClienti(root), 5, true);
}

bool salvaClienti(const DataRoot& root, const ElencoPartecipanti& clienti, std::string* errore,
                  bool* sostituito) {
    std::vector<std::string> righe;
    // Numbers are written as they stand. If row 2 has no name, rows 1 and 3 are saved and come
    // back still numbered 1 and 3.
    for (const RigaPartecipante& r : clienti.righe())
        if (!r[1].empty())
            for (const std::string& campo : r) righe.push_back(campoSuUnaRiga(campo));
    return writeTextLines(fileClienti(root), righe, errore, sostituito);
}

LetturaElenco caricaScheda(const fs::path& file) {
    std::error_code ec;
    // A file is created only when it is known to be absent. If the check itself fails, nothing is
    // written and leggiRecord reports the file as unreadable.
    if (!fs::exists(file, ec) && !ec) {
        std::string errore;
        if (!writeTextLines(file, {}, &errore)) {
            // leggibile stays true here because no existing file could be lost by a later save.
            LetturaElenco out;
            out.avviso = errore.empty()
                             ? "Impossibile creare il file " + messageFileName(file) + "."
                             : errore;
            return out;
        }
    }
    return leggiRecord(file, 4, false);
}

bool salvaScheda(const fs::path& file, const ElencoPartecipanti& scheda, std::string* errore,
                 bool* sostituito) {
    std::vector<std::string> righe;
    // The number isn't stored, since reading makes it again. Nameless rows are written as well,
    // but leggiRecord drops them at the next load.
    for (const RigaPartecipante& r : scheda.righe())
        for (std::size_t k = 1; k <= 4; ++k) righe.push_back(campoSuUnaRiga(r[k]));
    return writeTextLines(file, righe, errore, sostituito);
}

ElencoSchede elencaSchede(const DataRoot& root, const std::string& nomeSistema) {
    ElencoSchede out;
    for (const auto& [cartella, ext] : {std::pair{"klb", "qdf"}, std::pair{"andor", "sck"}}) {
        for (const FileElencato& f : fileElencati(root, cartella, ext)) {
            // The sheet sits beside the file as listed: an existing sheet is
            // found whatever its case, a new one takes the listed name.
            const fs::path dir = f.percorso.parent_path();
            const std::string base = f.percorso.stem().string();
            fs::path par = findCaseInsensitive(dir, base + ".par");
            std::error_code ec;
            if (!fs::exists(par, ec)) par = dir / (minuscolo(base) + ".par");
            out.voci.push_back({f.nome + "." + ext, f.nome, par});
        }
    }
    // Compared with its extension, so a system named "mio" selects "mio.qdf" and never the grid
    // "mio.sck".
    const std::string cercato = minuscolo(nomeSistema + ".qdf");
    for (std::size_t i = 0; i < out.voci.size(); ++i)
        if (minuscolo(out.voci[i].voce) == cercato) {
            out.selezionata = static_cast<int>(i);
            return out;
        }
    if (nomeSicuro(nomeSistema)) {
        const fs::path dir = root.resolve("klb");
        out.voci.push_back(
            {nomeSistema + ".qdf", nomeSistema, findCaseInsensitive(dir, nomeSistema + ".par")});
        // The added item stands last, after the grids, so the indexes of the others don't move.
        out.selezionata = static_cast<int>(out.voci.size()) - 1;
    }
    return out;
}

std::string titoloStampaClienti() { return "                     Database Partecipanti"; }

std::string titoloStampaScheda(const std::string& voce) {
    return "           Scheda Partecipanti al Sistema = " + voce;
}

std::string rigaStampaElenco(const RigaPartecipante& r) {
    // Number and notes are not printed. The headings go through this same function, which keeps
    // them aligned with the columns.
    return "    " + campoLargo(r[1], 29) + campoLargo(r[2], 19) + campoLargo(r[3], 29);
}

std::vector<RigaStampaElenco> lineeStampaElenco(const std::string& titolo, const std::string& data,
                                                const std::vector<RigaPartecipante>& righe) {
    std::vector<RigaStampaElenco> out = {
        {"", 14, true},
        {titolo, 14, true},
        {"    " + data, 10, true},
        {"", 10, true},
        {rigaStampaElenco(kIntestazioniPartecipanti), 10, true},
        {"", 10, true},
    };
    for (const RigaPartecipante& r : righe) out.push_back({rigaStampaElenco(r), 10, false});
    return out;
}

void stampaLineeElenco(preview::EasyPrint& ep, const std::vector<RigaStampaElenco>& linee) {
    ep.parametri.formatoCarta = 9;
    ep.parametri.orientamento = 1;
    ep.setFontName("Courier New");
    constexpr float kMargine = 15;
    // Taken after the paper and orientation are set, as the page height belongs to them.
    const float fondo = static_cast<float>(ep.pageHeight()) - kMargine;
    float y = kMargine;
    for (const RigaStampaElenco& l : linee) {
        // A 10 point line takes 10 * 0.3528 * 1.25 = 4.41 mm, a 14 point one about 6.17 mm. On a
        // page 297 mm high the usable 267 mm hold 60 lines of 10 points.
        const float passo =
            static_cast<float>(l.punti) * 0.3528f * 1.25f;  // points to mm, with leading
        // Tested before drawing, so no line crosses the bottom margin. The headings are ordinary
        // lines and don't return on later pages.
        if (y + passo > fondo) {
            ep.newPage();
            y = kMargine;
        }
        ep.setFontSize(l.punti);
        ep.setFontBold(l.grassetto);
        // An empty line prints nothing but still moves down by its own height.
        if (!l.testo.empty()) ep.printLeft(kMargine, y, l.testo, 0, 0);
        y += passo;
    }
}

}  // namespace klb
