/*
 * Fills reward cells by position and pops them in with tween sequences. SetRewardsList rewinds the
 * position `_i` to 0 and hides what is left over, while the AppendToEnd overloads carry on from
 * it; all of them prepare cells through SetUpNewCell. AnimateAppear then joins one delayed
 * sequence per cell and ends with the owner's callback. `_animation` keeps the latest sequence, so
 * that a later call can stop or inspect it.
 */
#include "game/UI/Results/WinLose/RewardsGrid.h"

#include <algorithm>

#include "engine/core/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/Core/Audio/ISoundPlayer.h"
#include "game/Data/Idle/Parts/EquipType.h"
#include "game/Data/Idle/Parts/IPartInventoryData.h"
#include "game/Utils/TransformUtils.h"

namespace game {

namespace {

// Null both for a reward without inventory data and for an item that is not a part; callers treat
// the two alike.
IPartInventoryData* PartOf(const ResourceData& data) {
    if (!data.inventoryData) return nullptr;
    return dynamic_cast<IPartInventoryData*>(data.inventoryData->ItemData.get());
}

}  // namespace

void RewardsGrid::Inject(engine::Container& objectResolver, ISoundPlayer* audioPlayer) {
    _objectResolver = &objectResolver;
    _audioPlayer = audioPlayer;
}

// The callback is dropped before the kill, so nothing that runs while the animation ends can reach
// the owner.
void RewardsGrid::OnDestroy() {
    _animationCallback = nullptr;
    _animation.Kill();
}

// The bound is the number of created cells, not `_i`, so an index past the cells in use can return
// a deactivated one. Null means out of range or an empty reference.
ResourceView* RewardsGrid::Cell(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _createdCells.size()) return nullptr;
    return _createdCells[static_cast<std::size_t>(index)].Get();
}

engine::Transform& RewardsGrid::Container() {
    return _container ? *_container : GetTransform();
}

ResourceView& RewardsGrid::SetUpNewCell(const ResourceData& data) {
    if (!_template)
        throw engine::InvalidOperationException(GetObject().Name() + ": RewardsGrid has no _template");
    // Nothing in this class increments `_i`: the callers count on this helper moving it past the
    // cell it returns.
    ResourceView& cell = TransformUtils::GetOrCreateViewInChildren(Container(), *_template, _createdCells, _i,
                                                                   _objectResolver);
    // A reused cell may have been switched off as part of an earlier list's unused tail.
    cell.GetObject().SetActive(true);
    cell.Setup(data, false, EquipType::None);
    // The saved flag may already be cleared when a part is set up again, so the mark is switched
    // on from the grid's own record, after Setup.
    if (const IPartInventoryData* part = PartOf(data); part && _bonusShown.contains(part)) {
        if (engine::SceneObject* bonus = cell._bonus.Get()) bonus->SetActive(true);
    }
    // A reused cell can still be at scale 0 after Clear or an interrupted appearance. Full scale
    // is the resting state; animated callers set 0 again themselves.
    cell.GetTransform().SetLocalScale(engine::Vector3(1.0f));
    return cell;
}

void RewardsGrid::SetRewardsList(std::vector<ResourceData>& rewards, bool animateAppear,
                                 std::function<void()> callback, bool sort) {
    _i = 0;
    // A list shown at once (a skipped screen's final state) stops cells still popping in.
    if (!animateAppear) _animation.Kill();
    // Sorts the caller's own vector in place. It has to run before the loop clears the bonus
    // flags, because the comparer puts bonus parts first.
    if (sort) std::stable_sort(rewards.begin(), rewards.end(), ResourceRewardComparer{});
    for (const ResourceData& reward : rewards) {
        IPartInventoryData* part = PartOf(reward);
        // Read before the cell is set up, so that a rebuild of this grid shows the mark it showed.
        if (part && part->IsBonus()) _bonusShown.insert(part);
        ResourceView& cell = SetUpNewCell(reward);
        (void)cell;
        // Cleared only after the cell's Setup, which may still need to see the flag.
        if (part && part->IsBonus()) part->SetBonusFlag(false);
    }
    // `_i` now equals the number of rewards shown: with 5 created cells and 3 rewards, cells 3 and
    // 4 are switched off and kept for reuse.
    for (std::size_t k = static_cast<std::size_t>(_i); k < _createdCells.size(); ++k) {
        if (ResourceView* cell = _createdCells[k].Get()) cell->GetObject().SetActive(false);
    }
    if (!animateAppear) return;
    _animationCallback = std::move(callback);
    AnimateAppear(0, _i);
}

