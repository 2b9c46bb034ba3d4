#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/game/CommandLine.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptRunner.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneSystem.h"
#include "game/Contexts/AppRoot.h"
#include "game/Contexts/Installers/GameTypes.h"
#include "game/Meta/Saves/SavesManager.h"
#include "game/Utils/Monitoring/LogManager.h"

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

    // A script that cannot be read stops the game before anything runs.
    std::optional<engine::InputScript> script;
    if (line.script) {
        try {
            script = engine::InputScript::Load(*line.script);
        } catch (const engine::Exception& e) {
            std::fprintf(stderr, "game: %s\n", e.what());
            return 2;
        }
    }

    engine::EngineOptions options;
    options.headless = line.headless;
    if (line.dataFolder) options.dataFolder = *line.dataFolder;
    // Without --content, the content pack the build assembled.
    options.contentFolder =
        line.contentFolder ? *line.contentFolder : std::filesystem::path(GAME_CONTENT_PACK_DIR);

    std::unique_ptr<engine::Engine> engine;
    try {
        engine = std::make_unique<engine::Engine>(options);
    } catch (const std::exception& e) {
        // No display, an unusable data folder...: say so plainly, without a stack trace.
        std::fprintf(stderr, "game: %s\n", e.what());
        return 1;
    }
    try {
        // The file log mirrors the engine's log from before the first scene on.
        game::LogManager::Init(engine->GetPlatform());
        // Documents and tables name the game's component and record types.
        game::GameTypes::Register();
        // No scene is named yet: boot into an empty one.
        engine->Scenes().RegisterSceneBuilder("Empty", [](engine::Scene&) {});
        engine->Scenes().LoadScene("Empty");
        game::SavesManager::Init();
        game::AppRoot::Init();
        std::unique_ptr<engine::InputScriptRunner> runner;
        if (script) {
            runner = std::make_unique<engine::InputScriptRunner>(
                engine->Loop(), engine->Input(), engine->GetPlatform().GetScreen(), std::move(*script));
        }
        engine::RunLimit limit{line.frames, line.seconds};
        int code = engine->Run(limit);
        if (runner && !runner->Finished()) {
            engine::Log::Error("The run ended before the script did (at line " +
                               std::to_string(runner->CurrentLine()) + ").");
            if (code == 0) code = 1;
        }
        // Leaving the game sends it to the background first, as a phone does before it ends an app, so
        // that what changed since the last save point is saved.
        engine->GetPlatform().GetApplication().RaisePause(true);
        engine->RunFrame();
        engine::Log::Info("Exit with code " + std::to_string(code));
        return code;
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
        return 1;
    }
}
