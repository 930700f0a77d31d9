// The main of every core test: GoogleTest's, run in a home of its own.
#include <gtest/gtest.h>

#include "own_home.h"

int main(int argc, char** argv) {
    const klb::test::OwnHome home;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
