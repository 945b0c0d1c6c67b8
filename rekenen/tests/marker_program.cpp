// A stand-in for a program of the suite: writes the number of arguments it got to the file named
// by REKENEN_TEST_MARKER, so that a test sees that it ran and how it was started. The file appears
// complete (written aside, then renamed).
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char**) {
    const char* marker = std::getenv("REKENEN_TEST_MARKER");
    if (!marker) return 1;
    const std::string aside = std::string(marker) + ".part";
    std::FILE* f = std::fopen(aside.c_str(), "w");
    if (!f) return 1;
    std::fprintf(f, "arguments: %d\n", argc - 1);
    if (std::fclose(f) != 0) return 1;
    return std::rename(aside.c_str(), marker) == 0 ? 0 : 1;
}
