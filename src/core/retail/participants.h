#pragma once
// The shop's customers (vrel\Clienti.txt) and the participant sheet of each
// saved system (klb\<name>.par) or crossword grid (andor\<name>.par): the
// lists the participants window shows, their files, the list of sheets and
// the printed listing of either list.
//
// A list is a table of rows of five texts: number, name, phone, address,
// notes. Rows are counted from 0 here; the window shows row i as grid row
// i + 1, under its heading row.
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace klb {

class DataRoot;
namespace preview {
class EasyPrint;
}

using RigaPartecipante = std::array<std::string, 5>;

// The headings of columns 0 to 4.
inline const std::array<std::string, 5> kIntestazioniPartecipanti = {
    "", "Nome e Cognome", "Telefono", "Indirizzo", "Note"};

// The customer table or a sheet, with its modified flag and the sort
// direction last used for each column.
class ElencoPartecipanti {
public:
    // One empty row, as a list with no records shows.
    ElencoPartecipanti();
    // The rows as given; an empty vector gives one empty row.
    explicit ElencoPartecipanti(std::vector<RigaPartecipante> righe);

    const std::vector<RigaPartecipante>& righe() const { return righe_; }
    int conteggio() const { return static_cast<int>(righe_.size()); }
    const RigaPartecipante& riga(int i) const { return righe_[static_cast<std::size_t>(i)]; }
    bool modificato() const { return modificato_; }
    void impostaModificato(bool m) { modificato_ = m; }

    // A cell confirmed in the editor (Enter): the text, line breaks turned
    // into blanks, and the list marked modified even when nothing changed.
    void confermaCella(int riga, int colonna, const std::string& testo);
    // The Delete key on a data cell: emptied, no flag.
    void svuotaCella(int riga, int colonna);
    // "Inserisci Riga": an empty row at the end numbered by its position, or
    // the lone blank row of a list with no customers, numbered 1; no flag
    // (an empty name is not a record). Returns its index.
    int aggiungiRiga();
    // "Elimina Riga": marks the list modified; the only row is emptied, number
    // included; otherwise the row goes and the rest are numbered 1..n.
    void eliminaRiga(int riga);
    // A header click on `colonna`: ascending the first time, then the other
    // way, a direction kept per column. Numbers by value before texts, texts
    // without regard to case; equal keys keep their order. No flag.
    void ordina(int colonna);
    bool ordineCrescenteProssimo(int colonna) const {
        return !ordine_[static_cast<std::size_t>(colonna)];
    }

    // Puts a customer (columns 1 to 4 of `cliente`) into this sheet: for each
    // row equal to it in all four, `confermaDoppione` is asked (false stops:
    // nothing added). The row goes into the last row when its name is empty,
    // otherwise into a new one, numbered by its position; the sheet is marked
    // modified. A customer with an empty name adds nothing. Returns the row
    // written, -1 when none.
    int inserisciCliente(const RigaPartecipante& cliente,
                         const std::function<bool()>& confermaDoppione);

private:
    std::vector<RigaPartecipante> righe_;
    std::array<bool, 6> ordine_{};  // true: the last sort of that column was ascending
    bool modificato_ = false;
};

// Line breaks (CR, LF) become blanks: a field is one line of its file.
std::string campoSuUnaRiga(std::string testo);

// What reading a list's file gave.
struct LetturaElenco {
    ElencoPartecipanti elenco;
    // False when the file exists but could not be read: saving the empty
    // table over it would lose it.
    bool leggibile = true;
    // A message naming the file ("" when all went well).
    std::string avviso;
};

std::filesystem::path fileClienti(const DataRoot& root);
// `caricaClienti``: five whole lines a record (number, name, phone, address,
// notes), numbers kept as stored; records with an empty name dropped; with
// none the table is one empty row numbered "1". A missing file is an empty
// database; a last record cut short keeps its missing fields empty.
LetturaElenco caricaClienti(const DataRoot& root);
// `salvaClienti``: every row with a name, five lines each, atomically; false
// with `errore` naming the file (the old copy untouched).
bool salvaClienti(const DataRoot& root, const ElencoPartecipanti& clienti,
                  std::string* errore = nullptr, bool* sostituito = nullptr);

// `caricaScheda`` of one sheet file: four lines a record (name, phone,
// address, notes), numbered 1..n as read, empty names dropped. A missing
// file is created empty (a failure to create it is only reported).
LetturaElenco caricaScheda(const std::filesystem::path& file);
// `ComSalva_Click`: every row, four lines each, empty names included.
bool salvaScheda(const std::filesystem::path& file, const ElencoPartecipanti& scheda,
                 std::string* errore = nullptr, bool* sostituito = nullptr);

// One item of the list of sheets.
struct VoceScheda {
    std::string voce;              // as listed: "mio.qdf", "x.sck"
    std::string nome;              // `nomeScheda``: the item without its extension
    std::filesystem::path scheda;  // its .par file beside the system or grid
};
struct ElencoSchede {
    std::vector<VoceScheda> voci;
    int selezionata = -1;  // -1: none
};
// `elencaSchede``: klb\*.qdf then andor\*.sck, lower case, alphabetical; the
// item of `nomeSistema` selected, appended first (as spelled) when it has no
// file yet. A name that is not a plain file name is never appended.
ElencoSchede elencaSchede(const DataRoot& root, const std::string& nomeSistema);

// The printed listing of a list: its lines and their fonts.
struct RigaStampaElenco {
    std::string testo;
    int punti = 10;
    bool grassetto = false;
};
std::string titoloStampaClienti();
// `voce` as listed, extension included.
std::string titoloStampaScheda(const std::string& voce);
// An entry line of 81 characters: four blanks, name 29, phone 19, address
// 29, each cut or filled with blanks (characters, not bytes, counted).
std::string rigaStampaElenco(const RigaPartecipante& r);
// The title (14 points bold, after an empty line), the date (10 bold), an
// empty line, the heading, an empty line, then one entry line a row.
std::vector<RigaStampaElenco> lineeStampaElenco(const std::string& titolo, const std::string& data,
                                                const std::vector<RigaPartecipante>& righe);
// Draws the lines on A4 in "Courier New", breaking pages where one is full.
void stampaLineeElenco(preview::EasyPrint& ep, const std::vector<RigaStampaElenco>& linee);

}  // namespace klb
