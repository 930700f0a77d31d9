#include <gtest/gtest.h>

#include "core/develop/window_helpers.h"
#include "core/testutil.h"

using namespace klb;

TEST(WindowHelpers, TitlesAndChosenFileDeletion) {
    EXPECT_EQ(titoloStatistiche(2), "Previsioni sul sistema in corso:");
    EXPECT_EQ(titoloStatistiche(1), "Distribuzione del sistema in corso:");
    test::TempDir d;
    const auto f = d.path() / "export.txt";
    test::writeFile(f, "x");
    CancellaFileScelto(f);
    EXPECT_FALSE(std::filesystem::exists(f));
    CancellaFileScelto(f);   // missing: no error
    CancellaFileScelto({});  // empty name: no error
    const auto dir = d.path() / "cartella";
    std::filesystem::create_directories(dir);
    CancellaFileScelto(dir);  // a folder is never removed
    EXPECT_TRUE(std::filesystem::exists(dir));
}
