#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "core/archive/archive_file.h"
#include "core/archive/backup.h"
#include "core/archive/download_merge.h"
#include "core/base/portable_random.h"
#include "core/base/textfile.h"
#include "core/base/version_check.h"
#include "core/testutil.h"

using namespace klb;

namespace {
// A draw line in the archive layout for day `d` of January 2026.
std::string riga(int d, int base = 1) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%02d-%02d-%02d-%02d-%02d-%02d%02d%02d-01-2026%02d", base,
                  base + 10, base + 20, base + 30, base + 40, base + 50, 88, d, 7);
    return buf;
}
// Day `d`'s draw on numbers from `d`, and a run of them.
std::string D(int d) { return riga(d, d); }
std::vector<std::string> Ds(std::initializer_list<int> giorni) {
    std::vector<std::string> r;
    for (int d : giorni) r.push_back(D(d));
    return r;
}
std::string coda(std::initializer_list<std::string> lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\r\n";
    return s;
}
// A merge as a table row expects it: `atteso` empty for nothing new.
void controllaUnione(const EsitoUnione& r, const std::vector<std::string>& atteso,
                     std::size_t nuove, const char* nome) {
    EXPECT_EQ(r.stato,
              atteso.empty() ? EsitoUnione::Stato::NessunaNovita : EsitoUnione::Stato::Unito)
        << nome << ": " << r.motivo;
    EXPECT_EQ(r.righe, atteso) << nome;
    EXPECT_EQ(r.nuoveEstrazioni, nuove) << nome;
}
}  // namespace

namespace {
using Tolte = std::vector<std::pair<std::size_t, bool>>;  // line, changed
Tolte tolte(const EsitoUnione& r) {
    Tolte t;
    for (const RigaLocaleTolta& x : r.tolte) t.emplace_back(x.riga, x.cambiata);
    return t;
}
// What the merge names is what the archive lost: the local draws that do
// not stand in the result byte for byte, each once; the result holds as
// many draws as the local archive, plus the new ones, less those removed.
void controllaTolte(const std::vector<std::string>& locale, const EsitoUnione& r,
                    const char* nome) {
    if (r.stato != EsitoUnione::Stato::Unito) {
        EXPECT_TRUE(r.tolte.empty()) << nome;  // the archive stays as it is
        return;
    }
    std::vector<std::string> perse, risultato;
    for (const auto& l : locale)
        if (!trim(l).empty()) perse.push_back(l);
    for (const auto& l : r.righe)
        if (!trim(l).empty()) risultato.push_back(l);
    std::vector<std::string> nominate;
    for (const RigaLocaleTolta& t : r.tolte) {
        EXPECT_EQ(locale.at(t.riga - 1), t.testo) << nome;
        nominate.push_back(t.testo);
    }
    EXPECT_EQ(risultato.size() + r.rimosse(), perse.size() + r.nuoveEstrazioni) << nome;
    std::sort(perse.begin(), perse.end());
    std::sort(risultato.begin(), risultato.end());
    std::vector<std::string> mancano;
    std::set_difference(perse.begin(), perse.end(), risultato.begin(), risultato.end(),
                        std::back_inserter(mancano));
    std::sort(nominate.begin(), nominate.end());
    EXPECT_EQ(nominate, mancano) << nome;
}
}  // namespace

TEST(DownloadMerge, CleanTailAppendsOnlyNewDraws) {
    std::vector<std::string> local = {riga(1), riga(2, 2), riga(3, 3)};
    EsitoUnione r = unisciCoda(local, coda({riga(2, 2), riga(3, 3), riga(4, 4), riga(5, 5)}));
    ASSERT_EQ(r.stato, EsitoUnione::Stato::Unito) << r.motivo;
    EXPECT_EQ(r.nuoveEstrazioni, 2u);
    ASSERT_EQ(r.righe.size(), 5u);
    EXPECT_EQ(r.righe[0], riga(1));  // local lines are kept, whatever the publisher's start
    EXPECT_EQ(r.righe[4], riga(5, 5));

    // An empty line of the archive is an empty draw: the merge keeps it.
    local.insert(local.begin() + 1, "");
    r = unisciCoda(local, coda({riga(3, 3), riga(4, 4)}));
    ASSERT_EQ(r.stato, EsitoUnione::Stato::Unito) << r.motivo;
    EXPECT_EQ(r.righe, (std::vector<std::string>{riga(1), "", riga(2, 2), riga(3, 3), riga(4, 4)}));
}

// Blank lines at the end are not the last draw, but they stay; a last draw
// without its numbers leaves nothing to continue from.
TEST(DownloadMerge, TheLocalArchiveEndsAtItsLastDraw) {
    const auto a = archivioPerCoda({riga(1), riga(2, 2), "", "   "});
    EXPECT_TRUE(a.pronta);
    EXPECT_EQ(a.righe, (std::vector<std::string>{riga(1), riga(2, 2), "", "   "}));
    EXPECT_FALSE(archivioPerCoda({}).pronta);
    EXPECT_FALSE(archivioPerCoda({"", ""}).pronta);
    EXPECT_FALSE(archivioPerCoda({riga(1), "                   07-01-2026"}).pronta);
}

