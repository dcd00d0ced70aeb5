#include "cli/commands.h"

#include <iostream>

namespace cyclora::cli {

// Placeholder until the forecast lands.
int runForecast(const std::vector<std::string>&) {
    std::cerr << "cyclora-cli: forecast is not available yet\n";
    return 2;
}

} // namespace cyclora::cli
