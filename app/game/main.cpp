#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/game/CommandLine.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneSystem.h"
#include "game/Utils/UtilsComponents.h"

int main(int argc, char** argv) {
    app::CommandLine line;
    try {
        line = app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const engine::ArgumentException& e) {
        std::fprintf(stderr, "game: %s\n%s", e.what(), app::Usage().c_str());
        return 2;
    }
    if (line.help) {
        std::fputs(app::Usage().c_str(), stdout);
        return 0;
    }

    engine::EngineOptions options;
    options.headless = line.headless;
    if (line.dataFolder) options.dataFolder = *line.dataFolder;
    if (line.contentFolder) options.contentFolder = *line.contentFolder;

    std::unique_ptr<engine::Engine> engine;
    try {
        engine = std::make_unique<engine::Engine>(options);
    } catch (const std::exception& e) {
        // No display, an unusable data folder...: say so plainly, without a stack trace.
        std::fprintf(stderr, "game: %s\n", e.what());
        return 1;
    }
    try {
        game::RegisterUtilsComponents();
        // No scene is named yet: boot into an empty one.
        engine->Scenes().RegisterSceneBuilder("Empty", [](engine::Scene&) {});
        engine->Scenes().LoadScene("Empty");
        engine::RunLimit limit{line.frames, line.seconds};
        int code = engine->Run(limit);
        engine::Log::Info("Exit with code " + std::to_string(code));
        return code;
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
        return 1;
    }
}
