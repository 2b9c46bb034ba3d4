#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/Injectable.h"
#include "engine/messaging/IPublisher.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Battle/RunRecord/Experience/ExperienceEvents.h"
#include "game/Battle/Session/HudEvents.h"
#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"
#include "game/Progress/Levels/Events/LevelEvents.h"
#include "game/Utils/Event.h"

namespace game {

class IPlayer;
class IPriceElement;
class IStatUpgradeProgression;
class IdleExperienceController;
class Lock;
class ParamAvailabilityResolver;

// One stat of the fold-away panel: its name, value, level and the price of its next level, one of four
// layers (available, not available, locked by wave, locked by an extra condition), and the press that
// buys the level with battle experience.
class StatUpgradeButton : public engine::Component, public engine::Injectable<StatUpgradeButton> {
public:
    static constexpr std::string_view TypeName = "StatUpgradeButton";
    static constexpr std::string_view StatUpgradeLockKey = "StatUpgradeLock";
    static constexpr std::string_view MaxText = "MAX";

    DefinitionRef<ParamModificatorBoosterData> _booster;
    engine::Ref<engine::Text> _cost;
    engine::Ref<engine::Text> _statParameter;
    engine::Ref<engine::Text> _statValue;
    engine::Ref<engine::Text> _levelStat;
    engine::Ref<engine::Text> _waveLockText;
    engine::Ref<engine::Text> _extraLockText;
    engine::Ref<engine::Button> _upgradeButton;
    engine::Ref<engine::SceneObject> _likeIcon;
    engine::Ref<engine::SceneObject> _blocker;
    engine::Ref<engine::SceneObject> _enabled;
    engine::Ref<engine::SceneObject> _disabled;
    engine::Ref<engine::SceneObject> _lockDisabled;
    engine::Ref<engine::SceneObject> _extraLockDisabled;
    // Shows the text of StatUpgradeLockKey with the stat's name.
    engine::Ref<engine::Text> _statUpgradeLockFormat;
    float _animationTime = 0.2f;
    engine::Ref<engine::Image> _pressedBackgroundImage;
    std::optional<std::int32_t> FixedButtonIndex;
    std::optional<std::string> FixedLocalizationKey;

    // Without the run's stat progression the button stays as its template made it.
    void Inject(IStatUpgradeProgression* progression, IPlayer& player, IdleExperienceController& experience,
                engine::IPublisher<StatUpgradedEvent>& statUpgradedPublisher,
                engine::ISubscriber<StatUpgradedEvent>& statUpgradedSubscriber,
                engine::ISubscriber<WaveFinishedEvent>& waveFinished,
                engine::ISubscriber<ExperienceCountChanged>& experienceChanged,
                ILocalizationManager& localizationManager, ParamAvailabilityResolver& availability);

    void Start() override;
    void OnDestroy() override;

    void Upgrade();
    void OnLanguageChanged(const LocalizationChanged& message);
    void UpdateUIVisibility();
    void TryUnlock() { UpdateUIVisibility(); }
    void UpdateState();
    void UpdateLevelText();
    std::string GetCurrentValue() const;

    const ParamModificatorBoosterData* Booster() const { return _booster.TryGet(); }
    bool IsPartEquipped = false;
    bool IsLockedByWave = false;
    bool IsLockedByExtra = false;
    bool IsMaxedOut = false;
    // Set once at the end of the start-up: false for a stat this battle does not offer.
    const std::optional<bool>& IsInitialized() const { return _isInitialized; }
    // Raised on each refresh while the stat is at its maximum level.
    Event<> OnMaxedOut;

    const engine::Sequence& PressAnimation() const { return _animation; }

    template <class V>
    void Visit(V& v) {
        v("_booster", _booster);
        v("_cost", _cost);
        v("_statParameter", _statParameter);
        v("_statValue", _statValue);
        v("_levelStat", _levelStat);
        v("_waveLockText", _waveLockText);
        v("_extraLockText", _extraLockText);
        v("_upgradeButton", _upgradeButton);
        v("_likeIcon", _likeIcon);
        v("_blocker", _blocker);
        v("_enabled", _enabled);
        v("_disabled", _disabled);
        v("_lockDisabled", _lockDisabled);
        v("_extraLockDisabled", _extraLockDisabled);
        v("_statUpgradeLockFormat", _statUpgradeLockFormat);
        v("_animationTime", _animationTime);
        v("_pressedBackgroundImage", _pressedBackgroundImage);
        v("FixedButtonIndex", FixedButtonIndex);
        v("FixedLocalizationKey", FixedLocalizationKey);
    }

private:
    engine::Task<void> StartUp(engine::CancellationToken token);
    void RefreshAffordability();
    void ApplyAffordability();
    void OnStatUpgraded(const StatUpgradedEvent& message);
    void Animate();
    void FadeBackground(float alpha, bool easeOut);

    IStatUpgradeProgression* _progression = nullptr;
    IPlayer* _player = nullptr;
    IdleExperienceController* _experience = nullptr;
    engine::IPublisher<StatUpgradedEvent>* _statUpgradedPublisher = nullptr;
    engine::ISubscriber<StatUpgradedEvent>* _statUpgradedSubscriber = nullptr;
    engine::ISubscriber<WaveFinishedEvent>* _waveFinished = nullptr;
    engine::ISubscriber<ExperienceCountChanged>* _experienceChanged = nullptr;
    ILocalizationManager* _localizationManager = nullptr;
    ParamAvailabilityResolver* _availability = nullptr;

    // The count of the next level's first price element (battle experience); none at the last level.
    // Kept by value: the progression rebuilds its price on every purchase, auto play's included.
    std::optional<std::uint32_t> _upgradePrice;
    engine::Sequence _animation;
    float _animationStartedAt = 0;
    engine::Tween _backgroundFade;
    bool _backgroundChangedOnUpdate = false;
    float _actionDelayAfterButtonPressed = 0;
    std::optional<bool> _isInitialized;
    // The booster the name texts were made for; none until they are made, and after a language change.
    const ParamModificatorBoosterData* _namedFor = nullptr;
    // The extra lock whose name `_extraLockText` shows; none after a language change.
    const Lock* _extraLockNamed = nullptr;
    std::vector<engine::Subscription> _subscriptions;
    std::optional<ILocalizationManager::Subscription> _languageSubscription;
};

}  // namespace game
