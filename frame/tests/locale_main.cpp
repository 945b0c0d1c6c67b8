// Test entry point: takes the locale from the environment, as a Qt application does, and refuses to
// run the comma-locale variant of the tests when that locale is not really in effect.
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    if (std::getenv("REKENEN_EXPECT_COMMA_LOCALE") &&
        std::strcmp(std::localeconv()->decimal_point, ",") != 0) {
        std::fprintf(stderr, "the comma locale is not installed (decimal point is '%s')\n",
                     std::localeconv()->decimal_point);
        return 1;
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
