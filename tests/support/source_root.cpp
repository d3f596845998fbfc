/*
 * Gives the ORVANE_SOURCE_ROOT macro, fixed at compile time, as a path.
 */
#include "tests/support/source_root.h"

std::filesystem::path SourceRoot() {
    return ORVANE_SOURCE_ROOT;
}
