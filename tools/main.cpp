/*
 * Runs the toolbox on the standard streams and returns its result as exit code.
 */
#include "tools/toolbox.h"

#include <iostream>

int main(int argc, char** argv) {
    return RunTools(argc, argv, std::cout, std::cerr);
}
