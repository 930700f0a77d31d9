// The catalogue systems kept in files: the checks the generator and these
// tests share, the loader's order (the user's file, then the shipped one),
// and every shipped file against its list.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <map>
#include <sstream>

#include "core/reduced/catalogue/tables.h"
#include "core/reduced/external_check.h"
#include "core/reduced/lookup.h"
#include "core/testutil.h"

using namespace klb;
namespace fs = std::filesystem;

namespace {

using Colonne = std::vector<std::vector<int>>;

// The seven lines of the Fano plane: every pair once.
const Colonne kFano = {{1, 2, 3}, {1, 4, 5}, {1, 6, 7}, {2, 4, 6}, {2, 5, 7}, {3, 4, 7}, {3, 5, 6}};

// The shipped catalogue of a test, gone with it.
struct Distribuito {
    explicit Distribuito(const fs::path& p) { catalogue::impostaCatalogoDistribuito(p); }
    ~Distribuito() { catalogue::impostaCatalogoDistribuito({}); }
};

}  // namespace

TEST(ExternalCheck, GuaranteeOverEveryAndOverASample) {
    std::vector<int> contro;
    EXPECT_TRUE(garanziaEsaustiva(7, 2, 2, kFano, &contro));
    EXPECT_TRUE(contro.empty());
    // Every triple meets a line in two points, but not every 4-set in three.
    EXPECT_TRUE(garanziaEsaustiva(7, 2, 3, kFano));
    EXPECT_FALSE(garanziaEsaustiva(7, 3, 4, kFano));
    Colonne senza(kFano.begin() + 1, kFano.end());
    EXPECT_FALSE(garanziaEsaustiva(7, 2, 2, senza, &contro));
    // The first pair the dropped line held is the one found.
    EXPECT_EQ(contro, (std::vector<int>{1, 2}));
    // Without a line, its own three points have no pair in any column.
    EXPECT_FALSE(garanziaEsaustiva(7, 2, 3, senza, &contro));
    EXPECT_EQ(contro, (std::vector<int>{1, 2, 3}));
    // A sample of pairs: with a large sample, the missing pair shows.
    EXPECT_TRUE(garanziaCampione(7, 2, 2, kFano, 200, 1));
    EXPECT_FALSE(garanziaCampione(7, 2, 2, senza, 200, 1));
}

TEST(ExternalCheck, OnlyNeededColumnsAreIndispensable) {
    MolteplicitaT fano(7, 2);
    for (const auto& c : kFano) fano.aggiungi(c, +1);
    for (const auto& c : kFano) EXPECT_TRUE(colonnaIndispensabile(fano, c, 2));
    // A column holding only pairs that other lines hold adds nothing.
    const std::vector<int> extra = {1, 2, 4};
    fano.aggiungi(extra, +1);
    EXPECT_FALSE(colonnaIndispensabile(fano, extra, 2));
    // "2 if 3": a line is needed only when some triple has two points in it
    // and at most one in any other column.
    MolteplicitaT tre(7, 2);
    for (const auto& c : kFano) tre.aggiungi(c, +1);
    for (const auto& c : kFano) EXPECT_TRUE(colonnaIndispensabile(tre, c, 3));
    // Every pair twice: nothing is the only one.
    MolteplicitaT doppio(7, 2);
    for (int r = 0; r < 2; ++r)
        for (const auto& c : kFano) doppio.aggiungi(c, +1);
    EXPECT_FALSE(colonnaIndispensabile(doppio, kFano[0], 2));
    // Ranks and positions agree.
    MolteplicitaT q(90, 4);
    int p[4];
    const int dato[4] = {3, 17, 60, 90};
    q.posizioniDi(q.rango(dato), p);
    EXPECT_EQ(std::vector<int>(p, p + 4), std::vector<int>(dato, dato + 4));
    EXPECT_LT(q.rango(dato), q.quante());
}

