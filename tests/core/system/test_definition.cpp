// The definition file: writer and readers agree field for field, hand-made
// files of both layouts load, damaged files are refused.
#include <gtest/gtest.h>

#include <random>

#include "core/base/textfile.h"
#include "core/system/definition_file.h"
#include "core/system/riempitore.h"

namespace klb {
namespace {

const std::string kFix = std::string(KLB_FIXTURES_DIR) + "/system/";

// A file that can't be read is a non-fatal failure: the test goes on with no lines, and its later
// checks fail as well.
std::vector<std::string> fixture(const std::string& name) {
    auto lines = readTextLines(kFix + name);
    EXPECT_TRUE(lines) << name;
    return lines ? *lines : std::vector<std::string>{};
}

// Owns the three parts that the readers fill through vista(), so it must outlive the view. The
// default comparison covers all three parts.
struct Sistema {
    SistemaCorrente s;
    TabelleCondizioni t;
    FiltriSistema f;
    VistaDefinizione vista() { return {s, t, f}; }
    bool operator==(const Sistema&) const = default;
};

TEST(Definizione, EveryFieldRoundTrips) {
    for (unsigned seed : {1u, 2u, 3u}) {
        Sistema a;
        test::Riempitore r(a.vista(), seed);
        ASSERT_EQ(layoutDefinizione(r, a.vista(), VersioneDefinizione::Corrente),
                  EsitoLayout::Completo);
        // The last argument is true because with false the header holds 0 for ColonneFinali,
        // NumColonne and ColonneCaricate, and those fields would not come back.
        auto lines = scriviDefinizione(a.s, a.t, a.f, true);
        Sistema b;
        EsitoDefinizione e = leggiDefinizione(lines, b.vista(), VersioneDefinizione::Corrente);
        ASSERT_EQ(e.esito, EsitoLayout::Completo) << e.errore;
        // The parts are compared one by one so that a failure tells which of them differs.
        EXPECT_TRUE(a.s == b.s);
        EXPECT_TRUE(a.t == b.t);
        EXPECT_TRUE(a.f.colonne == b.f.colonne);
        EXPECT_TRUE(a.f.quadri == b.f.quadri);

        // One value per line reads the same.
        std::vector<std::string> spread;
        for (const auto& l : lines) {
            // Printed integers start with a blank or a minus, so this test picks out the integer
            // lines. The percentage, "12.5", starts with a digit and stays whole like the texts.
            // The filler's texts start with a letter; one starting with a blank would be taken for
            // numbers here.
            if (l.empty() || (l[0] != ' ' && l[0] != '-')) {  // texts stay whole
                spread.push_back(l);
                continue;
            }
            RecordReader rr({l});
            bool any = false;
            while (auto v = rr.nextInt()) {
                spread.push_back(RecordWriter::printed(*v));
                any = true;
            }
            // Refuses a line with no number in it, and one where nextInt stopped before the end
            // and would have dropped the rest from the spread copy.
            EXPECT_TRUE(any && rr.atEnd()) << l;
        }
        Sistema c;
        e = leggiDefinizione(spread, c.vista(), VersioneDefinizione::Corrente);
        ASSERT_EQ(e.esito, EsitoLayout::Completo) << e.errore;
        // Compared with b, which came from the packed lines, so the only difference between the
        // two reads is where the lines break.
        EXPECT_TRUE(b == c);
    }
}

TEST(Definizione, WriterLayout) {
    Sistema a;
    a.s.ColonneFinali = 7;
    a.s.NumColonne = 8;
    a.s.ColonneCaricate = 9;
    a.s.ColonneTrovate = 10;
    a.t.LimitiRitVari[0][1] = Currency::fromDoubleChecked(1.25).value();
    // Both column counts are still 0, so the F and P terms below vanish and 4852 + 42 = 4894 lines
    // remain.
    auto lines = scriviDefinizione(a.s, a.t, a.f, false);
    // 4852 + 11 F + 101 P lines and the quadri block (42 lines when empty).
    EXPECT_EQ(lines.size(), 4852u + 42u);
    // The 24 characters reach the eighth value. The fifth and eighth are 0 although ColonneFinali
    // is 7 and NumColonne is 8, while ColonneTrovate is written as 10 even without the columns.
    EXPECT_EQ(lines[0].substr(0, 24), " 0  0  1  1  0  10  0  0");
    EXPECT_EQ(lines[2], "");  // kind text
    EXPECT_EQ(lines[104], "100");
    EXPECT_EQ(lines.back(), " 0  0 ");
    // Filter column 0 and the filler line.
    auto it = std::find(lines.begin(), lines.end(), " 91  91  91  91 ");
    ASSERT_NE(it, lines.end());
    // find compares whole lines, so it stops at the filler line. The line before it is longer and
    // only ends with the same four values, 4 * 4 = 16 characters.
    EXPECT_EQ((it - 1)->substr((it - 1)->size() - 16), " 91  91  91  91 ");
    // Amounts are written in hundredths without a decimal point: 1.25 becomes 125.
    EXPECT_NE(std::find(lines.begin(), lines.end(), " 125 "), lines.end());
    // With the columns saved, positions 5, 8 and 9 hold them.
    auto conColonne = scriviDefinizione(a.s, a.t, a.f, true);
    EXPECT_EQ(conColonne[0].substr(0, 28), " 0  0  1  1  7  10  0  8  9 ");

    a.f.colonne.NumColFiltro = 2;
    // The tables are sized to match NumColFiltro before the writer walks them.
    a.f.colonne.dimensiona(2);
    a.t.NumColPicchetto = 1;
    // Two filter columns add 2 * 11 = 22 lines and one picchetto column adds 101: 4894 + 123 =
    // 5017.
    EXPECT_EQ(scriviDefinizione(a.s, a.t, a.f, false).size(), lines.size() + 22 + 101);
}

TEST(Definizione, QuadriBlock) {
    QuadriAndOr q;
    auto empty = scriviQuadri(q);
    ASSERT_EQ(empty.size(), 42u);
    // The replace overwrites all 60 blanks, so the expected line is simply " 0 " twenty times.
    EXPECT_EQ(empty[0], std::string(20 * 3, ' ').replace(0, 60, [] {
        std::string s;
        for (int i = 0; i < 20; ++i) s += " 0 ";
        return s;
    }()));
    EXPECT_EQ(empty[41], " 0 ");

    q.QuadroColMin[1] = -1;
    q.QuadroNumColonne[2] = 2;
    // Columns are counted from 1, so two columns need three entries, with entry 0 left blank.
    q.ColonneQuadro[2].assign(3, {});
    // A row of flags is written as the list of its set numbers closed by a 0, here " 3  17  45  0
    // ".
    q.ColonneQuadro[2][1][3] = q.ColonneQuadro[2][1][17] = q.ColonneQuadro[2][1][45] = 1;
    for (int n = 1; n <= 90; ++n) q.ColonneQuadro[2][2][n] = 1;
    // The points are written as seven flags, for 0 to 6, so setting 3 to 6 gives three zeros and
    // four ones.
    for (int h = 3; h <= 6; ++h) q.QuadroColPunti[2][1][h] = 1;
    q.QuadroColPunti[2][2][0] = 1;
    auto lines = scriviQuadri(q);
    EXPECT_NE(std::find(lines.begin(), lines.end(), " 3  17  45  0 "), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), " 0  0  0  1  1  1  1 "), lines.end());
    // A minus takes the place of the leading blank, so -1 is written "-1 " and not " -1 ".
    EXPECT_EQ(lines[2].substr(0, 6), " 0 -1 ");
    QuadriAndOr r;
    ASSERT_EQ(leggiQuadri(lines, r).esito, EsitoLayout::Completo);
    EXPECT_TRUE(q == r);

