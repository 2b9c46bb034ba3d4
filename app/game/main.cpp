#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <tuple>
#include <vector>

#include "app/game/CommandLine.h"
#include "app/game/ContentPack.h"
#include "app/game/Product.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/core/TimeSpan.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputScriptRunner.h"
#include "engine/platform/Application.h"
#include "engine/platform/File.h"
#include "engine/platform/Platform.h"
#include "engine/platform/StopSignals.h"
#include "engine/random/Random.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/FrameNotes.h"
#include "engine/scene/SceneSystem.h"
#include "game/Battle/Run/Loading/IdleLoadingModule.h"
#include "game/Cheats/CheatsInstaller.h"
#include "game/Cheats/CheatsScriptCommand.h"
#include "game/Cheats/CheatsVariables.h"
#include "game/Cheats/Console/DevConsole.h"
#include "game/Contexts/AppRoot.h"
#include "game/Contexts/Installers/GameTypes.h"
#include "game/Core/App/SaveLoad/SaveLoadInstaller.h"
#include "game/Services/Saves/SavesManager.h"
#include "game/Utils/Monitoring/LogManager.h"

namespace {

int Fail(int status, const std::string& message) {
    std::fprintf(stderr, "game: %s\n", message.c_str());
    return status;
}

// A script's console lines reach the root's developer console.
void RunScriptConsoleLine(const std::string& name, const std::string* value) {
    game::AppRoot* root = game::AppRoot::Current();
    if (!root) throw engine::InvalidOperationException("the game's root scope is not built yet");
    engine::Container& container = root->GetContainer();
    game::RunCheatsScriptCommand(container.Resolve<game::DevConsole>(),
                                 container.Resolve<game::CheatsVariables>(), name, value);
}

}  // namespace

