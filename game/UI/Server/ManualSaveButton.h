#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class ILocalizationManager;
class ITimeProvider;
class LastSaveTimeProvider;
class SavesManager;
class ServerManager;
class UiWindowsManager;

// The profile screen's save button: uploads the saves now, through the request blocker, and shows how
// long ago the last server save was ("-" before the first). Usable while the server is reachable and
// the start-up call has succeeded.
class ManualSaveButton : public engine::Component, public engine::Injectable<ManualSaveButton> {
public:
    static constexpr std::string_view TypeName = "ManualSaveButton";

    engine::Ref<engine::Button> _saveButton;
    engine::Ref<engine::Text> _lastSaveText;
    std::string _lastSaveTimeFormatKey = "ProfileWindow_LastSaveTime";
    // Seconds of game time between two refreshes of the text.
    float _timeUpdateInterval = 1;

    void Inject(SavesManager& savesManager, ServerManager& serverManager, UiWindowsManager& uiWindowsManager,
                ITimeProvider& timeProvider, ILocalizationManager& localizationManager,
                LastSaveTimeProvider& lastSaveTimeProvider);
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The last-save text as it reads now.
    std::string LastSaveText() const;
    // A click: the upload inside the request blocker; true when it succeeded.
    engine::Task<bool> Save();

    template <class V>
    void Visit(V& v) {
        v("_saveButton", _saveButton);
        v("_lastSaveText", _lastSaveText);
        v("_lastSaveTimeFormatKey", _lastSaveTimeFormatKey);
        v("_timeUpdateInterval", _timeUpdateInterval);
    }

private:
    engine::Task<void> RefreshText(engine::CancellationToken token);

    SavesManager* _savesManager = nullptr;
    ServerManager* _serverManager = nullptr;
    UiWindowsManager* _uiWindowsManager = nullptr;
    ITimeProvider* _timeProvider = nullptr;
    ILocalizationManager* _localizationManager = nullptr;
    LastSaveTimeProvider* _lastSaveTimeProvider = nullptr;
    std::optional<engine::CancellationTokenSource> _cts;
};

}  // namespace game