    // A number above 90, a count above 1000, a cut block: refused.
    auto bad = lines;
    bad[bad.size() - 19 - 4] = " 3  91  0 ";
    // Shared by the three refused reads, since only their outcome is checked and not what they
    // leave in it.
    QuadriAndOr x;
    EXPECT_EQ(leggiQuadri(bad, x).esito, EsitoLayout::Fallito);
    bad = empty;
    bad[22] = " 1001 ";
    EXPECT_EQ(leggiQuadri(bad, x).esito, EsitoLayout::Fallito);
    bad = empty;
    // One missing line is enough for Fallito here, whereas a whole definition that stops early can
    // give Corto, as in ShortFiles.
    bad.pop_back();
    EXPECT_EQ(leggiQuadri(bad, x).esito, EsitoLayout::Fallito);
}

// Checks single fields against a file the writer did not produce. Writer and reader follow the
// same layout, so two fields swapped in it would still pass EveryFieldRoundTrips.
TEST(Definizione, HandMadeCurrentFile) {
    Sistema a;
    EsitoDefinizione e =
        leggiDefinizione(fixture("corrente.qdf"), a.vista(), VersioneDefinizione::Corrente);
    ASSERT_EQ(e.esito, EsitoLayout::Completo) << e.errore;
    EXPECT_EQ(a.s.GaranziaSistema, 3);
    EXPECT_EQ(a.s.CodiceOrtogonale, 3);
    EXPECT_EQ(a.s.ColonneRappresentate, 120);
    EXPECT_EQ(a.s.StatoNumeriPronostico[1], 1);
    EXPECT_EQ(a.s.StatoNumeriPronostico[45], 2);
    EXPECT_EQ(a.s.TipoSistema, "Sistema di prova");
    EXPECT_EQ(a.t.FlagStatoSistema, 1);
    EXPECT_EQ(a.t.StatoCondStruttura[7][1], 2);
    EXPECT_FLOAT_EQ(a.s.PercentualeRiduzione, 12.5f);
    EXPECT_EQ(a.t.LinkCondizioni[140][2], 3);
    EXPECT_EQ(a.t.LinkDellaCondizione[140], 2);
    EXPECT_EQ(a.t.PuntiCondizioni[1][1], -4);
    EXPECT_EQ(a.t.PuntiIndovinatiQuadro[2][1], 7);
    EXPECT_EQ(a.t.StatoPresenzaCifre[3][7], 2);
    EXPECT_EQ(a.t.StatoCondSomme[1][525], 2);
    EXPECT_EQ(a.t.StatoCondSequele[0][0], 2);
    EXPECT_EQ(a.t.PatternPariDispari[1][2], 0);
    EXPECT_EQ(a.f.colonne.NumColFiltro, 1);
    EXPECT_EQ(a.f.colonne.ColFiltroNumeri[1][3], 1);
    EXPECT_EQ(a.f.colonne.ColFiltroPunti[1][2], 1);
    EXPECT_EQ(a.f.colonne.ColFiltroConsecutivi[1][1], 2);
    EXPECT_EQ(a.f.colonne.ColFiltroRecupero[1][0][6], 5);
    EXPECT_EQ(a.f.quadri.QuadroAttivo[1], 1);
    EXPECT_EQ(a.f.quadri.QuadroColMin[1], -1);
    EXPECT_EQ(a.f.quadri.ColonneQuadro[1][1][45], 1);
    EXPECT_EQ(a.f.quadri.QuadroColPunti[1][1][3], 1);
    EXPECT_EQ(a.t.CondAttiva[7], 1);
    EXPECT_EQ(a.t.CondAttiva[141], 1);
    EXPECT_EQ(a.t.LivelliCondValore[41], 3);
    EXPECT_EQ(a.t.LivelliMax1[1], 2);
    EXPECT_EQ(a.s.GiocaSuperStar, 2);
    // Reading replaces the stored 0 by kNessunLimite, while the 9 of the next entry comes through
    // as it is. This is why the filler avoids 0.
    EXPECT_EQ(a.f.colonne.UgualiPuntiMax[0], kNessunLimite);  // stored 0
    EXPECT_EQ(a.f.colonne.UgualiPuntiMax[1], 9);
    EXPECT_EQ(a.t.ValoriPicchetto[1][1], 9999);
    EXPECT_EQ(a.t.NumColPicchetto, 1);
    EXPECT_EQ(a.t.IntervalliColPicchetto[1][1][2], 250);
    EXPECT_EQ(a.t.NumeriColPicchetto[1][6], 1);
    EXPECT_EQ(a.t.NumeriColPicchetto[1][7], 0);
    EXPECT_EQ(a.t.RitardoAmbate[90], 90);
    EXPECT_EQ(a.t.LimitiRitVari[0][1], Currency::fromDoubleChecked(1.25).value());
    EXPECT_EQ(a.t.StatoCondDistNumeri[15][90], 1);

    // Written again and read back: the same tables.
    Sistema b;
    // a can be compared whole because it comes from a read, so its stored zeros have already
    // become kNessunLimite. A system built by hand with a 0 there would differ after the round
    // trip.
    ASSERT_EQ(leggiDefinizione(scriviDefinizione(a.s, a.t, a.f, true), b.vista(),
                               VersioneDefinizione::Corrente)
                  .esito,
              EsitoLayout::Completo);
    EXPECT_TRUE(a == b);
    // The previous-layout reader does not take it out of place.
    Sistema c;
    // The version is chosen by the caller, and a wrong choice has to end in Fallito rather than in
    // values stored in the wrong fields. rilevaVersione finds the right one from the lines alone.
    EXPECT_EQ(
        leggiDefinizione(fixture("corrente.qdf"), c.vista(), VersioneDefinizione::Precedente).esito,
        EsitoLayout::Fallito);
    EXPECT_EQ(rilevaVersione(fixture("corrente.qdf")), VersioneDefinizione::Corrente);
}

