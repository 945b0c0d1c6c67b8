/*
 * Starts Delen by passing its program record to the shared start-up routine.
 */
#include "program.h"
#include "runprogram.h"

int main(int argc, char** argv) {
    return frame::runProgram(argc, argv, delen::program());
}
