#pragma once

#include <filesystem>
#include <optional>

#include "engine/di/TypeList.h"
#include "engine/platform/AppendStream.h"
#include "game/Core/Analytics/Abstractions/IAnalyticsProvider.h"

namespace engine {
class Application;
}

namespace game {

// The analytics stand-in of this build: no event leaves the device. Each event and user parameter is
// appended as one JSON line to "AnalyticsEvents.jsonl" in the data folder:
//
//   {"time":"2024-05-06T10:20:30Z","event":"GameSettings","networks":4,"parameters":{"SettingValue":0}}
//   {"time":"2024-05-06T10:20:31Z","param":"SocialId","value":"42","networks":4}
//
// A file that cannot be written turns the stand-in off with one warning. Main thread only.
class LocalAnalyticsProvider final : public IAnalyticsProvider {
public:
    using Interfaces = engine::TypeList<IAnalyticsProvider>;
    using Dependencies = engine::TypeList<engine::Application&>;
    static constexpr std::string_view FileName = "AnalyticsEvents.jsonl";

    // In the application's data folder.
    explicit LocalAnalyticsProvider(const engine::Application& application);
    explicit LocalAnalyticsProvider(const std::filesystem::path& dataFolder);

    void TrackEvent(std::string_view name, AnalyticsParameters& parameters,
                    AnalyticsNetworkType networks) override;
    void SetParam(std::string_view name, std::string_view value, AnalyticsNetworkType networks) override;

    const std::filesystem::path& FilePath() const { return _path; }

private:
    void WriteLine(const std::string& line);

    std::filesystem::path _path;
    std::optional<engine::AppendStream> _stream;
    bool _failed = false;
};

}  // namespace game