TEST(Definizione, HandMadePreviousFile) {
    Sistema a;
    a.t.LinkCondizioni[150][1] = 9;  // not in the previous layout: kept
    EsitoDefinizione e =
        leggiDefinizione(fixture("precedente.qdf"), a.vista(), VersioneDefinizione::Precedente);
    ASSERT_EQ(e.esito, EsitoLayout::Completo) << e.errore;
    // These are the values that HandMadeCurrentFile expects at the same indices: the layouts
    // differ in the file, not in the tables in memory.
    EXPECT_EQ(a.t.LinkCondizioni[140][2], 3);
    EXPECT_EQ(a.t.LinkDellaCondizione[140], 2);
    // The 9 set before the read is still there, so the reader doesn't clear what the previous
    // layout lacks. Reading into a system already in use keeps its old values in such entries;
    // start from a new one if they must be 0.
    EXPECT_EQ(a.t.LinkCondizioni[150][1], 9);
    EXPECT_EQ(a.t.CondAttiva[141], 1);
    EXPECT_EQ(a.t.LivelliCondValore[41], 3);
    EXPECT_EQ(a.t.RitardoAmbate[90], 90);
    EXPECT_EQ(a.t.LimitiRitVari[0][1], Currency::fromDoubleChecked(1.25).value());
    EXPECT_EQ(a.f.quadri.ColonneQuadro[1][1][17], 1);
    EXPECT_EQ(rilevaVersione(fixture("precedente.qdf")), VersioneDefinizione::Precedente);
    // Read with the current layout it does not fit.
    Sistema b;
    EXPECT_EQ(
        leggiDefinizione(fixture("precedente.qdf"), b.vista(), VersioneDefinizione::Corrente).esito,
        EsitoLayout::Fallito);
}