void RewardsGrid::AppendToEnd(const std::vector<AppliedRewardData>& appliedRewards, bool animateAppear) {
    // Counts cells rather than rewards, since a chest expands. Starting at `_i` = 4, a chest of 3
    // plus a single reward gives count 4 and `_i` 8, so cells 4 to 7 animate.
    std::int32_t count = 0;
    for (const AppliedRewardData& applied : appliedRewards) {
        if (applied.IsChest) {
            for (const ResourceData& content : applied.ChestContents) {
                SetUpNewCell(content);
                ++count;
            }
        } else {
            SetUpNewCell(applied.SingleReward);
            ++count;
        }
    }
    if (animateAppear && !appliedRewards.empty()) AnimateAppear(_i - count, _i);
}

void RewardsGrid::AppendToEnd(const ResourceData& resourceData, bool animateAppear) {
    ResourceView& cell = SetUpNewCell(resourceData);
    if (animateAppear && _animation.IsActive() && !_animation.IsPlaying()) {
        cell.GetTransform().SetLocalScale(engine::Vector3(0.0f));
        // `_i` is already past the new cell, so `_i - 1` is its index in the whole grid and sets
        // its delay: the fifth cell waits 4 * 0.1 = 0.4 s by default. This sequence carries no end
        // callback.
        engine::Sequence own = AnimateCell(cell, _i - 1);
        own.SetUnscaled().SetLink(GetObject());
        _animation = own;
    }
}

// `_i` is left alone, so a following append lands after the collapsed cells, while SetRewardsList
// starts again from the first.
void RewardsGrid::Clear() {
    for (const engine::Ref<ResourceView>& ref : _createdCells) {
        if (ResourceView* cell = ref.Get()) cell->GetTransform().SetLocalScale(engine::Vector3(0.0f));
    }
    _animationCallback = nullptr;
    _animation.Kill(false);
}

// Animates the cells from `start` up to but not including `max`. Delays count from `start`, so the
// first appended cell does not wait for the earlier ones.
void RewardsGrid::AnimateAppear(std::int32_t start, std::int32_t max) {
    engine::Sequence sequence = engine::Sequence::Create(this);
    for (std::int32_t k = 0; k < max - start; ++k) {
        ResourceView* cell = Cell(start + k);
        if (!cell) continue;
        // Collapsed right away rather than when its turn comes, otherwise a waiting cell would be
        // visible at full size.
        cell->GetTransform().SetLocalScale(engine::Vector3(0.0f));
        sequence.Join(AnimateCell(*cell, k));
    }
    engine::Ref<RewardsGrid> self(this);
    // Runs after the longest joined sequence. With three cells and the default delay that is 0.2 +
    // 0.25 = 0.45 s. The weak reference makes it do nothing once the grid is gone.
    sequence.AppendCallback([self] {
        RewardsGrid* grid = self.Get();
        if (grid && grid->_animationCallback) grid->_animationCallback();
    });
    sequence.SetUnscaled().SetLink(GetObject());
    _animation = sequence;
}

engine::Sequence RewardsGrid::AnimateCell(ResourceView& cell, std::int32_t k) {
    engine::Sequence sequence = engine::Sequence::Create(&cell);
    sequence.AppendInterval(_delayBetweenCells * static_cast<float>(k));
    engine::Ref<RewardsGrid> self(this);
    engine::Ref<engine::Transform> at(&cell.GetTransform());
    sequence.AppendCallback([self, at] {
        RewardsGrid* grid = self.Get();
        if (grid && grid->_audioPlayer && !grid->_sound.empty())
            grid->_audioPlayer->PlaySound(grid->_sound, at.Get());
    });
    sequence.Append(engine::TweenScale(cell.GetTransform(), 1.0f, CellAppearTime));
    return sequence;
}

// Bonus parts go first, then higher tier, experience, rarity and stars; the type sorts ascending
// and the id descending, so id "b" goes before "a".
int RewardsGrid::ResourceRewardComparer::Compare(const ResourceData& a, const ResourceData& b) const {
    const IPartInventoryData* x = PartOf(a);
    const IPartInventoryData* y = PartOf(b);
    if (!x || !y) return 0;
    if (x->IsBonus() != y->IsBonus()) return x->IsBonus() ? -1 : 1;
    if (x->Tier() != y->Tier()) return x->Tier() > y->Tier() ? -1 : 1;
    if (x->TotalExp() != y->TotalExp()) return x->TotalExp() > y->TotalExp() ? -1 : 1;
    if (x->RarityGrade() != y->RarityGrade()) return x->RarityGrade() > y->RarityGrade() ? -1 : 1;
    if (x->Stars() != y->Stars()) return x->Stars() > y->Stars() ? -1 : 1;
    if (x->Type() != y->Type()) return x->Type() < y->Type() ? -1 : 1;
    const int ids = x->DefId().compare(y->DefId());
    return ids == 0 ? 0 : (ids > 0 ? -1 : 1);
}

}  // namespace game
