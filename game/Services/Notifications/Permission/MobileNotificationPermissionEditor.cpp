/*
 * Simulates the permission prompt with a timer and keeps the grant as a preference, which
 * HasPermission reads back.
 */
#include "game/Services/Notifications/Permission/MobileNotificationPermissionEditor.h"

#include "engine/async/FrameAwaiters.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/Core/App/Preferences/IPreferencesProvider.h"

namespace game {

bool MobileNotificationPermissionEditor::HasPermission() const {
    return PreferencesProvider.Read<bool>(EditorNotificationPermission, false);
}

engine::Task<void> MobileNotificationPermissionEditor::RequestPermission() {
    double elapsed = 0;
    // Time is summed from frame deltas, and the log line repeats every frame until the sum exceeds
    // PromptSeconds.
    while (elapsed <= PromptSeconds) {
        engine::Log::Info("MobileNotificationPermission: Trying to get permission");
        co_await engine::NextFrame();
        elapsed += engine::Time::DeltaTime();
    }
    engine::Log::Info("MobileNotificationPermission: Done");
    // Written before PermissionGranted, so a listener that asks HasPermission finds the new value.
    PreferencesProvider.Write(EditorNotificationPermission, true);
    PermissionGranted();
}

}  // namespace game