// The lines after the local last draw are the publisher's: a local empty
// line there gives way to what the publisher has, an empty draw both sides
// hold is written once, and the empty draws before the published file stay.
TEST(DownloadMerge, AfterTheLastDrawTheLinesAreThePublishers) {
    using Righe = std::vector<std::string>;
    Righe dieci;
    for (int d = 1; d <= 10; ++d) dieci.push_back(D(d));
    const auto con = [](Righe r, std::initializer_list<std::string> piu) {
        r.insert(r.end(), piu);
        return r;
    };
    struct Case {
        const char* nome;
        Righe local;
        std::string tail;
        Righe atteso;  // empty: nothing new
        std::size_t nuove;
    } cases[] = {
        {"empty draw on both sides", con(dieci, {""}), coda({D(10), "", D(11), D(12)}),
         con(dieci, {"", D(11), D(12)}), 2},
        {"local empty lines the publisher has not", con(dieci, {"", "   "}), coda({D(10), D(11)}),
         con(dieci, {D(11)}), 1},
        {"published empty draw the local has not", dieci, coda({D(10), "", D(11)}),
         con(dieci, {"", D(11)}), 1},
        {"published tail ending with an empty line", dieci, coda({D(9), D(10), D(11), ""}),
         con(dieci, {D(11), ""}), 1},
        {"empty draws inside the local archive",
         {D(1), "", D(2), "", D(3)},
         coda({D(2), D(3), "", D(4)}),
         {D(1), "", D(2), D(3), "", D(4)},
         1},
        {"only an empty line after the last draw", dieci, coda({D(10), ""}), {}, 0},
        {"only empty lines on both sides", con(dieci, {""}), coda({D(10), "", ""}), {}, 0},
    };
    for (const auto& c : cases) {
        const auto a = archivioPerCoda(c.local);
        ASSERT_TRUE(a.pronta) << c.nome;
        controllaUnione(unisciCoda(a.righe, c.tail), c.atteso, c.nuove, c.nome);
    }
}

namespace {
// Draw `i` of a publisher's archive: on odd days of January, so that a draw
// the publisher has not can fall between two of them.
std::string P(int i) { return riga(2 * i - 1, i); }
// The same draw with its last number wrong.
std::string W(int i) {
    std::string l = P(i);
    l[16] = l[16] == '9' ? '8' : static_cast<char>(l[16] + 1);
    return l;
}
// A draw the day after draw `i`, which the publisher has not.
std::string E(int i) { return riga(2 * i, i + 1); }
std::vector<std::string> serie(int da, int a) {
    std::vector<std::string> r;
    for (int i = da; i <= a; ++i) r.push_back(P(i));
    return r;
}
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
std::string testo(const std::vector<std::string>& righe) {
    std::string s;
    for (const auto& l : righe) s += l + "\r\n";
    return s;
}
}  // namespace

