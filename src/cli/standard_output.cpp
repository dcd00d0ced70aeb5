#include "cli/standard_output.h"

#include <iostream>

namespace cyclora::cli {

int finishStandardOutput() {
    std::cout.flush();
    if (std::cout)
        return 0;
    std::cerr << "cyclora-cli: cannot write to standard output\n";
    return 2;
}

} // namespace cyclora::cli
