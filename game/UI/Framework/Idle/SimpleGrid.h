#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollRect.h"
#include "game/Core/Audio/ISoundPlayer.h"
#include "game/Data/GameResources/ResourceData.h"
#include "game/Progress/Equipment/Parts/PartsModule.h"
#include "game/UI/Framework/Inventory/ResourceView.h"

namespace game {

// A grid of item cells for a list of rewards, built row by row (rows from a template, or the
// container's own rows), sorted, and shown at once or popped in one after the other with a sound
// while the scroll view follows the rows as they appear. Cells are made anew for every list.
class SimpleGrid : public engine::Component, public engine::Injectable<SimpleGrid> {
public:
    static constexpr std::string_view TypeName = "SimpleGrid";
    static constexpr float PopTime = 0.25f;

    engine::Ref<engine::RectTransform> _rewardsContainer;
    // Hidden objects outside the container: the cell and the optional row.
    engine::Ref<ResourceView> _rewardTemplate;
    int _columnsCount = 3;
    engine::Ref<engine::SceneObject> _rowTemplate;
    float _animTime = 0.175f;
    bool _followItemsAnimInScrollView = false;
    engine::Ref<engine::ScrollRect> _scrollRect;
    float _scrollTime = 0.3f;
    engine::Ref<engine::RectTransform> _visibleScrollArea;

    void Inject(engine::Container& resolver, ISoundPlayer* audioPlayer, PartsModule* partsModule);

    // Fails, naming the object, without a cell template or with fewer than 1 column.
    void Awake() override;
    // Rebuilds the grid for the list: stackable amounts first, then unique items that are not parts,
    // then the parts (bonus first, then by tier, experience, rarity and stars, highest first, by type,
    // and by definition id, last first). Items that find no row are left out. The parts it shows lose
    // their bonus flag through the parts module: the bonus mark shows once.
    void SetupResources(const std::vector<ResourceData>& resources);
    // Shows every cell at once.
    void SetupRewards();
    // Pops the cells in one after the other (on real time) and returns the started animation.
    engine::Tween AnimateRewards(const std::string& sound);
    void Clear();

    const std::vector<engine::Ref<ResourceView>>& Rewards() const { return _rewards; }

    template <class V>
    void Visit(V& v) {
        v("_rewardsContainer", _rewardsContainer);
        v("_rewardTemplate", _rewardTemplate);
        v("_columnsCount", _columnsCount);
        v("_rowTemplate", _rowTemplate);
        v("_animTime", _animTime);
        v("_followItemsAnimInScrollView", _followItemsAnimInScrollView);
        v("_scrollRect", _scrollRect);
        v("_scrollTime", _scrollTime);
        v("_visibleScrollArea", _visibleScrollArea);
    }

private:
    static std::vector<ResourceData> Ordered(const std::vector<ResourceData>& resources);

    engine::Container* _resolver = nullptr;
    ISoundPlayer* _audioPlayer = nullptr;
    PartsModule* _partsModule = nullptr;
    std::vector<engine::Ref<ResourceView>> _rewards;
    engine::Tween _rewardSequence;
};

}  // namespace game
