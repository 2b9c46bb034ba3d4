#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Core/App/Localization/Abstractions/ILocalizedObject.h"
#include "game/Core/App/Localization/Components/LocalizedTextFormat.h"
#include "game/Meta/Calendar/LoginRewardData.h"
#include "game/Meta/Calendar/UI/PartsCountView.h"
#include "game/UI/Framework/Inventory/ResourceView.h"

namespace game {

class ILocalizationManager;
class LevelPassStatisticModule;
class LoginRewardConfig;
class LoginRewardModule;

// One day of a login calendar: its first reward, its day label and its state. Locked days show the
// label behind a blocker; a claimable day pulses and shows its claim text; a claimed day shows its
// completed mark and no longer reacts.
class LoginRewardView : public engine::Component,
                        public ILocalizedObject,
                        public engine::Injectable<LoginRewardView> {
public:
    static constexpr std::string_view TypeName = "LoginRewardView";

    engine::Ref<engine::Button> _button;
    LocalizedTextFormat _dayText{"LoginReward_Day"};
    // The day label's argument, such as the day number.
    std::string _day;
    engine::Ref<engine::Text> _claimText;
    engine::Ref<engine::Text> _claimedText;
    engine::Ref<engine::Text> _nameText;
    engine::Ref<engine::SceneObject> _completedState;
    engine::Ref<engine::SceneObject> _badge;
    engine::Ref<engine::SceneObject> _blocker;
    engine::Ref<engine::SceneObject> _highlight;
    engine::Ref<PartsCountView> _partsCountView;
    engine::Ref<ResourceView> _resourceView;

    // Without the wave statistic the chest's parts are those of its box's first level.
    void Inject(LoginRewardModule& loginRewardModule, ILocalizationManager* localizationManager,
                LevelPassStatisticModule* levelPassStatistic);
    void Start() override;
    void OnDestroy() override;

    void Initialize(const LoginRewardData& loginRewardData);
    void ReloadReward();
    // The tap on an available day: claims it; the view is completed whatever the answer.
    void ReceiveReward();
    void ShowDay();
    void ShowClaim();
    void ShowClaimed();
    void CompletedState();
    void PulsateHighlight(bool isPulsatingOn);
    void OnLanguageChanged(const LocalizationChanged& message) override;

    const std::optional<LoginRewardData>& Data() const { return _data; }
    bool IsPulsing() const { return _pulse.IsActive(); }

    template <class V>
    void Visit(V& v) {
        v("_button", _button);
        v("_dayText", _dayText);
        v("_day", _day);
        v("_claimText", _claimText);
        v("_claimedText", _claimedText);
        v("_nameText", _nameText);
        v("_completedState", _completedState);
        v("_badge", _badge);
        v("_blocker", _blocker);
        v("_highlight", _highlight);
        v("_partsCountView", _partsCountView);
        v("_resourceView", _resourceView);
    }

private:
    void SetTexts();
    void SetupPartsCount();

    LoginRewardModule* _loginRewardModule = nullptr;
    ILocalizationManager* _localizationManager = nullptr;
    LevelPassStatisticModule* _levelPassStatistic = nullptr;
    std::optional<std::int32_t> _index;
    const LoginRewardConfig* _config = nullptr;
    engine::Tween _pulse;
    std::optional<LoginRewardData> _data;
};

}  // namespace game