// Wherever the local archive and the published file overlap, the
// publisher's lines hold; the local draws older than the file stay; no draw
// is written twice; the new draws are those the local archive lacked.
TEST(DownloadMerge, WhereTheyOverlapThePublishersLinesHold) {
    using Righe = std::vector<std::string>;
    const std::string bom = "\xEF\xBB\xBF";
    struct Case {
        const char* nome;
        Righe local;
        std::string tail;
        Righe atteso;
        std::size_t nuove;
    } cases[] = {
        {"a draw the publisher corrected", serie(1, 6) + Righe{W(7)} + serie(8, 10),
         testo(serie(4, 12)), serie(1, 12), 2},
        {"the local last draw corrected", serie(1, 9) + Righe{W(10)}, testo(serie(4, 12)),
         serie(1, 12), 2},
        {"the published file's first draw corrected", serie(1, 3) + Righe{W(4)} + serie(5, 10),
         testo(serie(4, 12)), serie(1, 12), 2},
        {"a line the publisher has not", serie(1, 6) + Righe{E(6)} + serie(7, 10),
         testo(serie(4, 12)), serie(1, 12), 2},
        {"a file that begins with a UTF-8 mark", serie(1, 6) + Righe{W(7)} + serie(8, 10),
         bom + testo(serie(4, 12)), serie(1, 12), 2},
        {"the local archive is the file's first lines", serie(1, 10), testo(serie(1, 12)),
         serie(1, 12), 2},
        // The draws filled in count as new ones.
        {"the file reaches back before the local archive", serie(5, 10), testo(serie(3, 12)),
         serie(3, 12), 4},
        {"... and the local archive begins with empty lines", Righe{"", ""} + serie(5, 10),
         testo(serie(3, 12)), serie(3, 12), 4},
        {"the file's empty draw before its first draw replaces the local one",
         serie(1, 5) + Righe{""} + serie(6, 10), testo(Righe{""} + serie(6, 12)),
         serie(1, 5) + Righe{""} + serie(6, 12), 2},
        {"... and never a local draw", serie(1, 10), testo(Righe{"", ""} + serie(6, 12)),
         serie(1, 5) + Righe{"", ""} + serie(6, 12), 2},
        {"local empty lines beyond the file's stay", serie(1, 5) + Righe{"", ""} + serie(6, 10),
         testo(Righe{""} + serie(6, 12)), serie(1, 5) + Righe{"", ""} + serie(6, 12), 2},
        {"the local archive lacks the file's first draw",
         serie(1, 3) + serie(5, 7) + Righe{W(8)} + serie(9, 10), testo(serie(4, 12)), serie(1, 12),
         3},
        {"a draw missing inside the overlap", serie(1, 5) + serie(7, 10), testo(serie(4, 12)),
         serie(1, 12), 3},
        {"... and no draw after the local last one", serie(1, 5) + serie(7, 10),
         testo(serie(4, 10)), serie(1, 10), 1},
    };
    for (const auto& c : cases) {
        const EsitoUnione r = unisciCoda(archivioPerCoda(c.local).righe, c.tail);
        ASSERT_EQ(r.stato, EsitoUnione::Stato::Unito) << c.nome << ": " << r.motivo;
        EXPECT_EQ(r.righe, c.atteso) << c.nome;
        EXPECT_EQ(r.nuoveEstrazioni, c.nuove) << c.nome;
    }
    // The local last draw must still be in the file, by its date.
    const EsitoUnione r = unisciCoda(serie(1, 10) + Righe{E(10)}, testo(serie(4, 12)));
    EXPECT_EQ(r.stato, EsitoUnione::Stato::NonUnito);
    EXPECT_NE(r.motivo.find("non si trova"), std::string::npos) << r.motivo;
    // A correction alone is no news.
    EXPECT_EQ(unisciCoda(serie(1, 6) + Righe{W(7)} + serie(8, 10), testo(serie(4, 10))).stato,
              EsitoUnione::Stato::NessunaNovita);
}

