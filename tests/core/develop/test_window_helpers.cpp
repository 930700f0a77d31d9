/*
 * Checks the statistics title picked by an integer and the deletion of a chosen file, which must
 * leave folders alone and accept a missing or empty path quietly.
 */
#include <gtest/gtest.h>

#include "core/develop/window_helpers.h"
#include "core/testutil.h"

using namespace klb;

TEST(WindowHelpers, TitlesAndChosenFileDeletion) {
    EXPECT_EQ(titoloStatistiche(2), "Previsioni sul sistema in corso:");
    EXPECT_EQ(titoloStatistiche(1), "Distribuzione del sistema in corso:");
    test::TempDir d;
    const auto f = d.path() / "export.txt";
    // The file has to exist first, or its absence afterwards would prove nothing.
    test::writeFile(f, "x");
    cancellaFileScelto(f);
    EXPECT_FALSE(std::filesystem::exists(f));
    cancellaFileScelto(f);   // missing: no error
    cancellaFileScelto({});  // empty name: no error
    const auto dir = d.path() / "cartella";
    std::filesystem::create_directories(dir);
    cancellaFileScelto(dir);  // a folder is never removed
    EXPECT_TRUE(std::filesystem::exists(dir));
}
