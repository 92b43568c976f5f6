#pragma once
// The figures of one platform, each from fresh child processes run on it.

#include <string>
#include <vector>

namespace bench {

constexpr int kRuns = 15;

struct Platform {
    std::string name;  // as QT_QPA_PLATFORM takes it
    std::vector<std::string> environment;
};

struct PlatformFigures {
    std::string platform;
    double formStartMs;
    double bareStartMs;
    double firstClickWaitMs;
    double clickUs;
    double formPeakMiB;
    double barePeakMiB;
    double clicksPeakMiB;
};

PlatformFigures measure(const std::string& self, const Platform& platform);

}  // namespace bench
