#pragma once
// Runs this program again, in one of its measuring modes and with an environment of the
// caller's choosing, and reads the figures it writes to stdout as "key value" lines.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

using Figures = std::map<std::string, long long, std::less<>>;

struct ChildRun {
    std::int64_t spawnNs;  // taken just before the spawn
    Figures figures;
};

// The path of the running executable.
std::string selfPath();

// Throws with what the child wrote to stderr when it does not end with status 0.
ChildRun runChild(const std::string& self, std::string_view mode, const std::vector<std::string>& environment);

// Throws when the run did not report the figure.
long long figure(const ChildRun& run, std::string_view key);

}  // namespace bench
