#pragma once
// The command line of the toybox binary.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tb {

struct Options {
    bool headless = false;
    bool driver = false;
    bool help = false;
    std::optional<std::string> dataDir;
    std::optional<std::uint64_t> seed;
    int screenWidth = 1080;
    int screenHeight = 1920;
    std::optional<std::string> servicesFile;
    std::optional<int> frames;  // stop after this many frames (headless default: 60)
};

struct ParsedOptions {
    Options options;
    std::string error;  // empty when the command line was understood
};

ParsedOptions parseOptions(const std::vector<std::string>& args);
const char* usageText();

}  // namespace tb
