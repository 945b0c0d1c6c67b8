// Rekenen: the start menu of the suite.
#include "program.h"
#include "runprogram.h"

int main(int argc, char** argv) {
    // The programs it starts find the desktop's own scale factor, as this one did: the zoom is
    // set in the application, not in the environment.
    return frame::runProgram(argc, argv, rekenen::program());
}
