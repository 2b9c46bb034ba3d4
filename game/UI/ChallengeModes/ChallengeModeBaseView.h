#pragma once

#include <cstdint>
#include <optional>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Localization/Abstractions/ILocalizedObject.h"
#include "game/Data/LevelMode.h"
#include "game/Utils/Event.h"

namespace game {

class ChallengeModesModule;
class IBaseChallengeConfig;

// What every challenge mode view shares: its mode's record, the modes module and the localisation, the
// live ticket and ad-entry figures, and a button refresh on each sweep of its mode while enabled.
class ChallengeModeBaseView : public engine::Component,
                              public engine::Injectable<ChallengeModeBaseView>,
                              public ILocalizedObject {
public:
    void Inject(ChallengeModesModule* modesModule = nullptr,
                ILocalizationManager* localizationManager = nullptr);

    const IBaseChallengeConfig* Config() const { return _config; }
    std::int64_t TicketCount() const;
    std::int32_t AdWatchedCount() const;
    std::int32_t AdLeftCount() const;
    bool HasEnoughTickets() const { return TicketCount() > 0; }
    // No ticket held and an ad entry left today.
    bool CanWatchAd() const;

    void OnLanguageChanged(const LocalizationChanged&) override {}
    virtual void UpdateButtons() {}
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    void SetConfig(const IBaseChallengeConfig* config) { _config = config; }
    ChallengeModesModule* ModesModule() const { return _modesModule; }
    ILocalizationManager* LocalizationManager() const { return _localizationManager; }

private:
    const IBaseChallengeConfig* _config = nullptr;
    ChallengeModesModule* _modesModule = nullptr;
    ILocalizationManager* _localizationManager = nullptr;
    std::optional<ILocalizationManager::Subscription> _languageChanges;
    Event<LevelMode>::Subscription _stateChanged;
};

}  // namespace game
