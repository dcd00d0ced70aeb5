#include "cli/commands.h"

#include <iostream>

namespace cyclora::cli {

// Placeholder until the names database lands.
int runPeople(const std::vector<std::string>&) {
    std::cerr << "cyclora-cli: people is not available yet\n";
    return 2;
}

} // namespace cyclora::cli