TEST(ExternalFile, TheUsersFileComesFirstThenTheShippedOne) {
    test::TempDataRoot utente;
    test::TempDir distribuito;
    const DataRoot& dati = utente.root();
    Distribuito usa(distribuito.path());
    test::writeFile(distribuito.path() / "ridotti" / "O6N33F0G33V01.cna",
                    "1 2 3 4 5 6\r\n1 2 3 4 5 7\r\n");
    auto r = apriRidProgramma("O6N33F0G33", 0, dati);
    ASSERT_TRUE(r.trovato()) << r.messaggio;
    EXPECT_EQ(r.conteggio, 2);
    // The user's own file of the same name wins, even when it is shorter.
    test::writeFile(dati.resolve("ridotti\\O6N33F0G33V01.cna"), "1 2 3 4 5 6\r\n");
    r = apriRidProgramma("O6N33F0G33", 0, dati);
    ASSERT_TRUE(r.trovato());
    EXPECT_EQ(r.conteggio, 1);
    // A damaged file of the user's is reported, not passed over.
    test::writeFile(dati.resolve("ridotti\\O6N33F0G33V01.cna"), "1 2 3 4 5 99\r\n");
    r = apriRidProgramma("O6N33F0G33", 0, dati);
    EXPECT_EQ(r.esito, EsitoRidotto::NonDisponibile);
    EXPECT_NE(r.messaggio.find("danneggiato"), std::string::npos);
    // A fixed-number key reads its core's shipped file.
    test::writeFile(distribuito.path() / "ridotti" / "R5N20F0G45V01.cna", "1 2 3 4 5\r\n");
    r = apriRidProgramma("R6N20F1G56", 1, dati);
    ASSERT_TRUE(r.trovato()) << r.messaggio;
    EXPECT_EQ(r.TabellaRidotto, std::vector<std::string>{"1 2 3 4 5 6 "});
}

TEST(ExternalFile, AFileLeftOutSaysWhy) {
    test::TempDataRoot utente;
    test::TempDir distribuito;
    const DataRoot& dati = utente.root();
    Distribuito usa(distribuito.path());
    test::writeFile(distribuito.path() / "ridotti" / "manifest.txt",
                    "# key;columns;bound;ratio;seed;fingerprint;seconds;method\n"
                    "R6N50F0G56V01;-;60002;-;1;-;20.0;left out: more than 200000 columns (209285)\n"
                    "R6N49F0G56V01;180000;56000;3.2;1;0123456789abcdef;20.0;lotto\n");
    auto r = apriRidProgramma("R6N50F0G56", 0, dati);
    EXPECT_EQ(r.esito, EsitoRidotto::NonDisponibile);
    EXPECT_NE(r.messaggio.find("200000"), std::string::npos) << r.messaggio;
    EXPECT_NE(r.messaggio.find("R6N50F0G56V01"), std::string::npos);
    // A listed file that is missing is no exclusion: the plain message.
    r = apriRidProgramma("R6N49F0G56", 0, dati);
    EXPECT_EQ(r.esito, EsitoRidotto::NonDisponibile);
    EXPECT_NE(r.messaggio.find("manca"), std::string::npos);
}

TEST(ExternalFile, TheFirstStartCopiesNothingOfTheShippedCatalogue) {
    test::TempDir defaults;
    test::writeFile(defaults.path() / "vrel" / "generic.txt", "x");
    test::writeFile(defaults.path() / "catalogo" / "ridotti" / "O6N33F0G33V01.cna",
                    "1 2 3 4 5 6\r\n");
    test::TempDir root;
    DataRoot dati(root.path());
    ASSERT_TRUE(dati.ensureLayout(defaults.path()));
    EXPECT_TRUE(fs::exists(dati.resolve("vrel\\generic.txt")));
    EXPECT_FALSE(fs::exists(dati.resolve("ridotti\\O6N33F0G33V01.cna")));
    EXPECT_FALSE(fs::exists(root.path() / "catalogo"));
}

#ifdef KLB_SHIPPED_CATALOGUE_DIR
namespace {

struct VoceManifest {
    std::string chiave, riga;
    long long colonne = -1;
    std::string impronta;
};

std::vector<VoceManifest> leggiManifest() {
    std::vector<VoceManifest> v;
    std::ifstream in(fs::path(KLB_SHIPPED_CATALOGUE_DIR) / "ridotti" / "manifest.txt");
    std::string riga;
    while (std::getline(in, riga)) {
        if (riga.empty() || riga[0] == '#') continue;
        VoceManifest m;
        m.riga = riga;
        std::vector<std::string> campi;
        std::stringstream ss(riga);
        for (std::string c; std::getline(ss, c, ';');) campi.push_back(c);
        if (campi.size() < 8) continue;
        m.chiave = campi[0];
        if (campi[1] != "-") m.colonne = std::stoll(campi[1]);
        m.impronta = campi[5];
        v.push_back(m);
    }
    return v;
}

// The families present in the list ("O6G33"), one test each.
std::vector<std::string> famiglie() {
    std::vector<std::string> f;
    for (const auto& m : leggiManifest()) {
        const std::string nome = m.chiave.substr(0, 2) + m.chiave.substr(7, 3);
        if (std::find(f.begin(), f.end(), nome) == f.end()) f.push_back(nome);
    }
    if (f.empty()) f.push_back("none");
    return f;
}

}  // namespace

