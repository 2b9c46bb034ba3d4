#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/Data/LevelMode.h"

namespace app {

// A battle to start in at once (development): the level mode and the global wave index.
struct BattleStart {
    game::LevelMode mode = game::LevelMode::Main;
    std::int32_t wave = 0;
};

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
    // Where a script's screenshot steps write their pictures; without it, beside --screenshot's file,
    // else the working folder.
    std::optional<std::filesystem::path> screenshotFolder;
    // The screen (headless) or window size in pixels.
    std::optional<std::pair<int, int>> size;
    // The content scene to start in; without it, "Boot".
    std::optional<std::string> scene;
    // Set: the hand-over after sign-in starts this battle instead of the meta scene.
    std::optional<BattleStart> battle;
    // The seed of the engine's global random sequence, which every generator of the game derives from.
    std::optional<std::uint64_t> seed;
    // A scripted or limited headless run's wall clock starts this many seconds ahead of the device's.
    std::optional<std::uint64_t> clockAheadSeconds;
    // Debug lines (module creation, service start-up) are shown too.
    bool verbose = false;
    bool help = false;
    bool version = false;
};

// Exit statuses of the program.
enum ExitStatus : int {
    ExitDone = 0,
    // Failed at run time: the start, a script step, the data folder.
    ExitFailed = 1,
    // A wrong command line or an unreadable script.
    ExitUsage = 2,
};

// Parses argv (without the program name): `--option value` and `--option=value`. Throws
// engine::ArgumentException naming the bad option: an unknown one, a missing or empty value, a value
// out of range, an option that this build does not offer yet.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The help text: every option with its argument, default and meaning, the exit statuses and where the
// program keeps its data and log.
std::string Usage();

// One line for `--version`: the product, its version and the kind of build.
std::string VersionLine();

}  // namespace app