// Local dates out of order before the published part (a restored backup, an
// archive edited by hand): every local draw the publisher does not give back
// stays where it stood, a local draw the file holds gives way to it, and the
// stretch the file covers, back from the local last draw, is the file's.
TEST(DownloadMerge, OutOfOrderLocalDatesLoseNoDraw) {
    using Righe = std::vector<std::string>;
    // Twenty draws whose line 8 was typed with the date of line 16, the
    // published file's first draw.
    Righe venti = Ds({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    venti[7] = riga(16, 30);
    struct Case {
        const char* nome;
        Righe local;
        Righe pubblicato;
        Righe atteso;  // empty: nothing new
        std::size_t nuove;
    } cases[] = {
        {"an old line dated as the file's first draw", venti, Ds({16, 17, 18, 19, 20, 21, 22}),
         Ds({1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}), 2},
        {"d1 d3 d2 d4, the file from d3", Ds({1, 3, 2, 4}), Ds({3, 4, 5}), Ds({1, 2, 3, 4, 5}), 1},
        {"d4 d1 d2, the file from d2 to d5", Ds({4, 1, 2}), Ds({2, 3, 4, 5}), Ds({1, 2, 3, 4, 5}),
         2},
        {"d4 d1 d2, the file from d2 to d3", Ds({4, 1, 2}), Ds({2, 3}), Ds({4, 1, 2, 3}), 1},
        {"d9 d1 d2, the file from d1 to d3", Ds({9, 1, 2}), Ds({1, 2, 3}), Ds({9, 1, 2, 3}), 1},
        {"d1 d5 d2 d3, the file from d2 to d6", Ds({1, 5, 2, 3}), Ds({2, 3, 4, 5, 6}),
         Ds({1, 2, 3, 4, 5, 6}), 2},
        {"d1 d5 d2 d3, the file from d2 to d4", Ds({1, 5, 2, 3}), Ds({2, 3, 4}),
         Ds({1, 5, 2, 3, 4}), 1},
        // The stretch stops at a draw after the file's last, which stays; a
        // draw within the file's dates is the publisher's to give.
        {"a draw after the file's last before the stretch", Ds({1, 2, 9, 3, 4}),
         Ds({2, 3, 4, 5, 6}), Ds({1, 9, 2, 3, 4, 5, 6}), 2},
        {"a draw within the file's dates the publisher has not", Ds({1, 2, 6, 3, 4}),
         Ds({2, 3, 4, 5, 7}), Ds({1, 2, 3, 4, 5, 7}), 2},
        {"a line without a date inside the stretch",
         Righe{D(1), D(2), "01-02-03-04-05-0607"} + Ds({3}), Ds({2, 3, 4}), Ds({1, 2, 3, 4}), 1},
        {"an old duplicate and nothing new", Ds({1, 3, 2, 4}), Ds({3, 4}), {}, 0},
    };
    for (const auto& c : cases) {
        const EsitoUnione r = unisciCoda(c.local, testo(c.pubblicato));
        controllaUnione(r, c.atteso, c.nuove, c.nome);
        controllaTolte(c.local, r, c.nome);
    }
}

// Every local draw the merge removes or changes is named with its line, in
// the order of the lines; one that stands in the result byte for byte, moved
// or not, and an empty line are not.
TEST(DownloadMerge, EveryLocalDrawRemovedOrChangedIsNamed) {
    using Righe = std::vector<std::string>;
    Righe dieci = Ds({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    Righe senzaData = dieci, dataZero = dieci, vuotaDentro = dieci;
    senzaData[3] = D(4).substr(0, 19);
    dataZero[3] = riga(0, 4);  // "00-01-2026"
    vuotaDentro.insert(vuotaDentro.begin() + 6, "   ");
    Righe venti;
    for (int d = 1; d <= 20; ++d) venti.push_back(D(d));
    venti[7] = riga(16, 30);  // typed with the date of the file's first draw
    Righe d2due = Ds({1, 2, 3}), d2cambiate = Ds({1, 2, 3});
    d2due.insert(d2due.begin() + 2, riga(2, 40));  // two draws dated d2, one the publisher's
    d2cambiate[1] = riga(2, 39);
    d2cambiate.insert(d2cambiate.begin() + 2, riga(2, 40));  // neither the publisher's
    Righe corretta = dieci;
    corretta[6] = riga(7, 30);
    struct Case {
        const char* nome;
        Righe local;
        Righe pubblicato;
        Tolte nominate;
        std::size_t nuove;
        const char* prima;  // how the first one is described ("" when none)
    } cases[] = {
        {"draw 4 without a date inside the stretch",
         senzaData,
         Ds({5, 6, 7, 8, 9, 10, 11, 12}),
         {{4, false}},
         2,
         "riga 4: senza data  04-14-24-34-44-54  Jolly 88 (tolta)"},
        {"draw 4 dated 00-01-2026 inside the stretch",
         dataZero,
         Ds({5, 6, 7, 8, 9, 10, 11, 12}),
         {{4, false}},
         2,
         "riga 4: 00-01-2026  04-14-24-34-44-54  Jolly 88 (tolta)"},
        {"d1 d2 d3 d5, the site from d2 without d3",
         Ds({1, 2, 3, 5}),
         Ds({2, 4, 5, 6}),
         {{3, false}},
         2,
         "riga 3: 03-01-2026  03-13-23-33-43-53  Jolly 88 (tolta)"},
        {"a line typed with the date of the file's first draw",
         venti,
         Ds({16, 17, 18, 19, 20, 21, 22}),
         {{8, false}},
         2,
         "riga 8: 16-01-2026  30-40-50-60-70-80  Jolly 88 (tolta)"},
        {"two local draws on one date, one the publisher's",
         d2due,
         Ds({2, 3, 4, 5, 6}),
         {{3, false}},
         3,
         ""},
        {"two local draws on one date, neither the publisher's",
         d2cambiate,
         Ds({2, 3, 4, 5, 6}),
         {{2, false}, {3, true}},
         3,
         ""},
        {"a draw the publisher corrected",
         corretta,
         Ds({5, 6, 7, 8, 9, 10, 11, 12}),
         {{7, true}},
         2,
         "riga 7: 07-01-2026  30-40-50-60-70-80  Jolly 88 (cambiata)"},
        {"a draw twice, byte for byte", Ds({1, 2, 2, 3}), Ds({2, 3, 4}), {{3, false}}, 1, ""},
        {"draws that stand and an empty line",
         vuotaDentro,
         Ds({5, 6, 7, 8, 9, 10, 11, 12}),
         {},
         2,
         ""},
        {"d1 d3 d2 d4, the file from d3", Ds({1, 3, 2, 4}), Ds({3, 4, 5}), {}, 1, ""},
    };
    for (const auto& c : cases) {
        const EsitoUnione r = unisciCoda(c.local, testo(c.pubblicato));
        ASSERT_EQ(r.stato, EsitoUnione::Stato::Unito) << c.nome << ": " << r.motivo;
        EXPECT_EQ(r.nuoveEstrazioni, c.nuove) << c.nome;
        EXPECT_EQ(tolte(r), c.nominate) << c.nome;
        controllaTolte(c.local, r, c.nome);
        if (*c.prima) EXPECT_EQ(descriviRigaTolta(r.tolte.at(0)), c.prima) << c.nome;
    }
    // Nothing merged, nothing named.
    EXPECT_TRUE(unisciCoda(dieci, testo(Ds({9, 10}))).tolte.empty());
}

// The merged archive replaces the local one, which stays byte for byte as a
// copy in vrel\copie; an archive that cannot be read is not replaced.
TEST(DownloadMerge, InstallingKeepsTheArchiveItReplaces) {
    test::TempDataRoot t;
    const auto archivio = t.root().resolve(kFileArchivio);
    // As a user's editor left it: no end after the last line, CR CR LF before.
    const std::string prima = riga(1, 1) + "\r\r\n" + riga(0, 2) + "\r\n" + riga(3, 3);
    test::writeFile(archivio, prima);
    const std::vector<std::string> locale = righeArchivio(t.root());
    const EsitoUnione r = unisciCoda(locale, coda({riga(1, 1), riga(3, 3), riga(4, 4)}));
    ASSERT_EQ(r.stato, EsitoUnione::Stato::Unito) << r.motivo;
    EXPECT_EQ(tolte(r), (Tolte{{2, false}}));
    std::string errore;
    std::filesystem::path copia;
    ASSERT_TRUE(installaArchivio(t.root(), r.righe, &errore, &copia)) << errore;
    EXPECT_EQ(copieArchivio(t.root()), std::vector<std::filesystem::path>{copia});
    EXPECT_EQ(test::readFile(copia), prima);
    EXPECT_EQ(righeArchivio(t.root()), r.righe);
    EXPECT_TRUE(std::filesystem::exists(t.root().resolve("klb\\archivio.cna")));

    std::filesystem::remove(archivio);
    std::filesystem::create_directory(archivio);  // a folder in its place
    EXPECT_FALSE(installaArchivio(t.root(), r.righe, &errore));
    EXPECT_NE(errore.find("vrel\\archivio.cna"), std::string::npos) << errore;
    EXPECT_EQ(copieArchivio(t.root()), std::vector<std::filesystem::path>{copia});
    EXPECT_TRUE(std::filesystem::is_directory(archivio));
}

// A published file whose lines end with CR CR LF, LF or a lone CR merges as
// its CR LF twin: no empty draw after each published one.
TEST(DownloadMerge, APublishedFileMergesAsItsCrLfTwin) {
    std::vector<std::string> local;
    for (int d = 1; d <= 10; ++d) local.push_back(riga(d, d));
    const std::vector<std::string> pubblicato = {
        riga(8, 8), riga(9, 9), riga(10, 10), "", riga(11, 11), riga(12, 12), ""};
    const EsitoUnione gemello = unisciCoda(local, testo(pubblicato));
    ASSERT_EQ(gemello.stato, EsitoUnione::Stato::Unito) << gemello.motivo;
    ASSERT_EQ(gemello.righe.size(), 14u);
    for (const char* fine : {"\r\r\n", "\n", "\r"}) {
        std::string t;
        for (const auto& l : pubblicato) t += l + fine;
        const EsitoUnione r = unisciCoda(local, t);
        EXPECT_EQ(r.stato, gemello.stato) << r.motivo;
        EXPECT_EQ(r.righe, gemello.righe);
        EXPECT_EQ(r.nuoveEstrazioni, 2u);
        EXPECT_TRUE(r.tolte.empty());
    }
}

namespace {
// A line of draw `giorno` (a day count from 2020) with numbers from `base`.
std::string datata(int giorno, int base) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%02d-%02d-%02d-%02d-%02d-%02d%02d%02d-%02d-%04d%02d", base,
                  base + 10, base + 20, base + 30, base + 40, base + 50, 89, giorno % 28 + 1,
                  giorno / 28 % 12 + 1, 2020 + giorno / 336, base);
    return buf;
}
}  // namespace

// A local archive in date order that holds the published file's first draw
// is merged as it always was: its lines before that draw (less as many
// empty lines as the file has before its first draw), then every published
// line; what the merge counts are the published draws it lacked.
TEST(DownloadMerge, InDateOrderTheLinesBeforeTheFirstPublishedDrawStay) {
    PortableRandom caso(135);
    const auto tra = [&caso](std::size_t n) { return static_cast<std::size_t>(caso.below(n)); };
    for (int prova = 0; prova < 2000; ++prova) {
        // The publisher's archive: draws on growing days, empty draws among them.
        std::vector<std::string> pub;
        std::vector<bool> estrazione;
        int giorno = static_cast<int>(tra(300));
        const std::size_t n = 6 + tra(20);
        for (std::size_t i = 0; i < n; ++i) {
            if (tra(6) == 0) pub.push_back(""), estrazione.push_back(false);
            giorno += 1 + static_cast<int>(tra(3));
            pub.push_back(datata(giorno, 1 + static_cast<int>(tra(38))));
            estrazione.push_back(true);
        }
        // The published file from line `t`, its first draw at `f`; the local
        // archive up to a draw of the file, `fine`.
        const std::size_t t = tra(pub.size());
        std::size_t f = t;
        while (!estrazione[f]) ++f;
        std::vector<std::size_t> dopo;
        for (std::size_t i = f; i < pub.size(); ++i)
            if (estrazione[i]) dopo.push_back(i);
        const std::size_t fine = dopo[tra(dopo.size())] + 1;
        // The local copy: draws corrected or missing (never the file's first
        // draw nor the local last), empty lines of its own, some at the end.
        std::vector<std::string> local;
        std::size_t primaLocale = 0;
        for (std::size_t i = 0; i < fine; ++i) {
            if (tra(8) == 0) local.push_back("");
            const bool tenere = i == f || i + 1 == fine;
            if (!tenere && tra(6) == 0) continue;
            std::string l = pub[i];
            if (!l.empty() && tra(5) == 0) l[16] = l[16] == '9' ? '8' : '9';
            if (i == f) primaLocale = local.size();
            local.push_back(l);
        }
        for (std::size_t k = tra(3); k > 0; --k) local.push_back("");
        const std::vector<std::string> tail(pub.begin() + static_cast<std::ptrdiff_t>(t),
                                            pub.end());

        std::size_t inizio = primaLocale, davanti = f - t;
        while (inizio > 0 && davanti > 0 && local[inizio - 1].empty()) --inizio, --davanti;
        std::vector<std::string> atteso(local.begin(),
                                        local.begin() + static_cast<std::ptrdiff_t>(inizio));
        atteso.insert(atteso.end(), tail.begin(), tail.end());
        std::size_t nuove = 0;
        for (const auto& l : tail)
            if (!l.empty() && std::none_of(local.begin(), local.end(), [&l](const std::string& x) {
                    return x.size() > 19 && x.compare(19, 10, l, 19, 10) == 0;  // its date
                }))
                ++nuove;

        const EsitoUnione r = unisciCoda(local, testo(tail));
        ASSERT_EQ(r.nuoveEstrazioni, nuove) << "case " << prova;
        if (nuove == 0) {
            ASSERT_EQ(r.stato, EsitoUnione::Stato::NessunaNovita) << "case " << prova;
            continue;
        }
        ASSERT_EQ(r.stato, EsitoUnione::Stato::Unito) << "case " << prova << ": " << r.motivo;
        ASSERT_TRUE(r.righe == atteso) << "case " << prova;
        controllaTolte(local, r, "a local archive in date order");
    }
}

// The published file as it is made: the publisher's archive from its line
// 10711 on. The local archive's first 10710 lines, then every published
// line, whatever the local archive holds after line 10710.
TEST(DownloadMerge, ALongArchiveKeepsItsFirst10710Lines) {
    // Dates over the years, 28 days a month; numbers in turn.
    const auto linea = [](int i) {
        char buf[64];
        const int b = i % 40 + 1;
        std::snprintf(buf, sizeof buf, "%02d-%02d-%02d-%02d-%02d-%02d%02d%02d-%02d-%04d", b, b + 10,
                      b + 20, b + 30, b + 40, b + 50, b + 5, i % 28 + 1, i / 28 % 12 + 1,
                      1900 + i / 336);
        return std::string(buf);
    };
    std::vector<std::string> pubblicato;
    for (int i = 0; i < 10755; ++i) pubblicato.push_back(i == 10712 ? "" : linea(i));
    const std::vector<std::string> tail(pubblicato.begin() + 10710, pubblicato.end());
    // The local last draw is line 30 of the tail; a draw after line 10710
    // differs from the publisher's, and empty lines follow.
    std::vector<std::string> local(pubblicato.begin(), pubblicato.begin() + 10740);
    local[10720] = linea(10720).substr(0, 17) + "90" + linea(10720).substr(19);
    local.insert(local.end(), 10, "");
    const EsitoUnione r = unisciCoda(local, testo(tail));
    ASSERT_EQ(r.stato, EsitoUnione::Stato::Unito) << r.motivo;
    EXPECT_EQ(r.nuoveEstrazioni, 15u);
    std::vector<std::string> parte(local.begin(), local.begin() + 10710);
    parte.insert(parte.end(), tail.begin(), tail.end());
    EXPECT_TRUE(r.righe == parte);  // no copy of it printed when it fails
    EXPECT_TRUE(r.righe == pubblicato);
    EXPECT_EQ(tolte(r), (Tolte{{10721, true}}));

    // Line 10701 typed with the date of the published file's first draw:
    // it gives way to that draw, and no other line is lost.
    std::vector<std::string> battuta(pubblicato.begin(), pubblicato.begin() + 10740);
    battuta[10700] = "01-02-03-04-05-0607" + linea(10710).substr(19);
    const EsitoUnione b = unisciCoda(battuta, testo(tail));
    ASSERT_EQ(b.stato, EsitoUnione::Stato::Unito) << b.motivo;
    EXPECT_EQ(b.nuoveEstrazioni, 15u);
    pubblicato.erase(pubblicato.begin() + 10700);
    EXPECT_EQ(b.righe.size(), 10754u);
    EXPECT_TRUE(b.righe == pubblicato);
    EXPECT_EQ(tolte(b), (Tolte{{10701, false}}));
    controllaTolte(battuta, b, "line 10701 typed with the file's first date");
}

// Downloads in a row of a published archive that ends with an empty line:
// each one gives the publisher's archive, line for line, and a second
// download of the same tail finds nothing new.
TEST(DownloadMerge, DownloadsInARowGiveThePublishersArchive) {
    std::vector<std::string> local;
    for (int d = 1; d <= 9; ++d) local.push_back(riga(d, d));
    for (int ultimo = 10; ultimo <= 12; ++ultimo) {
        std::vector<std::string> pubblicato;
        for (int d = 1; d <= ultimo; ++d) pubblicato.push_back(riga(d, d));
        pubblicato.push_back("");
        // The tail is the publisher's archive from its fifth line on.
        std::string tail;
        for (std::size_t i = 4; i < pubblicato.size(); ++i) tail += pubblicato[i] + "\r\n";
        const EsitoUnione r = unisciCoda(archivioPerCoda(local).righe, tail);
        ASSERT_EQ(r.stato, EsitoUnione::Stato::Unito) << ultimo << ": " << r.motivo;
        EXPECT_EQ(r.nuoveEstrazioni, 1u);
        ASSERT_EQ(r.righe, pubblicato) << "download up to day " << ultimo;
        local = r.righe;
        EXPECT_EQ(unisciCoda(local, tail).stato, EsitoUnione::Stato::NessunaNovita);
    }
    EXPECT_EQ(local.size(), 13u);
}

// Dates are compared across an empty draw; a published field that is no
// number is named as such.
TEST(DownloadMerge, PublishedLinesAreCheckedAcrossEmptyDraws) {
    std::vector<std::string> local;
    for (int d = 1; d <= 10; ++d) local.push_back(riga(d, d));
    EXPECT_NE(unisciCoda(local, coda({riga(10, 10), "", riga(9, 13)})).motivo.find("date"),
              std::string::npos);
    EXPECT_NE(unisciCoda(local, coda({riga(10, 10), "12-34-xx-40-50-608811-01-202607"}))
                  .motivo.find("numero 3 (\"xx\") non è un numero"),
              std::string::npos);
}

// A published draw of any year the check takes is found by its date: the
// merge orders the draws by the same calendar.
TEST(DownloadMerge, DrawsOfOldYearsAreFoundByTheirDate) {
    const std::vector<std::string> local = {"01-02-03-04-05-060728-12-1899",
                                            "11-12-13-14-15-161730-12-1899"};
    const std::string nuova = "21-22-23-24-25-262702-01-1900";
    const EsitoUnione r = unisciCoda(local, coda({local[1], nuova}));
    ASSERT_EQ(r.stato, EsitoUnione::Stato::Unito) << r.motivo;
    EXPECT_EQ(r.righe, (std::vector<std::string>{local[0], local[1], nuova}));
    EXPECT_EQ(r.nuoveEstrazioni, 1u);
}

TEST(DownloadMerge, RefusalsLeaveNothingToInstall) {
    std::vector<std::string> local = {riga(1), riga(2, 2)};
    struct Case {
        std::string tail;
        EsitoUnione::Stato stato;
        const char* motivo;
    } cases[] = {
        {coda({riga(1), riga(2, 2)}), EsitoUnione::Stato::NessunaNovita, ""},
        {coda({riga(5, 5), riga(6, 6)}), EsitoUnione::Stato::NonUnito, "non si trova"},
        {"", EsitoUnione::Stato::NonUnito, "vuoto"},
        {coda({riga(2, 2), "01-02-03-04-05-958802-01-202607"}), EsitoUnione::Stato::NonUnito,
         "riga 2"},
        {coda({riga(2, 2), "05-04-03-02-01-068803-01-202607"}), EsitoUnione::Stato::NonUnito,
         "crescenti"},
        {coda({riga(2, 2), "01-02-03-04-05-068831-02-202607"}), EsitoUnione::Stato::NonUnito,
         "data"},
        {coda({riga(2, 2), "01-02-03-04-05-069903-01-202607"}), EsitoUnione::Stato::NonUnito,
         "Jolly"},
        // The rule of a draw F9's rows pass: a Jolly among the numbers, a day
        // not in the calendar, a year below 1000, a SuperStar 00.
        {coda({riga(2, 2), "01-02-03-04-05-060203-01-202607"}), EsitoUnione::Stato::NonUnito,
         "riga 2 del file scaricato non valida: Jolly 02 uguale a uno dei sei numeri"},
        {coda({riga(2, 2), "01-02-03-04-05-068829-02-202107"}), EsitoUnione::Stato::NonUnito,
         "riga 2 del file scaricato non valida: data 29-02-2021 non esiste"},
        {coda({riga(2, 2), "01-02-03-04-05-068803-01-099907"}), EsitoUnione::Stato::NonUnito,
         "l'anno prima del 1000"},
        {coda({riga(2, 2), "01-02-03-04-05-068803-01-202600"}), EsitoUnione::Stato::NonUnito,
         "SuperStar 00 non valido"},
        {coda({riga(2, 2), riga(1, 4)}), EsitoUnione::Stato::NonUnito, "date"},
        {coda({riga(2, 2), "01-02-03-04-05-06"}), EsitoUnione::Stato::NonUnito, "corta"},
    };
    for (const auto& c : cases) {
        EsitoUnione r = unisciCoda(local, c.tail);
        EXPECT_EQ(r.stato, c.stato) << c.tail;
        EXPECT_TRUE(r.righe.empty());
        EXPECT_NE(r.motivo.find(c.motivo), std::string::npos) << r.motivo;
    }
    EXPECT_EQ(unisciCoda({}, coda({riga(1)})).stato, EsitoUnione::Stato::NonUnito);
}

TEST(DownloadMerge, VersionNotice) {
    EXPECT_EQ(leggiNotaVersione("311\r\n0\r\n  Nuovi sistemi ridotti!  \r\n"),
              "Nuovi sistemi ridotti!");
    EXPECT_EQ(leggiNotaVersione("311\r\n0\r\n"), "");
    EXPECT_EQ(primoElementoVersione("312,0\r\nx"), "312");
}

TEST(VersionCheck, TuplesAndJoinedDigits) {
    struct Case {
        const char* text;
        EsitoVersione esito;
    } cases[] = {
        {"311", EsitoVersione::NonNuova},      {"312", EsitoVersione::Nuova},
        {"310", EsitoVersione::NonNuova},  // older is not announced
        {"3.1.1", EsitoVersione::NonNuova},    {"3.1.2", EsitoVersione::Nuova},
        {"3.10.0", EsitoVersione::Nuova},      {"3.2", EsitoVersione::Nuova},
        {"2.9.9", EsitoVersione::NonNuova},    {"", EsitoVersione::NonValida},
        {"abc", EsitoVersione::NonValida},     {"0", EsitoVersione::NonValida},
        {"1.2.3.4", EsitoVersione::NonValida},
    };
    for (const auto& c : cases) EXPECT_EQ(confrontaVersione(c.text, 3, 1, 1), c.esito) << c.text;
    EXPECT_EQ(indirizzoCompleto("http://esempio.test/", kPercorsoVersione),
              "http://esempio.test/archivi/prelvrel2/versione.txt");
    EXPECT_EQ(indirizzoCompleto("file:///etc/passwd", "x"), "");
    EXPECT_EQ(indirizzoCompleto("", "x"), "");
    for (const auto& [indirizzo, web] : std::vector<std::pair<const char*, bool>>{
             {"http://esempio.it", true},
             {"https://esempio.it/estralia?x=1&y=2", true},
             {"HTTP://esempio.it", false},  // as the site's prompt asks it
             {"file:///etc/passwd", false},
             {"javascript:alert(1)", false},
             {"mailto:info@esempio.it", false},
             {"https://", false},
             {"https:///etc/passwd", false},
             {"https://esempio.it/a b", false},
             {"https://esempio.it/\x01", false},
             {"https://esempio.it/\x7F", false},
             {" https://esempio.it", false},
             {"", false}})
        EXPECT_EQ(indirizzoWeb(indirizzo), web) << indirizzo;
    for (const auto& [posta, semplice] :
         std::vector<std::pair<const char*, bool>>{{"info@esempio.it", true},
                                                   {"info.klb+ar_1-y@posta.esempio-2.it", true},
                                                   // decoded by the mail program into a ? or an &
                                                   {"info%3Fattach%3Dx@esempio.it", false},
                                                   {"a%26body%3Dx@esempio.it", false},
                                                   {"info@esempio.it?attach=/etc/passwd", false},
                                                   {"info@esempio.it&body=x", false},
                                                   {"info @esempio.it", false},
                                                   {"info@localhost", false},
                                                   {"@esempio.it", false},
                                                   {"info@", false},
                                                   {"info@esempio..it", false},
                                                   {"info@esempio.it.", false},
                                                   {"info@@esempio.it", false},
                                                   {"inf\xC3\xB2@esempio.it", false},
                                                   {"", false}})
        EXPECT_EQ(indirizzoPostaSemplice(posta), semplice) << posta;
}