int main(int argc, char** argv) {
    app::CommandLine line;
    try {
        line = app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const engine::ArgumentException& e) {
        return Fail(app::ExitUsage, std::string(e.what()) + " (game --help lists the options)");
    }
    if (line.help) {
        std::fputs(app::Usage().c_str(), stdout);
        return app::ExitDone;
    }
    if (line.version) {
        std::fputs(app::VersionLine().c_str(), stdout);
        return app::ExitDone;
    }

    // A script that cannot be read stops the game before anything runs.
    std::optional<engine::InputScript> script;
    if (line.script) {
        try {
            script = engine::InputScript::Load(*line.script);
        } catch (const engine::Exception& e) {
            return Fail(app::ExitUsage, e.what());
        }
    }

    if (line.verbose) engine::Log::SetDebugEnabled(true);

    // A screenshot that could not be written is known before anything runs.
    if (line.screenshot) {
        const std::filesystem::path folder = line.screenshot->parent_path().empty()
                                                 ? std::filesystem::path(".")
                                                 : line.screenshot->parent_path();
        std::error_code error;
        if (!std::filesystem::is_directory(folder, error))
            return Fail(app::ExitUsage, "no folder " + folder.string() + " for the screenshot");
    }
    // The script's pictures go to --screenshots, else beside --screenshot's file, else here.
    const bool scriptTakesPictures =
        script &&
        std::any_of(script->Steps().begin(), script->Steps().end(), [](const engine::InputScriptStep& step) {
            return step.kind == engine::InputScriptStep::Kind::Screenshot;
        });
    std::filesystem::path pictureFolder = ".";
    if (line.screenshotFolder) {
        pictureFolder = *line.screenshotFolder;
    } else if (line.screenshot && !line.screenshot->parent_path().empty()) {
        pictureFolder = line.screenshot->parent_path();
    }
    if (line.screenshotFolder) {
        std::error_code error;
        if (!std::filesystem::is_directory(pictureFolder, error))
            return Fail(app::ExitUsage,
                        "no folder " + pictureFolder.string() + " for the script's screenshots");
    }

    engine::EngineOptions options;
    options.headless = line.headless;
    options.applicationName = std::string(app::Product::Folder());
    options.title = std::string(app::Product::Name());
    options.version = std::string(app::Product::Version());
    // Headless runs draw only to take a screenshot.
    options.drawOffscreen = line.headless && (line.screenshot.has_value() || scriptTakesPictures);
    if (line.size) std::tie(options.screenWidth, options.screenHeight) = *line.size;
    if (line.dataFolder) options.dataFolder = *line.dataFolder;
    if (line.clockAheadSeconds)
        options.clockAhead = engine::TimeSpan::FromSeconds(static_cast<double>(*line.clockAheadSeconds));
    // The saves are keyed by the device identifier: a disagreement of its copies goes to the one they read
    // with.
    options.identifierCheck = game::SaveLoadInstaller::DeviceIdentifierCheck();
    if (line.contentFolder) {
        options.contentFolder = *line.contentFolder;
    } else {
        // The pack installed or built beside the program, so that it can be moved.
        options.contentFolder =
            app::ContentPack::Find(app::ContentPack::ExecutablePath(), app::Product::Folder());
        if (options.contentFolder.empty())
            return Fail(app::ExitFailed, "no content pack beside the program; name one with --content DIR");
    }
    std::error_code error;
    if (!std::filesystem::is_directory(options.contentFolder, error))
        return Fail(app::ExitFailed, "no content folder " + options.contentFolder.string());

    // Ctrl-C and SIGTERM end the run as closing the window does: the pause save, then exit 0.
    engine::StopSignals::Install();

    std::unique_ptr<engine::Engine> engine;
    try {
        engine = std::make_unique<engine::Engine>(options);
    } catch (const std::exception& e) {
        // No display, an unusable data folder...: say so plainly, without a stack trace.
        return Fail(app::ExitFailed, e.what());
    }
    try {
        // The file log mirrors the engine's log from before the first scene on.
        game::LogManager::Init(engine->GetPlatform());
        // Before anything draws or makes a generator, so that the same seed replays the same run.
        if (line.seed) engine::Random::InitState(*line.seed);
        // Documents and tables name the game's component and record types.
        game::GameTypes::Register();
        game::SavesManager::Init();
        if (line.server) game::AppRoot::ServerAddress = *line.server;
        // A scripted run of a development build is a development run: its console commands work.
        if (script && app::Product::DevelopmentBuild()) game::CheatsInstaller::UseWorkingService = true;
        if (line.battle)
            game::IdleLoadingModule::DevelopmentBattle =
                game::IdleLoadingModule::DevelopmentStart{line.battle->mode, line.battle->wave};
        if (line.scene) {
            // A scene of development: the root is built at once and the scene joins its scope.
            game::AppRoot::Init();
            engine->Scenes().LoadScene(*line.scene);
        } else {
            // As a phone starts: the preload scene builds the root and hands over to the start scene.
            engine->Scenes().LoadScene("Preload");
        }
    } catch (const std::exception& e) {
        // The root scope could not start: the content, its tables or the data folder are at fault.
        return Fail(app::ExitFailed,
                    "cannot start with the content in " + options.contentFolder.string() + ": " + e.what());
    }
    try {
        std::unique_ptr<engine::InputScriptRunner> runner;
        if (script) {
            engine::InputScriptRunner::Options scriptOptions;
            scriptOptions.console = RunScriptConsoleLine;
            scriptOptions.screenshot = [&engine, pictureFolder](const std::string& fileName) {
                const std::filesystem::path file = pictureFolder / fileName;
                engine->CaptureScreenshot(file);
                // Beside it, what the checks of reference pictures read: where the UI lies over the
                // scene and what an empty scene shows.
                std::filesystem::path notes = file;
                engine::File::WriteAllText(notes.replace_extension(".json"),
                                           engine::FrameNotes::Of(*engine).ToJson());
                engine::Log::Info("Screenshot " + file.string());
            };
            runner = std::make_unique<engine::InputScriptRunner>(
                engine->Loop(), engine->Input(), engine->GetPlatform().GetScreen(), std::move(*script),
                std::move(scriptOptions));
        }
        // A scripted run goes as fast as it can, in the same frames on any machine; one that talks to a
        // game server keeps to real time, in which the server answers.
        engine::RunLimit limit{line.frames, line.seconds, runner != nullptr && !line.server};
        int code = engine->Run(limit);
        if (line.screenshot) {
            try {
                engine->CaptureScreenshot(*line.screenshot);
                engine::Log::Info("Screenshot " + line.screenshot->string());
            } catch (const engine::Exception& e) {
                engine::Log::Error(std::string("No screenshot: ") + e.what());
                code = app::ExitFailed;
            }
        }
        if (runner && !runner->Finished()) {
            engine::Log::Error("The run ended before the script did (at line " +
                               std::to_string(runner->CurrentLine()) + ").");
            if (code == app::ExitDone) code = app::ExitFailed;
        }
        // Leaving the game sends it to the background first, as a phone does before it ends an app, so
        // that what changed since the last save point is saved.
        engine->GetPlatform().GetApplication().RaisePause(true);
        engine->RunFrame();
        if (code == 0 && game::SavesManager::LastSaveFailed()) {
            engine::Log::Error("The last save left records unwritten (see the errors above).");
            code = 1;
        }
        engine::Log::Info("Exit with code " + std::to_string(code));
        // A run that a failure ended says which, where a person running it looks.
        const std::string& reason = engine->Loop().QuitReason();
        if (code != app::ExitDone && !reason.empty()) std::fprintf(stderr, "game: %s\n", reason.c_str());
        return code;
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
        return app::ExitFailed;
    }
}
