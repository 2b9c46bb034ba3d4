#pragma once

#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/ui/Text.h"
#include "game/Meta/BattlePass/UI/BattlePassRewardCell.h"

namespace game {

class ILocalizationManager;

// A championship level's reward cell: adds the lock, the badge, the claimed mark with its text, the
// "collect" text and the resource's title over the base cell. An info entry shows as claimed once its
// level is open; it is never taken.
class MainChampionshipPassRewardCell final : public BattlePassRewardCell,
                                             public engine::Injectable<MainChampionshipPassRewardCell> {
public:
    static constexpr std::string_view TypeName = "MainChampionshipPassRewardCell";

    engine::Ref<engine::SceneObject> _lock;
    engine::Ref<engine::SceneObject> _poi;
    engine::Ref<engine::SceneObject> _claimed;
    engine::Ref<engine::SceneObject> _claimedText;
    engine::Ref<engine::SceneObject> _collectText;
    engine::Ref<engine::Text> _rewardTitle;

    void Inject(ILocalizationManager* localization = nullptr) { _localizationManager = localization; }
    void Setup(const RewardWrapper& reward, bool isLevelUnlocked, bool isBattlePassPurchased, bool isClaimed,
               std::function<void()> onClaim) override;
    void OnEnable() override { UpdateTitle(); }

    template <class V>
    void Visit(V& v) {
        BattlePassRewardCell::Visit(v);
        v("_lock", _lock);
        v("_poi", _poi);
        v("_claimed", _claimed);
        v("_claimedText", _claimedText);
        v("_collectText", _collectText);
        v("_rewardTitle", _rewardTitle);
    }

private:
    void UpdateTitle();

    ILocalizationManager* _localizationManager = nullptr;
    bool _hasReward = false;
};

}  // namespace game
