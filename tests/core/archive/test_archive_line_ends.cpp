// An archive whose lines end with CR CR LF (a CR LF file converted once
// more), LF or a lone CR reads as its CR LF twin to every reader of draws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/analysis/scrutiny.h"
#include "core/archive/archive_file.h"
#include "core/archive/archive_full_view.h"
#include "core/archive/archive_state.h"
#include "core/archive/archive_tables.h"
#include "core/archive/delay_scans.h"
#include "core/archive/working_selection.h"
#include "core/archive_synth.h"
#include "core/base/textfile.h"
#include "core/stats/late_numbers.h"
#include "core/testutil.h"

namespace klb {
namespace {

TEST(ArchiveLineEnds, TenDrawsReadAsTenWhateverTheLineEnd) {
    const std::vector<std::string> righe = test::archivioSintetico(10, 7, 5);
    for (const char* fine : {"\r\n", "\r\r\n", "\n", "\r"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(fine)));
        test::TempDataRoot t;
        std::string testo;
        for (const auto& r : righe) testo += r + fine;
        test::writeFile(t.root().resolve(kFileArchivio), testo);

        const LetturaEstrazioni l = leggiFileArchivio(t.root());
        EXPECT_TRUE(l.completa()) << l.errore;
        ASSERT_EQ(l.estrazioni.size(), 10u);
        for (const Estrazione& e : l.estrazioni) EXPECT_FALSE(e.vuota()) << e.riga;
        EXPECT_EQ(righeArchivio(t.root()), righe);
        const GrigliaArchivio g = leggiArchivio(t.root());
        EXPECT_EQ(g.RigheArchivio, 10);
        EXPECT_EQ(primaRigaDanneggiata(g), 0) << g.errore;
        std::string problema = "x";
        EXPECT_EQ(caricaArchivioTutto(t.root(), &problema).size(), 10u);
        EXPECT_EQ(problema, "");
        EXPECT_EQ(analysis::ultimeColonneArchivio(t.root()).size(), 10u);
        const ArchivioRitardi rit = caricaArchivioRitardi(t.root());
        EXPECT_EQ(rit.concorsi.size(), 10u);
        EXPECT_EQ(rit.problema, "");
        // The pseudo-system, the working selection and the delays.
        ASSERT_TRUE(convertiArchivioInSistema(t.root()));
        EXPECT_EQ(readTextLines(t.root().resolve("klb\\archivio.cna"))->size(), 10u);
        StatoArchivio s;
        ASSERT_TRUE(scriviTuttoArchivio(t.root(), s).riuscita);
        ASSERT_TRUE(eseguiScansioniArchivio(t.root(), s));
        EXPECT_EQ(s.NumColVincenti, 10);
        EXPECT_EQ(s.selezione.size(), 10u);
        EXPECT_EQ(s.erroreSelezione, "");
    }
}

}  // namespace
}  // namespace klb
