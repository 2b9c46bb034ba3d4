#include "game/Contexts/Starters/ProgressResetter.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "game/Contexts/Starters/LoadSavedSceneStarter.h"
#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Progress/Economy/Locks/LocksResolver.h"
#include "game/Progress/Tutorial/TutorialModule.h"
#include "game/Services/Saves/SavesManager.h"

namespace game {

void ProgressResetter::Start() {
    LocksResolver& locks = _resolver.Resolve<LocksResolver>();
    TutorialModule* tutorial = _resolver.TryResolve<TutorialModule>();
    const bool complete = locks.IsUnlocked(_tutorData.tutorCondition);
    if (tutorial) {
        tutorial->SetIsTutorComplete(complete);
        tutorial->SetCustomEventGate(
            [&locks, gate = _tutorData.tutorLockForCustomEvent] { return locks.IsUnlocked(gate); });
    }
    if (complete) return;
    engine::Log::Info("The tutorial is not finished: the progress of this device is not kept");
    // The first start keeps its date (a wipe must not make an old player look new), and the consent and
    // the sign-in choice stay given: the player is not asked again for what they already answered.
    struct Kept {
        std::string_view key;
        std::optional<std::string> text;
        std::optional<int> number;
    };
    Kept kept[] = {{ITimeProvider::FirstStartTimeKey, {}, {}},
                   {LoadSavedSceneStarter::PlayerAcceptPrivacyPolicyPrefsKey, {}, {}},
                   {LoadSavedSceneStarter::NoSocialServicesChosen, {}, {}}};
    // A value that no stored text is: it tells an integer from a text.
    constexpr std::string_view notText = "\x01not-a-text";
    for (Kept& entry : kept) {
        if (!_preferences.HasKey(entry.key)) continue;
        std::string text = _preferences.GetString(entry.key, notText);
        if (text == notText)
            entry.number = _preferences.GetInt(entry.key);
        else
            entry.text = std::move(text);
    }
    _preferences.DeleteAll();
    for (const Kept& entry : kept) {
        if (entry.text) _preferences.SetString(entry.key, *entry.text);
        if (entry.number) _preferences.SetInt(entry.key, *entry.number);
    }
    _preferences.Save();
    SavesManager::disableSave = true;
}

}  // namespace game
