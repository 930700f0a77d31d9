// The start-up runs the archive scans after the settings are read.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/archive/archive_file.h"
#include "core/session/services.h"
#include "core/session/session.h"
#include "core/testutil.h"

namespace klb {
namespace {

namespace fs = std::filesystem;

TEST(ArchiveStartup, ScansRunAtStartAndAnEmptyArchiveGivesZeros) {
    test::TempDataRoot empty;
    Sessione a(empty.root());
    ASSERT_EQ(avvioSessione(a, 60000000.0), EsitoAvvio::Pronto);
    EXPECT_EQ(a.archivio.NumColVincenti, 0);
    EXPECT_TRUE(a.archivio.erroreScansione.empty());
    EXPECT_EQ(a.archivio.RitVariPercUscita[1], Currency{});

    test::TempDataRoot t;
    fs::copy_file(fs::path(KLB_FIXTURES_DIR) / "archive" / "ritardi10.cna",
                  t.root().resolve(kFileSelezione));
    Sessione s(t.root());
    ASSERT_EQ(avvioSessione(s, 60000000.0), EsitoAvvio::Pronto);
    EXPECT_EQ(s.archivio.NumColVincenti, 10);
    EXPECT_EQ(s.archivio.RitardoAmbate[7], 3);
    EXPECT_EQ(s.archivio.RitardoNumeri[9], 9);
}

}  // namespace
}  // namespace klb
