#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "game/Data/GameResources/ResourceData.h"
#include "game/Data/Rewards/AppliedRewardData.h"
#include "game/UI/Framework/Inventory/ResourceView.h"

namespace engine {
class Container;
}

namespace game {

class ISoundPlayer;

// The grid of reward cells of a result screen: one resource view per reward, made from one template and
// reused by position; the cells pop in one after another with a sound and the owner hears when the
// last has appeared. Cells only grow in number; the tail not in use is deactivated. A part shows its
// bonus mark in the first grid that shows it: the grid clears the saved flag then, and keeps showing
// the mark whenever it sets that part up again. Main thread only; the animation runs on unscaled time.
class RewardsGrid : public engine::Component, public engine::Injectable<RewardsGrid> {
public:
    static constexpr std::string_view TypeName = "RewardsGrid";
    static constexpr float CellAppearTime = 0.25f;

    // Orders two entries that both carry part items; others compare equal.
    struct ResourceRewardComparer {
        // Negative when `a` goes first.
        int Compare(const ResourceData& a, const ResourceData& b) const;
        bool operator()(const ResourceData& a, const ResourceData& b) const { return Compare(a, b) < 0; }
    };

    std::string _sound;
    engine::Ref<ResourceView> _template;
    engine::Ref<engine::Transform> _container;
    float _delayBetweenCells = 0.1f;

    void Inject(engine::Container& objectResolver, ISoundPlayer* audioPlayer);
    void OnDestroy() override;

    // Shows exactly `rewards`; with `animateAppear` the cells pop in and `callback` follows the last one
    // (at once for none). Without it the callback is dropped and a running appearance stops, the cells
    // at full scale.
    void SetRewardsList(std::vector<ResourceData>& rewards, bool animateAppear,
                        std::function<void()> callback, bool sort);
    // Adds a cell per reward, a chest's contents one cell each, after the cells in use.
    void AppendToEnd(const std::vector<AppliedRewardData>& appliedRewards, bool animateAppear);
    void AppendToEnd(const ResourceData& resourceData, bool animateAppear);
    // Collapses every cell to scale 0 (they stay in use) and stops the animation without completing it.
    void Clear();

    // The cells in use, in order.
    std::int32_t CellsInUse() const { return _i; }
    ResourceView* Cell(std::int32_t index) const;
    std::size_t CreatedCells() const { return _createdCells.size(); }
    const engine::Tween& Animation() const { return _animation; }

    template <class V>
    void Visit(V& v) {
        v("_sound", _sound);
        v("_template", _template);
        v("_container", _container);
        v("_delayBetweenCells", _delayBetweenCells);
    }

private:
    ResourceView& SetUpNewCell(const ResourceData& data);
    void AnimateAppear(std::int32_t start, std::int32_t max);
    engine::Sequence AnimateCell(ResourceView& cell, std::int32_t k);
    engine::Transform& Container();

    engine::Container* _objectResolver = nullptr;
    ISoundPlayer* _audioPlayer = nullptr;
    std::vector<engine::Ref<ResourceView>> _createdCells;
    std::function<void()> _animationCallback;
    engine::Tween _animation;
    std::int32_t _i = 0;
    // The parts whose bonus mark this grid has shown (and whose saved flag it cleared).
    std::set<const IInventoryData*> _bonusShown;
};

}  // namespace game
