#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

// Options of the `game` executable.
struct CommandLine {
    bool headless = false;
    std::optional<std::filesystem::path> dataFolder;
    std::optional<std::filesystem::path> contentFolder;
    std::optional<std::int64_t> frames;
    std::optional<double> seconds;
    std::optional<std::filesystem::path> script;
    std::optional<std::string> server;
    std::optional<std::filesystem::path> screenshot;
    // The screen (headless) or window size in pixels.
    std::optional<std::pair<int, int>> size;
    // The content scene to start in; without it, "Boot".
    std::optional<std::string> scene;
    bool help = false;
};

// Parses argv (without the program name). Throws engine::ArgumentException naming the bad option.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

std::string Usage();

}  // namespace app
