#pragma once
// The commands of cyclora-cli; each returns the process exit code.
#include <string>
#include <vector>

namespace cyclora::cli {

int runDay(const std::vector<std::string>& args);
int runPeople(const std::vector<std::string>& args);
int runForecast(const std::vector<std::string>& args);
int runCompat(const std::vector<std::string>& args);
int runRemind(const std::vector<std::string>& args);

} // namespace cyclora::cli
