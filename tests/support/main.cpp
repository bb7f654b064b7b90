#include "support/environment.hpp"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const Fenwyr::Testing::Environment environment;
    return RUN_ALL_TESTS();
}
