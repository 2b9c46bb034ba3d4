/*
 * Keeps the schedule in memory and mirrors it to a JSON file instead of showing anything. Reset
 * and SchedulePush both change the list first and then call Write, which builds the whole document
 * anew and hands it to the file writer without waiting. The list starts empty and is not read back
 * from the file, so the first write of a run replaces what an earlier run left there.
 */
#include "game/Services/Notifications/Sender/PushProviderEditor.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/serialization/JsonWriter.h"
#include "game/Services/Notifications/Permission/IPushNotificationPermissionChecker.h"

namespace game {
namespace {

// A write that fails loses only this record of the schedule: the next change writes it whole again.
engine::Task<void> ReportFailures(engine::Task<std::vector<engine::FileWriteFailure>> writing) {
    // The task is taken by value, so this coroutine's own frame keeps it alive after Write has
    // returned.
    const std::vector<engine::FileWriteFailure> failures = co_await std::move(writing);
    for (const engine::FileWriteFailure& failure : failures)
        engine::Log::Warning("Scheduled notifications are not recorded: " + failure.reason);
}

}  // namespace

PushProviderEditor::PushProviderEditor(const engine::Application& application,
                                       IPushNotificationPermissionChecker& permissionChecker)
    : _path(application.PersistentDataPath() / std::string(FileName)),
      _gameName(GameName),
      _permissionChecker(permissionChecker) {}

void PushProviderEditor::Reset() {
    _notifications.clear();
    // The file stays, with the channel and an empty "notifications" array.
    Write();
    engine::Log::Info("[PUSH | Cleared ]");
}

void PushProviderEditor::SchedulePush(std::string_view pushId, std::string_view title,
                                      std::string_view description, engine::DateTime fireTime) {
    // A refusal leaves both the list and the file as they were.
    if (!_permissionChecker.HasPermission()) {
        engine::Log::Warning("[PUSH | Could not schedule push " + std::string(pushId) +
                             ": permission not granted");
        return;
    }
    // The intent data has the same form as on the phones: the push id, "&", then the local fire
    // time.
    _notifications.push_back({std::string(title), std::string(description), fireTime,
                              std::string(pushId) + "&" + fireTime.ToString()});
    Write();
    engine::Log::Info("[PUSH | Scheduled to " + fireTime.ToUniversalTime().ToString() + " (UTC) or " +
                      fireTime.ToString() + " (LOCAL)]: " + std::string(title) + ": " +
                      std::string(description));
}

// The channel is written every time, even with no notifications. Begin and End calls must stay
// paired, and each Key must be followed by exactly one value, object or array.
void PushProviderEditor::Write() {
    engine::JsonWriter writer;
    writer.BeginObject();
    writer.Key("channel");
    writer.BeginObject();
    writer.Key("id");
    writer.WriteString(_gameName);
    writer.Key("name");
    writer.WriteString(_gameName);
    writer.Key("description");
    writer.WriteString(_gameName + " Notifications");
    writer.Key("importance");
    writer.WriteInt(ImportanceHigh);
    writer.EndObject();
    writer.Key("notifications");
    writer.BeginArray();
    for (const PushData& push : _notifications) {
        writer.BeginObject();
        writer.Key("title");
        writer.WriteString(push.title);
        writer.Key("text");
        writer.WriteString(push.desc);
        writer.Key("smallIcon");
        writer.WriteString(SmallIconName);
        writer.Key("fireTime");
        // Local time down to the second, with no offset or zone in the text.
        writer.WriteString(push.fireTime.ToString("yyyy'-'MM'-'dd'T'HH':'mm':'ss"));
        writer.Key("intentData");
        writer.WriteString(push.intentData);
        writer.EndObject();
    }
    writer.EndArray();
    writer.EndObject();
    const std::string text = writer.Take();
    std::vector<engine::FileWrite> files(1);
    files[0].path = _path;
    // The bytes are copied, since the text ends with this method while the write may still be
    // running.
    files[0].bytes.assign(text.begin(), text.end());
    ReportFailures(_writer.Write(std::move(files))).Forget();
}

}  // namespace game
