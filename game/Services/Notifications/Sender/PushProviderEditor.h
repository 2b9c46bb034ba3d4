#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/TypeList.h"
#include "engine/platform/FileBatchWriter.h"
#include "game/Services/Notifications/Sender/IPushProvider.h"

namespace engine {
class Application;
}

namespace game {

class IPushNotificationPermissionChecker;

// The local notifications of a desktop: what would be handed to the operating system is kept in
// "ScheduledNotifications.json" in the data folder (the channel and each notification with its local
// fire time and intent data), written again on every change by the file worker, as the saves are: the
// main thread only builds the text, and changes close together are written once, the last one.
class PushProviderEditor final : public IPushProvider {
public:
    using Interfaces = engine::TypeList<IPushProvider>;
    using Dependencies = engine::TypeList<const engine::Application&, IPushNotificationPermissionChecker&>;
    static constexpr std::string_view FileName = "ScheduledNotifications.json";
    static constexpr std::string_view SmallIconName = "notification_small_icon";
    // The application's name, which names the channel.
    static constexpr std::string_view GameName = "game";
    // The channel's importance on the platform's scale (None 0, Low 2, Default 3, High 4).
    static constexpr int ImportanceHigh = 4;

    PushProviderEditor(const engine::Application& application,
                       IPushNotificationPermissionChecker& permissionChecker);

    void Reset() override;
    // Refused with a warning without the permission.
    void SchedulePush(std::string_view pushId, std::string_view title, std::string_view description,
                      engine::DateTime fireTime) override;

    const std::filesystem::path& FilePath() const { return _path; }

private:
    // One notification as handed to the scheduler.
    struct PushData {
        std::string title;
        std::string desc;
        engine::DateTime fireTime;
        std::string intentData;
    };
    void Write();

    std::filesystem::path _path;
    std::string _gameName;
    IPushNotificationPermissionChecker& _permissionChecker;
    std::vector<PushData> _notifications;
    engine::FileBatchWriter _writer;
};

}  // namespace game
