/*
 * Declares the view for a single day of the login ladder. Its owner clones it, calls Init with the
 * day's rewards, listens to the button it exposes and calls SetState when the day's status may
 * have changed. The view neither works out that status nor claims anything itself.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Meta/Calendar/LoginRewardConfig.h"
#include "game/UI/Framework/Inventory/ResourceView.h"

namespace engine {
class Container;
}

namespace game {

class PartsModule;
class PartsUpgradeModule;

// One day of the event's login ladder: its number, its rewards, and whether it is locked, ready to claim
// or claimed.
class LimitedEventLoginRewardView : public engine::Component,
                                    public engine::Injectable<LimitedEventLoginRewardView> {
public:
    static constexpr std::string_view TypeName = "LimitedEventLoginRewardView";

    engine::Ref<engine::Text> _dayTitle;
    engine::Ref<engine::Transform> _rewardsContainer;
    // Template for the reward views; Init clones it into _rewardsContainer and leaves it inactive.
    engine::Ref<ResourceView> _resourcePrototype;
    // Shown while the day is locked.
    engine::Ref<engine::SceneObject> _defaultState;
    engine::Ref<engine::SceneObject> _readyState;
    engine::Ref<engine::SceneObject> _claimedState;
    engine::Ref<engine::Button> _button;
    // Localisation key of the title, whose text takes the day number as its one argument. It is
    // passed to Visit, so it can differ from this default.
    std::string _titleLocalizationKey = "LoginReward_Day";

    // Only the container is required, since Init needs it to clone. The parts modules matter for
    // part rewards alone.
    void Inject(engine::Container& objectResolver, ILocalizationManager* localization = nullptr,
                PartsModule* partsModule = nullptr, PartsUpgradeModule* partsUpgradeModule = nullptr) {
        _objectResolver = &objectResolver;
        _localization = localization;
        _partsModule = partsModule;
        _partsUpgradeModule = partsUpgradeModule;
    }
    // The index counts from zero; the title adds one.
    void Init(std::int32_t index, const RewardList& rewards);
    void SetState(bool isUnlocked, bool isClaimed);
    // Null when no button is set, so the caller checks it before subscribing.
    engine::Button* Button() const { return _button.Get(); }

    template <class V>
    void Visit(V& v) {
        v("_dayTitle", _dayTitle);
        v("_rewardsContainer", _rewardsContainer);
        v("_resourcePrototype", _resourcePrototype);
        v("_defaultState", _defaultState);
        v("_readyState", _readyState);
        v("_claimedState", _claimedState);
        v("_button", _button);
        v("_titleLocalizationKey", _titleLocalizationKey);
    }

private:
    engine::Container* _objectResolver = nullptr;
    ILocalizationManager* _localization = nullptr;
    PartsModule* _partsModule = nullptr;
    PartsUpgradeModule* _partsUpgradeModule = nullptr;
};

}  // namespace game
