#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/Data/Quests/QuestReward.h"
#include "game/Meta/SevenDaysEventQuest/UI/RewardPoint.h"

namespace engine {
class Container;
}

namespace game {

class IQuestModuleWithPoints;
class RewardWindowHelper;

// Where a marker's looks go relative to the bar.
enum class RewardAlignment : std::int32_t { Top = 0, Center = 1, Bottom = 2 };

// A marker's layout for one alignment: the parent of its looks, its points label, whether the bar's dot
// and the label are hidden and the reward cell's scale.
struct RewardPlacementSetting {
    RewardAlignment Alignment = RewardAlignment::Top;
    engine::Ref<engine::RectTransform> PositionParent;
    engine::Ref<engine::Text> PointsText;
    bool HidePointObject = false;
    std::optional<float> OverrideScale;

    template <class V>
    void Visit(V& v) {
        v("Alignment", Alignment);
        v("PositionParent", PositionParent);
        v("PointsText", PointsText);
        v("HidePointObject", HidePointObject);
        v("OverrideScale", OverrideScale);
    }
};

// A reward by points on a quest's bar: collectable once the module's points reach its threshold; a tap
// collects it and shows what was granted.
class SevenDaysEventQuestRewardPoint : public RewardPoint,
                                       public engine::Injectable<SevenDaysEventQuestRewardPoint> {
public:
    static constexpr std::string_view TypeName = "SevenDaysEventQuestRewardPoint";

    engine::Ref<engine::RectTransform> _viewRoot;
    engine::Ref<engine::SceneObject> _pointBase;
    engine::Ref<engine::SceneObject> _pointReached;
    engine::Ref<engine::RectTransform> _statesObject;
    std::vector<RewardPlacementSetting> _placementSettings;

    void Inject(RewardWindowHelper* rewardWindowHelper = nullptr) {
        _rewardWindowHelper = rewardWindowHelper;
    }
    void Awake() override;

    // NotImplementedException for a reward that is neither a resource nor shown as one.
    void Setup(const QuestReward& reward, IQuestModuleWithPoints& module, RewardAlignment alignment);
    bool CanCollect() const override;
    bool IsCollected() const override;
    void TryCollectRewards() override;
    std::int32_t Points() const { return _points; }

    template <class V>
    void Visit(V& v) {
        RewardPoint::Visit(v);
        v("_viewRoot", _viewRoot);
        v("_pointBase", _pointBase);
        v("_pointReached", _pointReached);
        v("_statesObject", _statesObject);
        v("_placementSettings", _placementSettings);
    }

private:
    void Place(RewardAlignment alignment);

    RewardWindowHelper* _rewardWindowHelper = nullptr;
    IQuestModuleWithPoints* _module = nullptr;
    std::int32_t _points = 0;
};

}  // namespace game