class ShippedCatalogue : public ::testing::TestWithParam<std::string> {};

// Each file: its fingerprint as listed, the loader reads every column, and
// the guarantee holds over every m-set where that takes a moment (a fixed
// sample of sets for the rest; the generator checked them all).
TEST_P(ShippedCatalogue, FilesMatchTheirListAndKeepTheirGuarantee) {
    const std::string famiglia = GetParam();
    ASSERT_NE(famiglia, "none") << "the list of shipped catalogue files is empty";
    test::TempDataRoot utente;
    const DataRoot& dati = utente.root();
    Distribuito usa(KLB_SHIPPED_CATALOGUE_DIR);
    int esaustivi = 0, campionati = 0;
    for (const auto& m : leggiManifest()) {
        if (m.chiave.substr(0, 2) + m.chiave.substr(7, 3) != famiglia) continue;
        SCOPED_TRACE(m.chiave);
        const fs::path file = fs::path(KLB_SHIPPED_CATALOGUE_DIR) / "ridotti" / (m.chiave + ".cna");
        if (m.colonne < 0) {
            EXPECT_FALSE(fs::exists(file));
            continue;
        }
        const std::string byte = test::readFile(file);
        char impronta[32];
        std::snprintf(impronta, sizeof impronta, "%016llx",
                      static_cast<unsigned long long>(improntaFile(byte)));
        ASSERT_EQ(m.impronta, impronta);
        const auto letto = catalogue::caricaRidottoEsterno(m.chiave, dati);
        ASSERT_TRUE(letto.ok) << letto.errore;
        ASSERT_EQ(static_cast<long long>(letto.colonne.size()), m.colonne);
        Colonne colonne;
        std::vector<int> pos;
        for (const auto& s : letto.colonne) {
            ASSERT_TRUE(posizioniColonna(s, pos));
            colonne.push_back(pos);
        }
        const int v = std::stoi(m.chiave.substr(3, 2)), t = m.chiave[8] - '0',
                  mm = m.chiave[9] - '0';
        // Sets to walk times the columns' t-subsets: what a check costs.
        const double costo =
            static_cast<double>(Binomiale(v, mm)) + 20.0 * static_cast<double>(colonne.size());
        if (costo < 3.0e6) {
            std::vector<int> contro;
            EXPECT_TRUE(garanziaEsaustiva(v, t, mm, colonne, &contro));
            ++esaustivi;
        } else {
            EXPECT_TRUE(garanziaCampione(v, t, mm, colonne, 2000, 20261218));
            ++campionati;
        }
    }
    RecordProperty("exhaustive", esaustivi);
    RecordProperty("sampled", campionati);
}

INSTANTIATE_TEST_SUITE_P(Families, ShippedCatalogue, ::testing::ValuesIn(famiglie()),
                         [](const auto& info) { return info.param; });
#endif

// The self-check's first system of the list: comments and blank lines
// skipped, the first other line taken when it has two ';', else none.
TEST(ExternalFile, FirstEntryOfTheList) {
    test::TempDir d;
    const fs::path lista = d.path() / "manifest.txt";
    EXPECT_FALSE(catalogue::primaVoceManifest(lista).letto);
    struct Caso {
        const char* testo;
        const char* chiave;  // nullptr: no entry
        const char* colonne;
    } casi[] = {
        {"# list\n\nR6N10F0G33V01;30;sha\nR6N11F0G33V01;41;x\n", "R6N10F0G33V01", "30"},
        {"#only comments\n", nullptr, nullptr},
        {"broken line\nR6N10F0G33V01;30;x\n", nullptr, nullptr},
        {"K;7;", "K", "7"},
    };
    for (const Caso& c : casi) {
        test::writeFile(lista, c.testo);
        const auto p = catalogue::primaVoceManifest(lista);
        EXPECT_TRUE(p.letto);
        if (!c.chiave) {
            EXPECT_FALSE(p.voce) << c.testo;
            continue;
        }
        ASSERT_TRUE(p.voce) << c.testo;
        EXPECT_EQ(p.voce->chiave, c.chiave);
        EXPECT_EQ(p.voce->colonne, c.colonne);
    }
}
