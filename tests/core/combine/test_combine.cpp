// Combination of saved systems: set operations, coverage, equal columns,
// transforms, comparison by points, the result's definition and what a
// failed or stopped run leaves on disk. The indexes are checked against
// the plain linear scans kept here.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/base/atomic_file.h"
#include "core/base/portable_random.h"
#include "core/base/textfile.h"
#include "core/combine/combine.h"
#include "core/combine/combine_support.h"
#include "core/session/session.h"
#include "core/system/banco.h"
#include "core/system/sistemi_salvati.h"
#include "core/system/system_files.h"

namespace klb {
namespace {

using O = OperatoreCombina;
using test::C;
using test::casuali;
using test::salvato;

// --- the plain scans, as the columns are compared one by one ---

bool inTabella(const std::vector<Colonna>& t, const Colonna& c) {
    for (const Colonna& k : t)
        if (k == c) return true;
    return false;
}

// What a plain scan expects of a run: the columns in file order, and how many were dropped on the
// way.
struct Atteso {
    std::vector<Colonna> colonne;
    long long eliminate = 0;
};

// Each entry is judged on its own, so a column repeated inside one system is kept or dropped as
// many times as it occurs. The four operators differ only in which side of the match they keep and
// in what they then take from the second system.
Atteso insiemiLineare(O op, const std::vector<Colonna>& s1, const std::vector<Colonna>& s2) {
    Atteso a;
    for (const Colonna& c : s1) {
        const bool t = inTabella(s2, c);
        // And keeps a column found in the second system; the other three keep one that is not
        // found there.
        if ((op == O::And) == t)
            a.colonne.push_back(c);
        else
            ++a.eliminate;
    }
    // The second system goes in whole, so a shared column ends up at its place there, and it
    // counts as dropped once, for its copy in the first system.
    if (op == O::Or) a.colonne.insert(a.colonne.end(), s2.begin(), s2.end());
    if (op == O::Xor)
        for (const Colonna& c : s2) {
            // Looked up in the first system, not in the result so far, so a column repeated only
            // within the second system stays repeated. A shared column has now been dropped on
            // both sides and counts twice.
            if (inTabella(s1, c))
                ++a.eliminate;
            else
                a.colonne.push_back(c);
        }
    return a;
}

// Walks the second system in file order and keeps a column only if nothing before it covers it.
// The comparison is strict: with a threshold of 4, five common numbers cover a column and four do
// not. Columns of the first system cover others but are not part of the result.
Atteso coperturaLineare(int soglia, const std::vector<Colonna>& s1,
                        const std::vector<Colonna>& s2) {
    Atteso a;
    std::vector<Colonna> t = s1;
    for (const Colonna& c : s2) {
        bool coperta = false;
        for (const Colonna& k : t)
            if (test::puntiPosizione(k, c) > soglia) {
                coperta = true;
                break;
            }
        if (coperta) {
            ++a.eliminate;
        } else {
            // A kept column covers the ones after it at once, so another order of the second
            // system can give another result.
            t.push_back(c);
            a.colonne.push_back(c);
        }
    }
    return a;
}

Atteso eliminaLineare(const std::vector<Colonna>& s1) {
    Atteso a;
    for (std::size_t t = 0; t < s1.size(); ++t) {
        bool prima = false;
        // Looks only at earlier places, which is what makes the first of several equal columns the
        // one that stays.
        for (std::size_t m = 0; m < t; ++m) prima = prima || s1[m] == s1[t];
        if (prima)
            ++a.eliminate;
        else
            a.colonne.push_back(s1[t]);
    }
    return a;
}

class Combina : public ::testing::Test {
protected:
    // With no interval between progress reports, even runs too short to reach the usual one go
    // through the reporting code.
    void SetUp() override { combine::gIntervalloAvanzamento = std::chrono::milliseconds(0); }
    // Both settings outlive a single test, so they are put back here; a test that stops at an
    // ASSERT after setting a fault would otherwise pass it on to the next one.
    void TearDown() override {
        combine::gIntervalloAvanzamento = std::chrono::milliseconds(100);
        setTestFault({});
    }
    const DataRoot& root() const { return d.root(); }
    // Every run writes to "terzo", so a test has to read the result before the next call replaces
    // it. The column limit is taken from the fixture at the time of the call, which lets a test
    // change it between two runs.
    EsitoCombina esegui(O op, const std::string& primo = "uno", const std::string& secondo = "due",
                        ParametriCombina p = {}, std::stop_token st = {}, unsigned thread = 0) {
        RichiestaCombina r;
        r.operatore = op;
        r.primo = primo;
        r.secondo = secondo;
        r.destinazione = "terzo";
        r.parametri = p;
        r.MaxColonne = max;
        r.thread = thread;
        // The generator belongs to the fixture, so it outlives the run, and later runs in a test
        // share the same one.
        r.caso = &caso;
        return combinaSistemi(root(), r, {}, st);
    }
    std::string cna(const std::string& n = "terzo") const {
        return test::readFile(root().resolve("klb\\" + n + ".cna"));
    }
    std::string qdf(const std::string& n = "terzo") const {
        return test::readFile(root().resolve("klb\\" + n + ".qdf"));
    }
    test::TempDataRoot d;
    std::int32_t max = 1000000;
    PortableRandom caso;
};

TEST_F(Combina, SetOperationsCountAndOrderAsTheLinearSearch) {
    const Colonna a = C(1, 2, 3, 4, 5, 6), b = C(7, 8, 9, 10, 11, 12),
                  c = C(13, 14, 15, 16, 17, 18), e = C(19, 20, 21, 22, 23, 24),
                  f = C(25, 26, 27, 28, 29, 30);
    // k = 2 shared (c, e); the permuted a is another column.
    salvato(root(), "uno", {a, b, c, e});
    salvato(root(), "due", {c, e, f, C(6, 5, 4, 3, 2, 1)});
    struct Caso {
        O op;
        std::vector<Colonna> colonne;
        long long eliminate;
    };
    // Or: 4 - 2 + 4 = 6 columns written and 2 dropped. Xor: 4 + 4 - 4 = 4 written and 4 dropped,
    // since c and e go from both sides.
    const Caso casi[] = {
        {O::Or, {a, b, c, e, f, C(6, 5, 4, 3, 2, 1)}, 2},  // n1 - k + n2
        {O::Xor, {a, b, f, C(6, 5, 4, 3, 2, 1)}, 4},       // n1 + n2 - 2k
        {O::And, {c, e}, 2},
        {O::Sottrazione, {a, b}, 2},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(nomeOperatore(k.op));
        const EsitoCombina r = esegui(k.op);
        ASSERT_EQ(r.stato, EsitoCombina::Stato::Fatto) << r.dettaglio;
        EXPECT_EQ(cna(), test::righe(k.colonne));
        EXPECT_EQ(r.scritte, static_cast<long long>(k.colonne.size()));
        EXPECT_EQ(r.eliminate, k.eliminate);
    }
    // A system with itself.
    auto r = esegui(O::And, "uno", "uno");
    // Both sources are the same file here: And keeps all of it, while Sottrazione leaves a result
    // of no bytes and counts all four columns as dropped.
    EXPECT_EQ(cna(), test::righe({a, b, c, e}));
    EXPECT_EQ(r.eliminate, 0);
    r = esegui(O::Sottrazione, "uno", "uno");
    EXPECT_EQ(cna(), "");
    EXPECT_EQ(r.eliminate, 4);
}

TEST_F(Combina, HashedSetOperationsAndEqualColumnsMatchTheLinearSearch) {
    // Few numbers: many repeated and shared columns in both systems.
    const auto s1 = casuali(3000, 9, 1), s2 = casuali(2000, 9, 2);
    salvato(root(), "uno", s1);
    salvato(root(), "due", s2);
    for (O op : {O::Or, O::Xor, O::And, O::Sottrazione}) {
        SCOPED_TRACE(nomeOperatore(op));
        const EsitoCombina r = esegui(op);
        const Atteso a = insiemiLineare(op, s1, s2);
        EXPECT_EQ(cna(), test::righe(a.colonne));
        EXPECT_EQ(r.eliminate, a.eliminate);
    }
    const EsitoCombina r = esegui(O::EliminaUguali);
    const Atteso a = eliminaLineare(s1);
    EXPECT_EQ(cna(), test::righe(a.colonne));
    EXPECT_EQ(r.eliminate, a.eliminate);
    // Each source column is either written or dropped, so the two counts add up to the size of the
    // first system.
    EXPECT_EQ(r.scritte + r.eliminate, 3000);
}

// Equality goes by position: b has the numbers of a with the first two swapped and is still
// another column. Of a a b a, the second and fourth entries go.
TEST_F(Combina, EqualColumnsKeepTheFirstOfEachAndOrderMatters) {
    const Colonna a = C(1, 2, 3, 4, 5, 6), b = C(2, 1, 3, 4, 5, 6);
    salvato(root(), "uno", {a, a, b, a});
    const EsitoCombina r = esegui(O::EliminaUguali);
    EXPECT_EQ(cna(), test::righe({a, b}));
    EXPECT_EQ(r.eliminate, 2);
}

TEST_F(Combina, CoverageIndexMatchesThePlainScan) {
    const auto s1 = casuali(300, 20, 3), s2 = casuali(3000, 20, 4);
    salvato(root(), "uno", s1);
    salvato(root(), "due", s2);
    for (int n = 1; n <= 4; ++n) {
        // Relies on the four coverage operators having consecutive values in the enum; placing
        // another one between them would make this loop run the wrong operators.
        const O op = static_cast<O>(static_cast<int>(O::Copertura1) + n - 1);
        SCOPED_TRACE(nomeOperatore(op));
        const EsitoCombina r = esegui(op);
        ASSERT_EQ(r.stato, EsitoCombina::Stato::Fatto) << r.dettaglio;
        // Coverage 1 has threshold 5, so only a column with all six points covers another;
        // coverage 4 has threshold 2, so three points are enough.
        const Atteso a = coperturaLineare(6 - n, s1, s2);
        EXPECT_EQ(cna(), test::righe(a.colonne));
        EXPECT_EQ(r.eliminate, a.eliminate);
        EXPECT_EQ(r.scritte, static_cast<long long>(a.colonne.size()));
    }
}

// The limit is inclusive and applies to the first system: 50 columns pass with a limit of 50 and
// are refused with 49. The notice names both numbers.
TEST_F(Combina, CoverageBoundsTheFirstSystemByTheStore) {
    const auto s1 = casuali(50, 90, 5);
    salvato(root(), "uno", s1);
    salvato(root(), "due", casuali(10, 90, 6));
    max = 50;
    EXPECT_EQ(esegui(O::Copertura2).stato, EsitoCombina::Stato::Fatto);
    max = 49;
    const EsitoCombina r = esegui(O::Copertura2);
    EXPECT_EQ(r.stato, EsitoCombina::Stato::Avviso);
    EXPECT_EQ(r.avviso.titolo, "Colonne N° =  50");
    EXPECT_EQ(r.avviso.righe[2], "non deve superare le 49");
}

TEST_F(Combina, ShortOrEmptySourcesLeaveTheOldResultAsItWas) {
    // An earlier result has to be there first, since the test is about these bytes surviving each
    // run that does not finish.
    salvato(root(), "terzo", {C(1, 2, 3, 4, 5, 6)});
    const std::string vecchioCna = cna(), vecchioQdf = qdf();
    salvato(root(), "uno", casuali(10, 90, 7));
    salvato(root(), "due", casuali(5, 90, 8), 6);  // header says 6
    for (O op : {O::Or, O::And, O::Xor, O::Sottrazione, O::Somma}) {
        const EsitoCombina r = esegui(op);
        EXPECT_EQ(r.stato, EsitoCombina::Stato::Avviso);
        EXPECT_EQ(r.avviso.titolo, "Sistema non....?");
    }
    // A second system with no files at all is refused too.
    EXPECT_EQ(esegui(O::Sottrazione, "uno", "manca").stato, EsitoCombina::Stato::Avviso);
    // Files that exist but are empty get a notice of their own, different from the one for a
    // system whose line count is wrong.
    test::writeFile(root().resolve("klb\\vuoto.qdf"), "");
    test::writeFile(root().resolve("klb\\vuoto.cna"), "");
    const EsitoCombina v = esegui(O::Or, "uno", "vuoto");
    EXPECT_EQ(v.avviso.titolo, "Un sistema non è stato elaborato:");
    EXPECT_EQ(v.avviso.righe[1], "Uno dei due sistemi non contiene");
    EXPECT_EQ(cna(), vecchioCna);
    EXPECT_EQ(qdf(), vecchioQdf);
    // A full disk while the pair is written.
    salvato(root(), "due", casuali(5, 90, 8));
    // A first system shorter than its header is refused, as the merge refuses it.
    salvato(root(), "uno", casuali(10, 90, 7), 12);
    for (O op : {O::Sottrazione, O::Or}) {
        const EsitoCombina corto = esegui(op, "uno", "due", {}, {});
        EXPECT_EQ(corto.stato, EsitoCombina::Stato::Avviso);
        // The detail names the file, the 10 columns it has and the 12 its header asks for, so the
        // user can tell which source to repair.
        EXPECT_NE(corto.dettaglio.find("uno.cna: ha 10 colonne, ne servono 12"), std::string::npos)
            << corto.dettaglio;
        // The notice keeps its words and adds what is wrong.
        EXPECT_EQ(conDettaglio(corto.avviso, corto.dettaglio).righe[3], corto.dettaglio);
        EXPECT_EQ(conDettaglio(corto.avviso, corto.dettaglio).righe[2], "inesistente o manomesso.");
    }
    EXPECT_EQ(cna(), vecchioCna);
    // The header count is right again, so the next run gets past the source checks and reaches the
    // writing, where the simulated fault is waiting.
    salvato(root(), "uno", casuali(10, 90, 7));
    // Writes the same single column as at the start, so the saved copies of both files remain the
    // right thing to compare with.
    salvato(root(), "terzo", {C(1, 2, 3, 4, 5, 6)});
    setTestFault({TestFault::Tipo::DiscoPieno, "terzo.cna"});
    EXPECT_EQ(esegui(O::Or).stato, EsitoCombina::Stato::Avviso);
    setTestFault({});
    EXPECT_EQ(cna(), vecchioCna);
    // The fault names only the .cna file, yet the definition must be unchanged as well: a new one
    // beside old columns would describe a system that does not exist.
    EXPECT_EQ(qdf(), vecchioQdf);
    // A stop request.
    std::stop_source stop;
    // Requested before the run starts, so the outcome does not depend on timing. A stopped run
    // reports its own state, not a notice.
    stop.request_stop();
    salvato(root(), "uno", casuali(2000, 90, 9));
    EXPECT_EQ(esegui(O::Or, "uno", "due", {}, stop.get_token()).stato,
              EsitoCombina::Stato::Annullato);
    EXPECT_EQ(cna(), vecchioCna);
    EXPECT_EQ(qdf(), vecchioQdf);
}

TEST_F(Combina, AColumnOutsideOneToNinetyNeverReachesAResult) {
    salvato(root(), "terzo", {C(1, 2, 3, 4, 5, 6)});
    const std::string vecchioCna = cna();
    salvato(root(), "due", casuali(5, 90, 8));
    // One line has 99 in fourth place, the other 0 in first place: one value beyond each end of
    // the range 1 to 90.
    for (const char* riga : {" 1  2  3 99  5  6", " 0  2  3  4  5  6"}) {
        salvato(root(), "uno", casuali(3, 90, 7));
        // Two good lines and the bad one make three, as many as the header counts, so the refusal
        // can come only from the number out of range and not from a short file.
        test::writeFile(root().resolve("klb\\uno.cna"),
                        test::righe(casuali(2, 90, 7)) + riga + "\r\n");
        for (O op : {O::Or, O::And, O::Xor, O::Sottrazione, O::Somma, O::Mescola}) {
            const EsitoCombina r = esegui(op);
            EXPECT_EQ(r.stato, EsitoCombina::Stato::Avviso) << riga << " op " << int(op);
            EXPECT_NE(r.dettaglio.find("uno.cna"), std::string::npos) << r.dettaglio;
        }
        EXPECT_EQ(cna(), vecchioCna);
    }
}

TEST_F(Combina, StartChecks) {
    struct Caso {
        O op;
        std::string primo, secondo, dest, titolo;
    };
    // Names are compared without regard to case, so "Uno" and "DUE" clash with the sources.
    // Mescola accepts an empty second name, and Spezza a destination equal to the second, because
    // neither operator reads that system.
    const Caso casi[] = {
        {O::Or, "uno", "", "terzo", "Unisci sistemi:"},
        {O::Mescola, "uno", "", "terzo", ""},
        {O::Or, "uno", "due", "", ""},
        {O::Or, "uno", "due", "ARCHIVIO", "Avviso:"},
        {O::Or, "uno", "due", "Uno", "Unisci sistemi:"},
        {O::Or, "uno", "due", "DUE", "Unisci sistemi:"},
        {O::Spezza, "uno", "due", "due", ""},  // the second system is not read
        {O::Or, "uno", "due", "../x", "Avviso:"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.dest);
        const auto a = controllaAvvioCombina(k.op, k.primo, k.secondo, k.dest);
        // Chosen by operator and not by an empty title: the row without a destination expects a
        // notice whose title is empty, while these two expect no notice at all.
        if (k.op == O::Mescola || k.op == O::Spezza) {
            EXPECT_FALSE(a.has_value());
        } else {
            ASSERT_TRUE(a.has_value());
            EXPECT_EQ(a->titolo, k.titolo);
        }
    }
}

TEST_F(Combina, TransformsShuffleJoinAndCut) {
    const auto s1 = casuali(500, 90, 10);
    salvato(root(), "uno", s1, 520);  // 20 lines short
    salvato(root(), "due", casuali(3, 90, 11));
    // Every transform needs every line the header counts.
    for (O op : {O::Mescola, O::Spezza, O::Somma})
        EXPECT_EQ(esegui(op).stato, EsitoCombina::Stato::Avviso);
    salvato(root(), "uno", s1);
    // "Mescola": every line read once, counted as written.
    EsitoCombina r = esegui(O::Mescola);
    ASSERT_EQ(r.stato, EsitoCombina::Stato::Fatto);
    auto righe = splitLines(cna());
    auto attese = splitLines(test::righe(s1));
    EXPECT_EQ(r.scritte, 500);
    // Shows that the order did change; the sorted comparison below then shows that no line was
    // lost, repeated or altered.
    EXPECT_NE(righe, attese);
    std::sort(righe.begin(), righe.end());
    std::sort(attese.begin(), attese.end());
    EXPECT_EQ(righe, attese);
    r = esegui(O::Somma);
    // A plain join: 500 + 3 lines, with nothing dropped.
    EXPECT_EQ(r.scritte, 503);
    struct Taglio {
        long long da, a;
        std::size_t primo, n;
    };
    // Cuts count from 1 and include both ends. 5 to 3 is reversed and gives nothing, 498 to 900
    // stops at the last line and gives three, and 0 to 2 starts at the first line and gives two.
    for (const Taglio& t : {Taglio{5, 3, 0, 0}, Taglio{498, 900, 497, 3}, Taglio{0, 2, 0, 2}}) {
        ParametriCombina p;
        p.da = t.da;
        p.a = t.a;
        r = esegui(O::Spezza, "uno", "", p);
        ASSERT_EQ(r.stato, EsitoCombina::Stato::Fatto);
        EXPECT_EQ(cna(), test::righe({s1.begin() + static_cast<long>(t.primo),
                                      s1.begin() + static_cast<long>(t.primo + t.n)}));
    }
}

TEST_F(Combina, SubstitutionOfSigns) {
    salvato(root(), "uno",
            {C(1, 2, 5, 7, 9, 11), C(5, 50, 1, 2, 3, 4), C(9, 8, 7, 6, 4, 3), C(1, 2, 5, 7, 9, 11)},
            -1, [] {
                // One state for each number, stored at the number minus one.
                std::vector<int> s(90, 0);
                s[4] = 1;  // 5 in play
                s[6] = 2;  // 7 fixed
                s[59] = 1;
                return s;
            }());
    ParametriCombina p;
    p.daSostituire[0] = "5";
    p.sostituto[0] = "50";
    p.daSostituzione = 1;
    p.aSostituzione = 3;  // the 4th column is outside the range
    EsitoCombina r = esegui(O::Sostituzione, "uno", "", p);
    ASSERT_EQ(r.stato, EsitoCombina::Stato::Fatto);
    // The first column swaps 5 for 50 and is sorted again. The second already holds 50, so it
    // keeps its 5, is only sorted and counts as not changed. The third has no 5: it is sorted but
    // not counted. The fourth, past the range, is copied as it stands.
    EXPECT_EQ(cna(), test::righe({C(1, 2, 7, 9, 11, 50), C(1, 2, 3, 4, 5, 50), C(3, 4, 6, 7, 8, 9),
                                  C(1, 2, 5, 7, 9, 11)}));
    EXPECT_EQ(r.nonModificate, 1);
    EXPECT_EQ(r.avviso.titolo, "Avviso:");
    EXPECT_EQ(r.avviso.righe[1], "il numero in = [ 1]  Colonne");
    // The forecast: 50 in play, 5 and the fixed 7 not.
    const auto stati = combine::statiPrevisione(root(), "terzo");
    ASSERT_TRUE(stati && stati->size() == 90);
    EXPECT_EQ((*stati)[49], 1);
    EXPECT_EQ((*stati)[4], 0);
    EXPECT_EQ((*stati)[6], 0);
    EXPECT_EQ((*stati)[59], 1);
    // A column holding a number twice is no column: refused, naming its line.
    salvato(root(), "doppio", {C(5, 6, 7, 8, 9, 10), C(5, 5, 6, 7, 8, 50)});
    ParametriCombina d = p;
    d.aSostituzione = 2;
    r = esegui(O::Sostituzione, "doppio", "", d);
    EXPECT_EQ(r.stato, EsitoCombina::Stato::Avviso);
    EXPECT_NE(r.dettaglio.find("doppio.cna: riga 2 non valida"), std::string::npos) << r.dettaglio;
    // A replacement number of another row vetoes the column too.
    p.daSostituire[1] = "60";
    p.sostituto[1] = "9";
    r = esegui(O::Sostituzione, "uno", "", p);
    // The first column now fails as well: it has the 5 to replace, but also the 9 that the new row
    // would bring in. The third has that 9 too, yet none of the numbers to replace, so it is still
    // not counted.
    EXPECT_EQ(r.nonModificate, 2);
    // An incomplete row, and a row that is no number.
    p.sostituto[1] = "";
    r = esegui(O::Sostituzione, "uno", "", p);
    EXPECT_EQ(r.avviso.titolo, "Segno Mancante o Uguale");
    // The other half of the row is still empty, but the notice changes: text that is no number is
    // reported ahead of a sign left out.
    p.daSostituire[1] = ":";
    r = esegui(O::Sostituzione, "uno", "", p);
    EXPECT_EQ(r.avviso.titolo, "Sistema non....?");
}

// The comparison by points as written: every selected column in turn.
Atteso confrontoLineare(const ParametriCombina& p, const std::vector<Colonna>& s1,
                        const std::vector<Colonna>& sel) {
    Atteso a;
    for (const Colonna& c : s1) {
        long long conta[7] = {};
        for (const Colonna& s : sel) {
            const int punti = test::puntiPosizione(s, c);
            // A selected column equal to the one under test has six points and falls in none of
            // the six rows, so it affects no count.
            if (punti < 6) ++conta[punti];
        }
        bool ok = true;
        // All six rows must hold, both bounds included; a row left at 0 and 0 demands that no
        // comparison ends with that many points.
        for (int i = 0; i < 6; ++i) ok = ok && p.puntiDa[i] <= conta[i] && conta[i] <= p.puntiA[i];
        if (ok)
            a.colonne.push_back(c);
        else
            ++a.eliminate;
    }
    return a;
}

TEST_F(Combina, ComparisonByPointsMatchesThePlainScanOnEveryThreadCount) {
    const auto s1 = casuali(3000, 20, 12);
    const auto s2 = casuali(60, 20, 13);
    salvato(root(), "uno", s1);
    salvato(root(), "due", s2);
    ParametriCombina p;
    p.da = 3;
    p.a = 40;
    // Columns 3 to 40 counted from 1, both included: 38 columns, hence the 38 used below as a
    // bound that cannot fail.
    const std::vector<Colonna> sel(s2.begin() + 2, s2.begin() + 40);
    p.puntiA = {38, 38, 30, 10, 2, 1};
    p.puntiDa = {0, 2, 0, 1, 0, 0};
    const Atteso a = confrontoLineare(p, s1, sel);
    // Both sides need a fair share; if everything passed or everything failed, a comparison that
    // ignored some of the bounds could still match.
    ASSERT_GT(a.colonne.size(), 10u);
    ASSERT_GT(a.eliminate, 10);
    for (unsigned t : {1u, 3u}) {
        const EsitoCombina r = esegui(O::ConfrontaColonne, "uno", "due", p, {}, t);
        ASSERT_EQ(r.stato, EsitoCombina::Stato::Fatto);
        EXPECT_EQ(cna(), test::righe(a.colonne));
        EXPECT_EQ(r.eliminate, a.eliminate);
    }
    // The store's bound on the second system.
    max = 59;
    EXPECT_EQ(esegui(O::ConfrontaColonne, "uno", "due", p).avviso.righe[1],
              "Il secondo sistema nel confronta colonne");
}

// Enough selected columns that the first system is compared in several
// blocks (the last one short): the result keeps file order on every thread
// count.
TEST_F(Combina, ComparisonByPointsOverSeveralBlocks) {
    const auto s1 = casuali(2100, 30, 21);
    const auto s2 = casuali(33000, 30, 22);
    salvato(root(), "uno", s1);
    salvato(root(), "due", s2);
    ParametriCombina p;
    p.da = 1;
    p.a = 33000;
    p.puntiA = {33000, 33000, 33000, 33000, 33000, 33000};
    // The three-point count's median as the bound: about half pass.
    std::vector<long long> tre;
    // One column in seven is enough to estimate the median: 300 samples instead of 2100, each
    // scanned against 33000 columns.
    for (std::size_t i = 0; i < s1.size(); i += 7) {
        long long n = 0;
        for (const Colonna& s : s2) n += test::puntiPosizione(s, s1[i]) == 3;
        tre.push_back(n);
    }
    // Only the middle element has to be in its sorted place, so a full sort is not needed.
    std::nth_element(tre.begin(), tre.begin() + static_cast<std::ptrdiff_t>(tre.size() / 2),
                     tre.end());
    p.puntiA[3] = tre[tre.size() / 2];
    const Atteso a = confrontoLineare(p, s1, s2);
    ASSERT_GT(a.colonne.size(), 500u);
    ASSERT_GT(a.eliminate, 500);
    for (unsigned t : {1u, 4u}) {
        const EsitoCombina r = esegui(O::ConfrontaColonne, "uno", "due", p, {}, t);
        ASSERT_EQ(r.stato, EsitoCombina::Stato::Fatto);
        EXPECT_EQ(cna(), test::righe(a.colonne));
        EXPECT_EQ(r.eliminate, a.eliminate);
        EXPECT_EQ(r.scritte, static_cast<long long>(a.colonne.size()));
    }
}

TEST_F(Combina, ComparisonByPointsRowsRangesAndConsecutiveness) {
    const Colonna primaDue = C(1, 2, 3, 20, 30, 40);
    const Colonna tre = C(1, 2, 3, 50, 60, 70), due = C(1, 2, 50, 60, 70, 80),
                  dueSeparati = C(1, 3, 50, 60, 70, 80), uguale = primaDue;
    salvato(root(), "uno", {tre, due, dueSeparati, uguale});
    salvato(root(), "due", {primaDue, C(80, 81, 82, 83, 84, 85)});
    ParametriCombina p;
    // Selects only the first column of the second system. The settings carry over from step to
    // step below, each step changing a few of them.
    p.da = 1;
    p.a = 1;
    p.puntiDa[3] = 1;
    p.puntiA[3] = 1;
    EXPECT_EQ(esegui(O::ConfrontaColonne, "uno", "due", p).stato, EsitoCombina::Stato::Fatto);
    EXPECT_EQ(cna(), test::righe({tre}));
    // A six-point comparison is never counted: only all-zero rows accept it.
    p.puntiDa[3] = p.puntiA[3] = 0;
    esegui(O::ConfrontaColonne, "uno", "due", p);
    // Each of the other three columns has one comparison with two or three points, which breaks a
    // row that allows none.
    EXPECT_EQ(cna(), test::righe({uguale}));
    // "02" on row 2: two common numbers count only when next to each other.
    p.puntiDa[2] = p.puntiA[2] = 1;
    p.consecutivita[2] = "02";
    esegui(O::ConfrontaColonne, "uno", "due", p);
    EXPECT_EQ(cna(), test::righe({due}));
    // The text lists the run lengths that count. Adding 1 lets in the column with 1 and 3, whose
    // common numbers are parted by the 2 in the selected column.
    p.consecutivita[2] = "012";
    esegui(O::ConfrontaColonne, "uno", "due", p);
    EXPECT_EQ(cna(), test::righe({due, dueSeparati}));
    // A range past the last column selects nothing: every count is 0.
    p.da = 5;
    p.a = 9;
    esegui(O::ConfrontaColonne, "uno", "due", p);
    // Row 2 still asks for at least one comparison, which an empty selection cannot give. With
    // that minimum at 0, all four columns pass.
    EXPECT_EQ(cna(), "");
    p.puntiDa[2] = 0;
    esegui(O::ConfrontaColonne, "uno", "due", p);
    EXPECT_EQ(cna(), test::righe({tre, due, dueSeparati, uguale}));
    // A column has six numbers, so no run can be 7 long; the setting is refused before any
    // comparison.
    p.consecutivita[4] = "017";
    EXPECT_EQ(esegui(O::ConfrontaColonne, "uno", "due", p).avviso.titolo, "Sistema non....?");
}

TEST_F(Combina, RunLengthWalk) {
    struct Caso {
        Colonna s, c;
        int punti, run;
    };
    // Being neighbours in the first column is not enough: 2 and 4 are side by side there, but 3
    // parts them in the second, so the run is 1. The run is 0 only when there are no points.
    const Caso casi[] = {
        {C(2, 3, 10, 20, 30, 40), C(1, 2, 3, 4, 5, 6), 2, 2},
        {C(2, 4, 10, 20, 30, 40), C(1, 2, 3, 4, 5, 6), 2, 1},
        {C(1, 2, 3, 4, 5, 6), C(1, 2, 3, 4, 5, 6), 6, 6},
        {C(7, 8, 9, 10, 11, 12), C(1, 2, 3, 4, 5, 6), 0, 0},
    };
    for (const Caso& k : casi) {
        const auto [punti, run] = combine::puntiEConsecutivi(k.s, k.c);
        EXPECT_EQ(punti, k.punti);
        EXPECT_EQ(run, k.run);
    }
}

TEST_F(Combina, ResultDefinitionBytesAndForecast) {
    std::vector<int> f1(90, 0), f2(90, 0);
    f1[0] = 1;  // 1 in play, 2 fixed
    f1[1] = 2;
    f2[0] = 2;  // 1 fixed, 3 in play
    f2[2] = 1;
    const auto s = casuali(5, 90, 14);
    salvato(root(), "uno", s, -1, f1);
    salvato(root(), "due", s, -1, f2);
    ASSERT_EQ(esegui(O::And).stato, EsitoCombina::Stato::Fatto);
    const auto righe = splitLines(qdf());
    ASSERT_EQ(righe.size(), 3u);
    // Ten values of three characters, a gap of twelve spaces, then ten more values. The gap is
    // part of the layout, since it puts the eleventh value at character 43.
    EXPECT_EQ(righe[0], " 0  0  0  0  0  5  0  5  5  0 " + std::string(12, ' ') +
                            " 0  0  0  0  0  0  0  0  0  0 ");
    EXPECT_EQ(righe[0].substr(42, 2), " 0");  // the 11th value at character 43
    EXPECT_EQ(righe[1].size(), 270u);
    // Each number takes the stronger of its two states: 1 is in play in one system and fixed in
    // the other, so it becomes fixed; 2 and 3 keep the state of the only system that has them.
    EXPECT_EQ(righe[1].substr(0, 9), " 2  2  1 ");
    EXPECT_EQ(righe[2], "Sistema Colonnare");
    EXPECT_EQ(qdf().substr(qdf().size() - 2), "\r\n");
    // "Sottrazione" copies the first forecast line as it is.
    ASSERT_EQ(esegui(O::Sottrazione).stato, EsitoCombina::Stato::Fatto);
    // Only the forecast line can be compared with the source: the first line holds counts, and
    // here they are zero because a system minus an equal one leaves no columns.
    EXPECT_EQ(splitLines(qdf())[1], splitLines(test::definizione(5, f1))[1]);
    EXPECT_EQ(splitLines(qdf())[0].substr(0, 30), std::string(" 0  0  0  0  0  0  0  0  0  0 "));
}

TEST_F(Combina, ResultOpensAsASavedSystemWithoutTouchingTheCurrentOne) {
    const auto s = casuali(40, 90, 15);
    salvato(root(), "uno", s);
    salvato(root(), "due", casuali(10, 90, 16));
    ASSERT_EQ(esegui(O::Or).stato, EsitoCombina::Stato::Fatto);
    // The bench has a data folder of its own, apart from the one the combination wrote to.
    test::Banco b;
    // The result, copied into the bench's folder, opens like any system.
    test::writeFile(b.file("klb\\terzo.qdf"), qdf());
    test::writeFile(b.file("klb\\terzo.cna"), cna());
    EsitoSistema e = apriSistema(*b.s, "terzo");
    ASSERT_TRUE(e.ok) << e.errore;
    // 40 + 10: the two draws share no column, as Or would have dropped one for each shared one.
    EXPECT_EQ(b.s->sistema.ColonneCaricate, 50);
    EXPECT_EQ(b.s->sistema.TipoSistema, "Sistema Colonnare");
}

TEST_F(Combina, CountOfSigns) {
    salvato(root(), "uno", {C(1, 2, 3, 4, 5, 6), C(1, 2, 3, 4, 5, 90)}, 250);
    EXPECT_FALSE(contaSegni(root(), "uno"));  // fewer lines than its header counts
    salvato(root(), "uno", {C(1, 2, 3, 4, 5, 6), C(1, 2, 3, 4, 5, 90)});
    // Counts are indexed by the number itself, so slot 90 exists: 1 is in both columns, while 6
    // and 90 are in one each.
    const auto c = contaSegni(root(), "uno");
    ASSERT_TRUE(c);
    EXPECT_EQ((*c)[1], 2);
    EXPECT_EQ((*c)[6], 1);
    EXPECT_EQ((*c)[90], 1);
    // The line count is right here, so it is the 91 that leaves the call without a result; a
    // system with no files ends the same way.
    salvato(root(), "rotto", {C(1, 2, 3, 4, 5, 91)});
    EXPECT_FALSE(contaSegni(root(), "rotto"));
    EXPECT_FALSE(contaSegni(root(), "nessuno"));
}

TEST_F(Combina, ListsOnlySystemsWithColumns) {
    salvato(root(), "prova", casuali(1234, 90, 17));
    // Saved with a count of 0, so it exists on disk but has to stay out of the list.
    salvato(root(), "senza", {}, 0);
    const auto l = sistemiConColonne(root());
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(testoVoceSistema(l[0]), "prova   N° Colonne= 1234");
}

}  // namespace
}  // namespace klb
