// Every reader of a saved system takes the columns its header counts (its
// ninth value, whatever the eighth says): the lines after them are passed
// over; a file holding fewer lines than its header, a counted line with a
// number twice, a header whose count is no whole number from 0 and a first
// line that holds other than the header's 20 values are refused by each of
// them naming the file; a lone carriage return ends a
// line, and CR CR LF one line, for each of them alike.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "core/analysis/colonne_video.h"
#include "core/analysis/scrutiny.h"
#include "core/base/textfile.h"
#include "core/colonne_sessione.h"
#include "core/combine/combine.h"
#include "core/combine/combine_support.h"
#include "core/combine/merge.h"
#include "core/develop/recalc.h"
#include "core/filter_windows/filter_files.h"
#include "core/session/develop_services.h"
#include "core/session/system_services.h"
#include "core/system/banco.h"
#include "core/system/definition_file.h"
#include "core/system/sistemi_salvati.h"
#include "core/system/system_files.h"
#include "core/system/system_manager.h"
#include "core/testutil.h"

namespace klb {
namespace {

// Ten columns of six different numbers, none shared.
std::vector<Colonna> dieci() {
    std::vector<Colonna> cs;
    for (int k = 0; k < 10; ++k)
        cs.push_back(test::C(6 * k + 1, 6 * k + 2, 6 * k + 3, 6 * k + 4, 6 * k + 5, 6 * k + 6));
    return cs;
}

std::string riga(const Colonna& c) { return rigaColonna(c.data()); }

// What a reader took: its columns (or only how many, where it gives no
// more), or its message when it refused the file.
struct Lettura {
    bool preso = false;
    std::vector<Colonna> colonne;
    std::int64_t numero = -1;  // the count, for a reader that gives no columns
    std::string messaggio;
};

Lettura rifiuto(std::string m) { return {false, {}, -1, std::move(m)}; }
Lettura prese(std::vector<Colonna> cs) { return {true, std::move(cs), -1, {}}; }

// The column lines of a result file.
std::vector<Colonna> colonneFile(const std::filesystem::path& p) {
    std::vector<Colonna> out;
    for (const std::string& l : readTextLines(p).value_or(std::vector<std::string>{}))
        if (auto c = leggiColonnaSistema(l)) out.push_back(*c);
    return out;
}

struct Lettore {
    const char* nome;
    std::function<Lettura(test::Banco&, const std::string&)> leggi;
};

std::vector<Lettore> lettori() {
    auto apri = [](std::int32_t capacita) {
        return [capacita](test::Banco& b, const std::string& nome) {
            auto s = b.nuovaSessione(capacita);
            const EsitoSistema e = apriSistema(*s, nome);
            if (!e.ok) return rifiuto(e.errore);
            if (!e.avviso[0].empty()) return rifiuto(e.avviso[0]);
            return prese(test::colonne(*s));
        };
    };
    auto combina = [](OperatoreCombina op) {
        return [op](test::Banco& b, const std::string& nome) {
            RichiestaCombina r;
            r.operatore = op;
            r.primo = nome;
            r.destinazione = "risultato";
            r.parametri.da = 1;
            r.parametri.a = 1000;
            r.MaxColonne = 100;
            const EsitoCombina c = combinaSistemi(b.root(), r);
            if (c.stato != EsitoCombina::Stato::Fatto) return rifiuto(c.dettaglio);
            return prese(colonneFile(b.file("klb\\risultato.cna")));
        };
    };
    return {
        {"Apri", apri(100)},
        {"Apri, oltre la memoria", apri(2)},
        {"Rielabora Sistema (le colonne senza le condizioni)",
         [](test::Banco& b, const std::string& nome) {
             auto s = b.nuovaSessione(100);
             s->sistema.StatoCaricamentoSistema = 1;
             const EsitoSistema e = apriSistema(*s, nome);
             if (!e.ok) return rifiuto(e.errore);
             return prese(test::colonne(*s));
         }},
        {"Colonne sul video",
         [](test::Banco& b, const std::string& nome) {
             const auto v = analysis::caricaColonneSalvate(b.root(), nome);
             if (v.stato != analysis::EsitoCaricamento::Stato::Caricato) return rifiuto(v.errore);
             Lettura l = prese(v.lista.colonne);
             l.numero = v.conteggio;
             return l;
         }},
        {"ridotto personale",
         [](test::Banco& b, const std::string& nome) {
             const LetturaRidotto l = importaSistemaInRidotto(b.root(), nome);
             if (l.difetto != DifettoRidotto::Nessuno) return rifiuto(l.motivo);
             Lettura r = prese(l.ridotto.colonne);
             r.numero = l.testa ? l.testa->colonne : -1;
             return r;
         }},
        {"spoglio di tutti i sistemi",
         [](test::Banco& b, const std::string& nome) {
             SistemaCorrente nessuno;
             nessuno.NomeSistema = "nessuno";
             MatriceColonne vuota;
             const auto sp = analysis::spogliaTuttiISistemi(nessuno, vuota, b.root(),
                                                            analysis::ColonnaSpoglio{});
             for (const auto& r : sp.righe)
                 if (r.nome == nome) {
                     // Each column counted once, in the class of no hits.
                     const std::int64_t contate =
                         std::accumulate(r.totali.begin(), r.totali.end(), std::int64_t{0});
                     if (contate != r.colonne) return rifiuto("totali diversi dalle colonne");
                     Lettura l;
                     l.preso = true;
                     l.numero = r.colonne;
                     return l;
                 }
             return rifiuto("");
         }},
        {"combina (colonne)", combina(OperatoreCombina::EliminaUguali)},
        {"combina (righe come scritte)", combina(OperatoreCombina::Spezza)},
        {"conta segni",
         [](test::Banco& b, const std::string& nome) {
             const auto c = contaSegni(b.root(), nome);
             if (!c) return rifiuto("");
             Lettura l;
             l.preso = true;
             l.numero = std::accumulate(c->begin(), c->end(), std::int64_t{0}) / 6;
             return l;
         }},
        {"unisci (accoda)",
         [](test::Banco& b, const std::string& nome) {
             const auto u = unisciSistemi(b.root(), {nome, "uno", "unito", ModoUnione::Accoda});
             if (!u.fatto) return rifiuto(u.dettaglio);
             auto cs = colonneFile(b.file("klb\\unito.cna"));
             if (!cs.empty()) cs.pop_back();  // the one column of "uno"
             return prese(cs);
         }},
        {"filtri: importa sistema",
         [](test::Banco& b, const std::string& nome) {
             std::string errore;
             const auto v = leggiColonneSistema(b.root(), nome, &errore);
             if (!v) return rifiuto(errore);
             std::vector<Colonna> cs;
             for (const auto& c : *v) {
                 Colonna k{};
                 for (std::size_t i = 0; i < 6 && i < c.size(); ++i)
                     k[i] = static_cast<std::uint8_t>(c[i]);
                 cs.push_back(k);
             }
             return prese(cs);
         }},
        {"ricalcolo (F5)",
         [](test::Banco& b, const std::string& nome) {
             auto s = b.nuovaSessione(100);
             s->sistema.NomeSistema = nome;
             s->sistema.StatoCaricamentoSistema = 1;
             for (int n = 1; n <= 60; ++n) s->sistema.StatoNumeriPronostico[n] = 1;
             const EsitoSviluppo e = ricalcolaColonne(datiSviluppo(*s));
             if (e.interrotto) return rifiuto(e.dettaglio + " " + e.dettaglio2);
             std::vector<Colonna> cs;
             for (std::int32_t j = 1; j <= e.NumColonne; ++j) cs.push_back(e.store.leggi(j));
             return prese(cs);
         }},
    };
}

TEST(SistemiSalvati, EveryReaderTakesTheColumnsItsHeaderCounts) {
    const std::vector<Colonna> cs = dieci();
    auto prime = [&](std::size_t n) { return std::vector<Colonna>(cs.begin(), cs.begin() + n); };
    // A header whose eighth and ninth values (the store's columns and the
    // file's lines) are given apart.
    auto testata = [](const std::string& ottavo, const std::string& nono) {
        std::string d = test::definizione(0);
        std::string t;
        for (int k = 1; k <= 20; ++k)
            t += " " + (k == 8 ? ottavo : k == 9 ? nono : std::string("0")) + " ";
        return t + d.substr(d.find("\r\n"));
    };
    // The archive's draws ended by CR CR LF, an empty draw among them.
    std::string crcrlf;
    for (std::size_t k = 0; k < 10; ++k) {
        crcrlf += riga(cs[k]) + "\r\r\n";
        if (k == 4) crcrlf += std::string(18, ' ') + "\r\r\n";
    }
    struct Caso {
        const char* nome;
        std::string sistema;
        std::string qdf;
        std::string cna;
        std::vector<Colonna> attese;  // empty: refused
        const char* messaggio;        // what a refusal says, besides the file
        const char* file = ".cna";    // the file a refusal names
    };
    const Caso casi[] = {
        {"a blank line after the counted columns", "mio", test::definizione(3),
         test::righe(prime(3)) + "\r\n" + std::string(18, ' ') + "\r\n", prime(3), ""},
        {"a header that counts fewer lines than the file", "mio", test::definizione(8),
         test::righe(cs), prime(8), ""},
        {"a header that counts more lines than the file",
         "mio",
         test::definizione(12),
         test::righe(cs),
         {},
         "ha 10 colonne, ne servono 12"},
        // The ninth value counts, with a store of 100 columns or of 2.
        {"a header whose eighth value is above its ninth", "mio", testata("10", "8"),
         test::righe(cs), prime(8), ""},
        {"a header whose eighth value is below its ninth", "mio", testata("3", "8"),
         test::righe(cs), prime(8), ""},
        {"a header whose ninth value is below 0",
         "mio",
         testata("10", "-3"),
         test::righe(cs),
         {},
         "riga 1: numero di colonne non valido",
         ".qdf"},
        {"a header whose ninth value is a word",
         "mio",
         testata("10", "dieci"),
         test::righe(cs),
         {},
         "riga 1: numero di colonne non valido",
         ".qdf"},
        {"a header whose ninth value is not whole",
         "mio",
         testata("10", "8.5"),
         test::righe(cs),
         {},
         "riga 1: numero di colonne non valido",
         ".qdf"},
        // One rule for how the count is written, in every reader: a sign
        // is the layout's, a comma separates values, so "10,0" leaves the
        // header 21 values and every later record moved.
        {"a header whose ninth value has a sign", "mio", testata("10", "+10"), test::righe(cs), cs,
         ""},
        {"a header whose ninth value has a decimal comma",
         "mio",
         testata("10", "10,0"),
         test::righe(cs),
         {},
         "riga 1: intestazione non valida, più di 20 valori",
         ".qdf"},
        {"a header of 19 values",
         "mio",
         [&] {
             std::string d = testata("10", "10");
             return d.erase(0, d.find('0') + 1);  // its first value gone
         }(),
         test::righe(cs),
         {},
         "riga 1: intestazione incompleta, 19 valori su 20",
         ".qdf"},
        {"a counted line with a number twice",
         "mio",
         test::definizione(3),
         test::righe(prime(1)) + " 1  1  2  3  4  5\r\n" + test::righe(prime(1)),
         {},
         "riga 2 non valida: il numero 1 è ripetuto"},
        // An empty draw, and a line ended by a lone carriage return.
        {"the archive with a lone carriage return", "archivio", test::definizione(5),
         riga(cs[0]) + "\r\n" + riga(cs[1]) + "\r" + riga(cs[2]) + "\r\n" + std::string(18, ' ') +
             "\r\n" + riga(cs[3]) + "\r\n" + riga(cs[4]) + "\r\n",
         prime(4), ""},
        {"the archive ended by CR CR LF", "archivio", test::definizione(11), crcrlf, cs, ""},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        test::Banco b(100);
        test::salvato(b.root(), "uno", {test::C(80, 81, 82, 83, 84, 85)});
        test::writeFile(b.file("klb\\" + k.sistema + ".qdf"), k.qdf);
        test::writeFile(b.file("klb\\" + k.sistema + ".cna"), k.cna);
        const std::string cna = test::readFile(b.file("klb\\" + k.sistema + ".cna"));
        for (const Lettore& l : lettori()) {
            SCOPED_TRACE(l.nome);
            const Lettura r = l.leggi(b, k.sistema);
            EXPECT_EQ(r.preso, !k.attese.empty()) << r.messaggio;
            if (k.attese.empty()) {
                // Where it says why, it names the file too.
                if (!r.messaggio.empty()) {
                    EXPECT_NE(r.messaggio.find(k.messaggio), std::string::npos) << r.messaggio;
                    EXPECT_NE(r.messaggio.find(k.sistema + k.file), std::string::npos)
                        << r.messaggio;
                }
            } else if (r.numero >= 0 && r.colonne.empty()) {
                EXPECT_EQ(r.numero, static_cast<std::int64_t>(k.attese.size()));
            } else {
                EXPECT_EQ(r.colonne, k.attese);
                if (r.numero >= 0) EXPECT_EQ(r.numero, static_cast<std::int64_t>(k.attese.size()));
            }
            // No reader touches the system's files.
            EXPECT_EQ(test::readFile(b.file("klb\\" + k.sistema + ".cna")), cna);
        }
    }
}

// The header's 20 values and the forecast's 90 may lie on one line or on
// several: every reader takes the same columns, forecast and kind text, and
// every list shows that kind text, not whatever line 3 holds.
TEST(SistemiSalvati, EveryReaderTakesAHeaderOverSeveralLines) {
    const std::vector<Colonna> cs = dieci();
    std::vector<int> stati(90, 0);
    stati[0] = 1;
    stati[44] = 2;
    stati[89] = 1;
    const std::string normale = test::definizione(10, stati);
    const std::size_t fineTesta = normale.find("\r\n");
    const std::size_t finePronostico = normale.find("\r\n", fineTesta + 2);
    const std::string testa = normale.substr(0, fineTesta);
    const std::string pronostico = normale.substr(fineTesta + 2, finePronostico - fineTesta - 2);
    const std::string tipo = "Sistema Integrale";
    // The values of a record, `perRiga` a line.
    auto avvolto = [](const std::string& record, int perRiga) {
        RecordReader r({record});
        std::string out;
        int k = 0;
        while (const auto v = r.nextInt()) {
            out += RecordWriter::printed(*v);
            if (++k % perRiga == 0) out += "\r\n";
        }
        return out;
    };
    struct Caso {
        const char* nome;
        std::string qdf;
    };
    const Caso casi[] = {
        {"on one line each", testa + "\r\n" + pronostico + "\r\n" + tipo + "\r\n"},
        {"one header value a line", avvolto(testa, 1) + pronostico + "\r\n" + tipo + "\r\n"},
        {"ten and ten header values on two lines",
         avvolto(testa, 10) + pronostico + "\r\n" + tipo + "\r\n"},
        {"the forecast one value a line too, a blank line before it",
         avvolto(testa, 1) + "\r\n" + avvolto(pronostico, 1) + tipo + "\r\n"},
    };
    std::array<std::int32_t, 91> attesi{};
    for (int n = 1; n <= 90; ++n) attesi[static_cast<std::size_t>(n)] = stati[n - 1];
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        test::Banco b(100);
        test::salvato(b.root(), "uno", {test::C(80, 81, 82, 83, 84, 85)});
        test::writeFile(b.file("klb\\mio.qdf"), k.qdf);
        test::writeFile(b.file("klb\\mio.cna"), test::righe(cs));
        for (const Lettore& l : lettori()) {
            SCOPED_TRACE(l.nome);
            const Lettura r = l.leggi(b, "mio");
            ASSERT_TRUE(r.preso) << r.messaggio;
            if (!r.colonne.empty() || r.numero < 0) EXPECT_EQ(r.colonne, cs);
            if (r.numero >= 0) EXPECT_EQ(r.numero, 10);
        }
        // The forecast and the kind text, where a reader gives them.
        auto s = b.nuovaSessione(100);
        ASSERT_TRUE(apriSistema(*s, "mio").ok);
        EXPECT_EQ(s->sistema.TipoSistema, tipo);
        EXPECT_EQ(s->sistema.StatoNumeriPronostico, attesi);
        const auto v = analysis::caricaColonneSalvate(b.root(), "mio");
        EXPECT_EQ(v.TipoSistema, tipo) << v.errore;
        EXPECT_EQ(v.pronostico, attesi);
        EXPECT_EQ(combine::statiPrevisione(b.root(), "mio"),
                  std::vector<long long>(stati.begin(), stati.end()));
        // The forecast a combination of it carries (the last reader's result).
        EXPECT_EQ(combine::statiPrevisione(b.root(), "risultato"),
                  std::vector<long long>(stati.begin(), stati.end()));
        // Every list.
        auto riga = [](const std::vector<VoceElenco>& voci) {
            for (const VoceElenco& v : voci)
                if (v.nome == "mio") return v;
            return VoceElenco{};
        };
        const VoceElenco gestione = riga(elencaSistemi(b.root()));
        EXPECT_EQ(gestione.tipo, tipo);
        EXPECT_EQ(gestione.colonne, "10");
        const VoceElenco colonnari =
            riga(elencaPerScelta(b.root(), ModoScelta::Sistemi, {"altro", "", 0}));
        EXPECT_EQ(colonnari.tipo, tipo);
        EXPECT_EQ(colonnari.colonne, "10");
        EXPECT_EQ(riga(elencaRidottiPersonali(b.root())).colonne, "10");
        const auto salvati = elencoSistemi(b.root());
        const auto mio = std::find_if(salvati.begin(), salvati.end(),
                                      [](const SistemaSalvato& x) { return x.nome == "mio"; });
        ASSERT_NE(mio, salvati.end());
        EXPECT_EQ(mio->TipoSistema, tipo);
        EXPECT_EQ(mio->righe, 10);
    }
}

// Where the head of a definition is out of its places (the header's lines
// do not hold its 20 values and end with them, the forecast's do not hold
// its 90 and end with them, a text stands after the kind text's line) or the
// file is empty, every reader gives the one refusal, naming the file and the
// line, every list shows no kind text and no columns for it, and no reader
// takes a forecast from it.
TEST(SistemiSalvati, EveryReaderRefusesAHeadOutOfItsPlaces) {
    std::vector<int> stati(90, 0);
    stati[0] = 2;
    stati[89] = 1;  // a forecast moved by one value gives "1" as the kind text
    const std::string normale = test::definizione(3, stati);
    const std::size_t fineTesta = normale.find("\r\n");
    const std::size_t finePronostico = normale.find("\r\n", fineTesta + 2);
    const std::string testa = normale.substr(0, fineTesta);
    const std::string dopo = normale.substr(fineTesta);
    const std::string pronostico = normale.substr(fineTesta + 2, finePronostico - fineTesta - 2);
    const std::string tipo = "\r\nSistema Integrale\r\n";
    // Each value is written " v ": the first ten header values are 30 bytes.
    const std::string dueRighe = testa.substr(0, 30) + "\r\n" + testa.substr(30) + "\r\n";
    std::string controllo = pronostico;
    controllo[3 * 45 - 1] = '\x01';  // right after the 45th value
    struct Caso {
        const char* nome;
        std::string qdf;
        const char* errore;
    };
    const Caso casi[] = {
        {"twenty-one values on line 1", testa + " 0 " + dopo,
         "riga 1: intestazione non valida, più di 20 valori"},
        {"eleven values on line 2 after ten",
         testa.substr(0, 30) + "\r\n" + testa.substr(30) + " 0 " + dopo,
         "riga 2: intestazione non valida, più di 20 valori"},
        {"ten and ten values on two lines, a 21st alone on line 3",
         dueRighe + " 0 \r\n" + pronostico + tipo,
         "riga 3: intestazione non valida, più di 20 valori"},
        {"the forecast on the header's line", testa + dopo.substr(2),
         "riga 1: intestazione non valida, più di 20 valori"},
        {"nineteen values, then the forecast", testa.substr(3) + dopo,
         "riga 1: intestazione incompleta, 19 valori su 20"},
        {"the ninth value a word on line 9",
         " 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n tre \r\n" + dopo,
         "riga 9: numero di colonne non valido"},
        {"the file ends after eight values",
         " 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n",
         "riga 1: l'intestazione non dice quante colonne ha"},
        {"the file ends after the header", testa + "\r\n",
         "riga 1: previsione incompleta, 0 valori su 90"},
        {"the file ends in the forecast", dueRighe + pronostico.substr(0, 120) + "\r\n",
         "riga 3: previsione incompleta, 40 valori su 90"},
        {"a control byte in the forecast", testa + "\r\n" + controllo + tipo,
         "riga 2: stato del numero 45 non valido"},
        {"ninety-one values on the forecast's line", testa + "\r\n" + pronostico + " 0 " + tipo,
         "riga 2: previsione non valida, più di 90 valori"},
        {"the kind text on the forecast's line",
         testa + "\r\n" + pronostico + " Sistema Integrale\r\n",
         "riga 2: previsione non valida, altro dopo i 90 valori"},
        {"the kind text after an empty line", testa + "\r\n" + pronostico + "\r\n" + tipo,
         "riga 4: testo fuori posto, il tipo del sistema è alla riga 3"},
        {"the kind text after two empty lines", dueRighe + pronostico + "\r\n\r\n" + tipo,
         "riga 6: testo fuori posto, il tipo del sistema è alla riga 4"},
        {"a value past a byte after the kind text", normale + " 300 \r\n",
         "riga 4: valore non valido dopo il tipo del sistema"},
        {"an empty file", "", "il file è vuoto"},
        {"a file of blanks and empty lines", "  \r\n\r\n \t \r\n", "il file è vuoto"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        const RigheDefinizione d = righeDefinizione(splitLines(k.qdf));
        EXPECT_EQ(d.errore, k.errore);
        EXPECT_FALSE(d.tipo);
        EXPECT_TRUE(d.pronostico.empty());
        test::Banco b(100);
        test::salvato(b.root(), "uno", {test::C(80, 81, 82, 83, 84, 85)});
        test::writeFile(b.file("klb\\mio.qdf"), k.qdf);
        test::writeFile(b.file("klb\\mio.cna"), test::righe(dieci()));
        for (const Lettore& l : lettori()) {
            SCOPED_TRACE(l.nome);
            const Lettura r = l.leggi(b, "mio");
            EXPECT_FALSE(r.preso);
            if (!r.messaggio.empty()) {
                EXPECT_NE(r.messaggio.find(std::string("mio.qdf: ") + k.errore), std::string::npos)
                    << r.messaggio;
            }
        }
        // The head every list and the imports read, and the forecast of a
        // combination.
        const auto t = leggiTestaSistema(b.root(), "mio");
        ASSERT_TRUE(t);
        EXPECT_EQ(t->errore, std::string("klb\\mio.qdf: ") + k.errore);
        EXPECT_FALSE(t->colonneSalvate);
        EXPECT_EQ(t->descrizione, "");
        const auto previsione = combine::statiPrevisione(b.root(), "mio");
        EXPECT_TRUE(!previsione || previsione->empty());
        // Every list: no kind text, no columns.
        for (const VoceElenco& v : elencaSistemi(b.root()))
            if (v.nome == "mio") EXPECT_EQ(v.tipo + "|" + v.colonne, "Sistema Sconosciuto|");
        for (const VoceElenco& v : elencaPerScelta(b.root(), ModoScelta::Sistemi, {"altro", "", 0}))
            if (v.nome == "mio") EXPECT_EQ(v.tipo + "|" + v.colonne, "Sistema Sconosciuto|");
        for (const VoceElenco& v : elencaRidottiPersonali(b.root())) EXPECT_NE(v.nome, "mio");
        for (const VoceSistemaColonne& v : sistemiConColonne(b.root())) EXPECT_NE(v.nome, "mio");
        for (const SistemaSalvato& v : elencoSistemi(b.root()))
            if (v.nome == "mio") EXPECT_TRUE(!v.righe && v.TipoSistema.empty());
    }
}

}  // namespace
}  // namespace klb