TEST(Definizione, DamagedFilesRefused) {
    for (const char* name : {"troncato.qdf", "troppo_largo.qdf", "fuori_limite.qdf"}) {
        // A new system for each file, so nothing left by one refused read reaches the next.
        Sistema a;
        EsitoDefinizione e =
            leggiDefinizione(fixture(name), a.vista(), VersioneDefinizione::Corrente);
        EXPECT_EQ(e.esito, EsitoLayout::Fallito) << name;
        // A refusal must also carry a message.
        EXPECT_FALSE(e.errore.empty()) << name;
    }
}

TEST(Definizione, ContentAfterTheLastRecordIsRefused) {
    const std::vector<std::string> riservate(2500, " 0  0 ");
    struct Caso {
        const char* file;
        VersioneDefinizione ver;
    };
    for (Caso c : {Caso{"corrente.qdf", VersioneDefinizione::Corrente},
                   Caso{"precedente.qdf", VersioneDefinizione::Precedente}}) {
        auto base = fixture(c.file);
        // Nothing after the last record, or the reserved lines of zeros: read.
        auto conRiservate = base;
        conRiservate.insert(conRiservate.end(), riservate.begin(), riservate.end());
        for (const auto& lines : {base, conRiservate}) {
            Sistema a;
            EXPECT_EQ(leggiDefinizione(lines, a.vista(), c.ver).esito, EsitoLayout::Completo)
                << c.file;
        }
        // Anything else after it: refused, whatever it is.
        for (const std::vector<std::string>& coda :
             {std::vector<std::string>{" 0 "}, {"testo"}, {" 1  2  3 "}, {" 0  0 ", " 7 "}}) {
            // Each tail is tried right after the last record and again after 2500 reserved lines,
            // so a run of accepted zeros must not end the check early. A lone " 0 " is refused
            // too, because a reserved line holds two zeros, and so is a reserved line followed by
            // " 7 ".
            for (const auto& inizio : {base, conRiservate}) {
                auto lines = inizio;
                lines.insert(lines.end(), coda.begin(), coda.end());
                Sistema a;
                EsitoDefinizione e = leggiDefinizione(lines, a.vista(), c.ver);
                EXPECT_EQ(e.esito, EsitoLayout::Fallito) << c.file << " + " << coda[0];
                // Fallito alone could come from a fault in an earlier record; the text shows that
                // the records were read and the tail was the reason.
                EXPECT_NE(e.errore.find("dopo l'ultimo record"), std::string::npos) << e.errore;
            }
        }
    }
}

