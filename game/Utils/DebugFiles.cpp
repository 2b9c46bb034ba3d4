#include "game/Utils/DebugFiles.h"

#include "engine/platform/Application.h"
#include "engine/platform/File.h"

namespace game {

bool DebugFiles::DebugFileEnabled(const engine::Application& application, std::string_view fileName) {
    return DebugFileEnabled(application.PersistentDataPath(), fileName);
}

bool DebugFiles::DebugFileEnabled(const std::filesystem::path& dataFolder, std::string_view fileName) {
    // A marker names a file of the folder itself, never one elsewhere.
    if (fileName.empty() || fileName == "." || fileName == ".." ||
        fileName.find('/') != std::string_view::npos || fileName.find('\\') != std::string_view::npos) {
        return false;
    }
    return engine::File::Exists(dataFolder / std::string(fileName));
}

}  // namespace game
