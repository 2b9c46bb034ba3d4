#pragma once

#include <filesystem>
#include <string_view>

namespace engine {
class Application;
}

namespace game {

// Debug switches a tester turns on by placing a marker file (its content is not read) in the app's
// persistent data folder.
class DebugFiles {
public:
    // True when a file of that plain name exists directly in the application's data folder; false for
    // names with a folder part.
    static bool DebugFileEnabled(const engine::Application& application, std::string_view fileName);
    static bool DebugFileEnabled(const std::filesystem::path& dataFolder, std::string_view fileName);
};

}  // namespace game