TEST(Definizione, ShortFiles) {
    auto full = fixture("corrente.qdf");
    // Header and forecast only; then with the kind text.
    for (std::size_t n : {2u, 3u}) {
        Sistema a;
        std::vector<std::string> cut(full.begin(), full.begin() + n);
        // A file that ends at one of these two points is Corto, not Fallito, and keeps its header
        // values. The filter count stays 0, and the kind text stays empty when only two lines are
        // there.
        EXPECT_EQ(leggiDefinizione(cut, a.vista(), VersioneDefinizione::Corrente).esito,
                  EsitoLayout::Corto);
        EXPECT_EQ(a.s.GaranziaSistema, 3);
        EXPECT_EQ(a.f.colonne.NumColFiltro, 0);
        EXPECT_EQ(a.s.TipoSistema, n == 3 ? "Sistema di prova" : "");
    }
    // Cut after line 37 of record 5: count tables cleared, header counts 0.
    Sistema a;
    std::vector<std::string> cut(full.begin(), full.begin() + 4 + 37);
    EXPECT_EQ(leggiDefinizione(cut, a.vista(), VersioneDefinizione::Corrente).esito,
              EsitoLayout::Corto);
    EXPECT_EQ(a.t.StatoCondStruttura[7][1], 0);
    // With the header alone this was 3, but a cut inside a record sets the header counts back to
    // 0, while the forecast and FlagStatoSistema keep what was read. Both cases return Corto, so
    // esito alone doesn't tell them apart.
    EXPECT_EQ(a.s.GaranziaSistema, 0);
    EXPECT_EQ(a.s.NumColonne, 0);
    EXPECT_EQ(a.t.FlagStatoSistema, 1);
    EXPECT_EQ(a.s.StatoNumeriPronostico[45], 2);
}

TEST(Definizione, Percentage) {
    EXPECT_EQ(testoPercentuale(12.5f), "12.5");
    EXPECT_EQ(testoPercentuale(100.0f), "100");
    EXPECT_EQ(testoPercentuale(250.0f), "100");
    // A value out of range isn't moved to the nearest bound: 0.5 becomes 100, just as 250 does.
    EXPECT_EQ(testoPercentuale(0.5f), "100");
    EXPECT_FLOAT_EQ(leggiPercentuale("12.5"), 12.5f);
    EXPECT_FLOAT_EQ(leggiPercentuale("0"), 100.0f);
    EXPECT_FLOAT_EQ(leggiPercentuale("250"), 100.0f);
    // Text without a number gives 100, the same as a stored 0, and not an error.
    EXPECT_FLOAT_EQ(leggiPercentuale("abc"), 100.0f);
    // Leading blanks are skipped and the number is taken from the front; what follows it is
    // ignored.
    EXPECT_FLOAT_EQ(leggiPercentuale(" 33.5xyz"), 33.5f);
}

}  // namespace
}  // namespace klb
