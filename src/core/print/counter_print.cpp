/*
 * Draws the slips of a generation into a preview document and keeps the record of them: a text
 * block per system in cpova, a grid row in righe, a slip range in IntervalliSistemi. That state
 * lives in the caller's GenerazioneBanco, and the page selection works from the ranges left there.
 * The blocks reach giocate\cpova.txt through scriviCpova, and filing reads them back from that
 * file by row number, so the file has to be written before a system is handed over or archived.
 * Block order, row order and range index must therefore stay in step.
 */
#include "core/print/counter_print.h"

#include <filesystem>
#include <optional>

#include "core/base/contest_counter.h"
#include "core/base/cost_text.h"
#include "core/base/datapaths.h"
#include "core/base/textfile.h"
#include "core/print/receipt.h"
#include "core/print/slip_run.h"

namespace klb::print {

namespace {

// Adds no separator of its own, so whatever spacing stands between the numbers comes from
// RecordWriter::printed.
std::string listaNumeri(const std::int32_t* v, int quanti) {
    std::string s;
    for (int i = 0; i < quanti; ++i) s += RecordWriter::printed(v[i]);
    return s;
}

// The head of a block: "***", the 90 states, the kind, the cost, date, time.
void testaBlocco(std::vector<std::string>& out, const std::array<std::int32_t, 91>& stato,
                 const std::string& tipo, const std::string& costo, const OpzioniBanco& o) {
    out.push_back("***");
    // Element 0 of the state table is left out: starting one past it gives the 90 entries for
    // numbers 1 to 90.
    out.push_back(listaNumeri(stato.data() + 1, 90));
    out.push_back(tipo);
    out.push_back(costo);
    out.push_back(o.data);
    out.push_back(o.ora);
}

// One slip through the drawing of its kind of slip.
void disegna(preview::cPrinterPreview& doc, const OpzioniBanco& o, const SegniSchedina& segni,
             const std::string& testo) {
    const bool didascalia = o.taratura.StampaNumeroSchedina == 1;
    if (o.estera)
        disegnaSchedina(doc, didascalia, segni, o.taratura, o.layout, testo);
    else
        stampaSegniSchedina(doc, didascalia, segni, o.taratura, o.layout, false, 1, testo);
}

std::string costo(const OpzioniBanco& o, std::int64_t colonne) {
    return costoColonne(colonne, o.CostoColonna, o.GiocaSuperStar, o.SuperStarPerSchedina);
}

// A write into giocate\ that creates the folder when it is missing.
bool scriviInGiocate(const DataRoot& root, const std::string& rel, const std::string& testo,
                     std::string* errore) {
    auto percorso = root.resolve(rel);
    std::error_code ec;
    std::filesystem::create_directories(percorso.parent_path(), ec);
    return saveFileAtomically(percorso, testo, errore);
}

// Lines are converted to code page 1252 and each one, the last included, ends in CR LF, so blocks
// can be joined by plain concatenation without two lines running together.
std::string testoRighe(const std::vector<std::string>& righe) {
    std::string t;
    for (const auto& r : righe) t += utf8ToCp1252(r) + "\r\n";
    return t;
}

}  // namespace

EsitoBanco stampaSchedineBanco(preview::cPrinterPreview& doc, GenerazioneBanco& g,
                               const OpzioniBanco& o, const std::function<bool()>& annulla) {
    EsitoBanco e;
    // Drops the blocks of an earlier run. stampaSistemaBanco appends instead, because each of its
    // calls adds one system to the same record.
    g.cpova.clear();
    // The slip table and the ranges have slots 1 to 100, with slot 0 unused, so a request for 150
    // slips is cut to 100 to keep the index in range.
    const int quante = std::min(g.SchedineDaGenerare, kMassimoSistemiBanco);
    SegniSchedina segni(96);
    for (int i = 1; i <= quante; ++i) {
        const auto& schedina = g.SchedineBanco[static_cast<std::size_t>(i)];
        segni.pulisci();
        if (schedina[1][6] == 0) {  // no full first column: nothing more to draw
            e.annullata = true;
            break;
        }
        int numeriPrima = 0;
        g.ColonneBanco = 0;
        for (int k = 1; k <= 5; ++k)
            for (int p = 1; p <= 90; ++p) {
                std::uint8_t n = schedina[static_cast<std::size_t>(k)][static_cast<std::size_t>(p)];
                if (n == 0 || n > 90) continue;
                segni[static_cast<std::size_t>(k)][n] = 1;
                // Ends as the highest column that holds a number, since k only grows: numbers in
                // columns 1 to 3 leave 3.
                g.ColonneBanco = k;
                if (k == 1) ++numeriPrima;
            }
        // For an integral slip the stored value is an index into the combinations table, which
        // gives the columns to charge, and the clamp bounds that lookup. For the other kinds the
        // stored value is already the column count.
        const std::int32_t colonne =
            g.TipoSistemaBanco == "Integrale"
                ? o.TabellaCombinazioni_[static_cast<std::size_t>(
                      std::clamp(g.ColonneSchedineBanco[static_cast<std::size_t>(i)], 0, 90))]
                : g.ColonneSchedineBanco[static_cast<std::size_t>(i)];
        // Raised before use because the field holds the last number given: starting from 41, the
        // first slip is marked N42 and its grid row C42.
        ++g.NumeroProgressivoStampa;
        g.SistemaInStampa = "N" + std::to_string(g.NumeroProgressivoStampa);
        const std::string c = costo(o, colonne);
        disegna(doc, o, segni, g.SistemaInStampa + " €  " + c);
        ++e.pagine;

        testaBlocco(g.cpova, g.PronosticoBanco, g.TipoSistemaBanco, c, o);
        const std::int32_t sette[9] = {0, 0, 0, 0, 0, g.NumeroProgressivoStampa, o.quote, 0, 0};
        g.cpova.push_back(listaNumeri(sette, 9));
        for (int k = 1; k <= 5; ++k) {
            const auto& col = schedina[static_cast<std::size_t>(k)];
            if (col[6] == 0) continue;
            std::string r;
            // Zeros in positions 1 to 89 are left out, but position 90 is printed whatever it
            // holds. A column of six numbers thus gives those six and a closing 0.
            for (int p = 1; p <= 89; ++p)
                if (col[static_cast<std::size_t>(p)] != 0)
                    r += RecordWriter::printed(col[static_cast<std::size_t>(p)]);
            g.cpova.push_back(r + RecordWriter::printed(col[90]));
        }

        g.righe.push_back(
            {"C" + std::to_string(g.NumeroProgressivoStampa),
             g.ColonneBanco == 1 ? conSegno(numeriPrima) + "      " + conSegno(g.FisseBanco) : "0",
             "1", conSegno(g.ColonneBanco), c});
        // Each slip is a system of its own here, so slip 7 gets the range {7, 7}.
        g.IntervalliSistemi[static_cast<std::size_t>(i)] = {i, i};
        g.ColonneBanco = 0;
        doc.newPage();
        // Not asked after the last slip, so a run that has drawn everything is not reported as
        // stopped by the user.
        if (annulla && i < quante && annulla()) {
            e.annullata = true;
            break;
        }
    }
    return e;
}

EsitoBanco stampaSistemaBanco(preview::cPrinterPreview& doc, GenerazioneBanco& g,
                              const OpzioniBanco& o, const std::vector<Colonna>& colonne,
                              const std::array<std::int32_t, 91>& stato,
                              const std::function<bool()>& annulla) {
    EsitoBanco e;
    const std::string costoSistema = costo(o, g.ColonneBanco);
    testaBlocco(g.cpova, stato, g.TipoSistemaBanco, costoSistema, o);
    // One progressive number serves all the slips of the system, and it stays used even when the
    // run is stopped midway.
    ++g.NumeroProgressivoStampa;
    const std::int32_t sette[9] = {g.NumeriSistemaBanco,
                                   g.ColonneBanco,
                                   g.FisseBanco,
                                   o.garanzia,
                                   0,
                                   g.NumeroProgressivoStampa,
                                   o.quote,
                                   0,
                                   0};
    g.cpova.push_back(listaNumeri(sette, 9));

    // P is also the step of the slip loop, so a setting of 0 has to become 1 or the loop would
    // never advance.
    const int P = std::max(o.ColonnePerSchedina, 1);
    // The system's columns end at its count, whatever follows in the table.
    const std::int64_t fine =
        std::min<std::int64_t>(g.ColonneBanco, static_cast<std::int64_t>(colonne.size()));
    SegniSchedina segni(std::max(P, 96));
    int s = 0;
    std::int64_t c = 0;
    bool fermo = false;
    // j is the 1-based first column of the slip and c the last column asked for. With 12 columns
    // and P = 5, j runs 1, 6, 11; the third slip takes columns 11 and 12, then finds c = 13 past
    // fine, sets fermo and is drawn with sulla = 2.
    for (std::int64_t j = 1; j <= g.ColonneBanco && !fermo; j += P) {
        // Only rows 1..P ever hold marks: clearing the whole table per slip
        // cost more than drawing it.
        for (int k = 1; k <= P; ++k) segni[static_cast<std::size_t>(k)].fill(0);
        int sulla = 0;
        for (int k = 1; k <= P; ++k) {
            // A column without its sixth number is past the system's end.
            if (++c > fine || colonne[static_cast<std::size_t>(c - 1)][5] == 0) {
                fermo = true;
                break;
            }
            for (std::uint8_t n : colonne[static_cast<std::size_t>(c - 1)])
                if (n >= 1 && n <= 90) segni[static_cast<std::size_t>(k)][n] = 1;
            sulla = k;
        }
        if (sulla == 0) break;  // no column left: no slip
        ++s;
        // Each slip shows the cost of its own columns, while the block and the grid row carry the
        // cost of the whole system.
        std::string testo = "N" + std::to_string(g.NumeroProgressivoStampa) +
                            ", Sc.N°=" + std::to_string(s) + "= € " + costo(o, sulla);
        disegna(doc, o, segni, testo);
        ++e.pagine;
        for (int k = 0; k < sulla; ++k) {
            std::string r;
            // j counts from 1 and the table from 0: with P = 5 the second slip has j = 6 and
            // starts at element 5.
            for (std::uint8_t n : colonne[static_cast<std::size_t>(j - 1 + k)]) {
                std::string f = std::to_string(n);
                // Pads to a left-aligned field of three characters: 7 gets two trailing spaces, 45
                // gets one.
                f.resize(3, ' ');
                r += f;
            }
            g.cpova.push_back(r);
        }
        doc.newPage();
        // Asked only when columns remain for another slip. On a stop the block stays in cpova and
        // the drawn pages stay in the document, but no range is stored and ContatoreSchedine does
        // not move.
        if (!fermo && annulla && j + P <= g.ColonneBanco && annulla()) {
            // Stopped by the user: the system gets no grid row.
            e.annullata = true;
            return e;
        }
    }
    // fermo is also set by a last slip that is not full, as in the 12-column example, and the grid
    // row is added either way. A true result here does not mean that the system is missing from
    // the grid.
    e.annullata = fermo;
    g.righe.push_back({"N" + std::to_string(g.NumeroProgressivoStampa),
                       conSegno(g.NumeriSistemaBanco) + "      " + conSegno(g.FisseBanco),
                       conSegno(s), conSegno(g.ColonneBanco), costoSistema});
    // After the push the size is the new row's 1-based number. With ContatoreSchedine at 4, a
    // system of 5 slips is stored as {4, 8} and the counter moves on to 9.
    const std::size_t r = g.righe.size();
    if (r <= static_cast<std::size_t>(kMassimoSistemiBanco))
        g.IntervalliSistemi[r] = {g.ContatoreSchedine, g.ContatoreSchedine + s - 1};
    g.ContatoreSchedine += s;
    return e;
}

// Turns slip numbers that run over the whole generation into numbers within one system. If row 1
// ends at slip 3 and row 2 at slip 8, row 2 gives {1, 5}. A row outside 1..100 gives {1, 1}.
std::array<std::int32_t, 2> intervalloRiga(const GenerazioneBanco& g, int r) {
    if (r < 1 || r > kMassimoSistemiBanco) return {1, 1};
    const auto& I = g.IntervalliSistemi;
    if (r == 1) return {I[1][0], I[1][1]};
    return {1, I[static_cast<std::size_t>(r)][1] - I[static_cast<std::size_t>(r - 1)][1]};
}

std::vector<int> pagineBanco(int tipoGenerazione, int opzioneCedola, int prima, int ultima,
                             const GenerazioneBanco& g, int r, bool intero) {
    std::vector<int> out;
    if (r < 1 || r > kMassimoSistemiBanco) return out;
    const int a = g.IntervalliSistemi[static_cast<std::size_t>(r)][0];
    const int b = g.IntervalliSistemi[static_cast<std::size_t>(r)][1];
    const bool ridotti = tipoGenerazione == 2;
    // In type 2 a description page precedes each system's slips, so k counts those of the earlier
    // rows. Row 2 with slips 4..8 has k = 1, its description on page f = 5 and its last slip on
    // page l = 10.
    const int k = ridotti ? r - 1 : 0;
    const int f = a + k, l = b + k + (ridotti ? 1 : 0);
    // With -1 the lower bound falls one page earlier, on the description. For that same row 2,
    // prima = 1 and ultima = 2 give pages 5 to 7 when opzioneCedola is 1, and pages 6 and 7
    // otherwise.
    const int o = ridotti && !(opzioneCedola == 1 && prima == 1) ? 0 : -1;
    const int L = (intero ? 1 : prima) + k + a + o;
    // For a whole system this can overshoot (13 for row 2 above), and then l is what ends the
    // list.
    const int U = (intero ? b : ultima) + k + a;
    for (int p = f; p <= l; ++p)
        if (p >= L && p <= U) out.push_back(p);
    return out;
}

bool scriviCpova(const DataRoot& root, const std::vector<std::string>& righe, std::string* errore) {
    return scriviInGiocate(root, "giocate\\cpova.txt", testoRighe(righe), errore);
}

namespace {

// The lines of block r of giocate\cpova.txt (empty when there is none).
std::optional<std::vector<std::string>> bloccoCpova(const DataRoot& root, int r) {
    auto righe = readTextLines(root.resolve("giocate\\cpova.txt"));
    if (!righe) return std::nullopt;
    // Blocks are counted by their "***" lines, and the marker itself is copied as the first line
    // of the block. Leaving the loop at the next marker keeps later systems out.
    std::vector<std::string> blocco;
    int contati = 0;
    for (const std::string& riga : *righe) {
        if (riga == "***") ++contati;
        if (contati > r) break;
        if (contati == r) blocco.push_back(riga);
    }
    return blocco;
}

}  // namespace

std::string consegnaSistemaBanco(const DataRoot& root, int r) {
    auto blocco = bloccoCpova(root, r);
    if (!blocco) return "giocate\\cpova.txt: il file non si può leggere.";
    std::string errore;
    // Replaces the previous contents, so the file holds just the system handed over last.
    if (!scriviInGiocate(root, "giocate\\cedolina.txt", testoRighe(*blocco), &errore))
        return errore;
    return {};
}

std::string archiviaSistemaBanco(const DataRoot& root, GenerazioneBanco& g, int r,
                                 std::int32_t concorso) {
    auto blocco = bloccoCpova(root, r);
    if (!blocco) return "giocate\\cpova.txt: il file non si può leggere.";
    if (blocco->empty()) return {};  // no such system: nothing to file
    const bool gia =
        r >= 1 && r <= kMassimoSistemiBanco && g.registrati[static_cast<std::size_t>(r)];
    std::string errore;
    if (!gia) {
        const std::string archivio = "giocate\\C" + std::to_string(concorso) + ".cna";
        // A contest without an archive starts from empty text. The existing bytes go back
        // unconverted, since they are already in the file's encoding, and the new block follows
        // them.
        std::string prima = readFileBytes(root.resolve(archivio)).value_or(std::string());
        if (!scriviInGiocate(root, archivio, prima + testoRighe(*blocco), &errore)) return errore;
        // Marked only after the write has succeeded, so a failed filing can be tried again.
        if (r >= 1 && r <= kMassimoSistemiBanco) g.registrati[static_cast<std::size_t>(r)] = true;
    }
    // Done for a reprint too: only the archive entry is skipped when the row is already filed.
    if (!salvaProgressivoConcorso(root, concorso, g.NumeroProgressivoStampa, &errore))
        return errore + ".";
    return {};
}

std::string registraSistemaBanco(const DataRoot& root, GenerazioneBanco& g, int r,
                                 std::int32_t concorso) {
    // The hand-over comes first and its failure ends the call, so a row is not marked as filed
    // when its cedolina.txt could not be written.
    std::string e = consegnaSistemaBanco(root, r);
    return e.empty() ? archiviaSistemaBanco(root, g, r, concorso) : e;
}

MessaggioErrore messaggioErroreStampante(int codice) {
    MessaggioErrore m;
    // A code without a case of its own falls to the default, whose text carries the number. Empty
    // strings in the four-line messages keep their place, so the text that follows stays on its
    // intended line.
    switch (codice) {
        case 76:
            m.nessuno = true;
            break;
        case 482:
        case 484:
            m.finestraSistema = true;
            m.titolo = " Errore dalla stampante:";
            m.righe[0] =
                "     Esiste qualche problema che impedisce di eseguire la stampa.\n"
                "     Causa e soluzione dell'errore:\n\n"
                "°  Non è stata istallata nessuna stampante nel pannello di controllo di Windows.\n"
                "            Aprire il pannello di controllo, fare doppio clic sull'icona stampanti\n"
                "            e scegliere il pulsante aggiungi per installare una stampante.\n\n"
                "°  La stampante non è in linea.\n"
                "            Accendere la stampante.\n\n"
                "°  La stampante è inceppata oppure la carta è esaurita.\n"
                "            Sbloccare la stampante o aggiungere la carta.";
            break;
        case 486:
            m.finestraSistema = true;
            m.titolo = " Errore dalla stampante:";
            m.righe[0] =
                "Impossibile stampare le schedine su questo tipo di stampante,\n"
                "Per stampare le schedine è necessario che la stampante\n"
                "in uso sia in grado di stampare elementi di grafica.";
            break;
        case 483:
            m.titolo = "Errore dalla stampante:";
            m.righe = {"", "Il driver della stampante in uso non supportato dal programma.",
                       "Stampante dos non supportata.",
                       "Usare una stampante che usa la memoria di Windows"};
            break;
        case 53:
        case 62:
            m.titolo = "File manomesso o inesistente:";
            m.righe = {"", "", "Sistema inesistente o manomesso.", ""};
            break;
        default:
            m.titolo = "Errore:";
            m.righe[0] = "Errore imprevisto  N° = " + conSegno(codice);
            break;
    }
    return m;
}

}  // namespace klb::print
