// A stand-in for a program of the suite: writes the number of arguments it got, and then each on a
// line of its own, to the file named by REKENEN_TEST_MARKER, so that a test sees that it ran and
// how it was started. The file appears complete (written aside, then renamed).
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    const char* marker = std::getenv("REKENEN_TEST_MARKER");
    if (!marker) return 1;
    const std::string aside = std::string(marker) + ".part";
    std::FILE* f = std::fopen(aside.c_str(), "w");
    if (!f) return 1;
    std::fprintf(f, "arguments: %d\n", argc - 1);
    for (int i = 1; i < argc; ++i) std::fprintf(f, "%s\n", argv[i]);
    if (std::fclose(f) != 0) return 1;
    return std::rename(aside.c_str(), marker) == 0 ? 0 : 1;
}
