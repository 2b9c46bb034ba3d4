/*
 * Runs the raffle on a RaffleState owned by the caller: the field, the count of closed cells and
 * the place in the super reward sequence all live there, so whatever Open changes is visible to
 * the other holders of that state. Open is the one path that spends resources: it checks the cell,
 * takes the payment, draws, grants, records the index in the cell and publishes the event. When
 * the draw is the super reward, it also moves the sequence on, opens the other cells and replaces
 * the field. The constructor must have made a field of the configured size before the other
 * methods read it.
 */
#include "game/Meta/LimitedEvents/LimitedEventRaffle.h"

#include "game/Data/Idle/Pets/PetConfig.h"
#include "game/Progress/Economy/Rewards/RewardsApplier.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/Pets/PetController.h"

namespace game {

LimitedEventRaffle::LimitedEventRaffle(const RaffleConfig& config, RaffleState& state,
                                       GameResourcesModule& wallet,
                                       engine::IPublisher<RaffleOpenEvent>& openPublisher,
                                       PetController* pets, const PetConfig* pet, RewardsApplier& rewards,
                                       engine::RandomGenerator& random)
    : _config(config),
      _state(state),
      _wallet(wallet),
      _openPublisher(openPublisher),
      _pets(pets),
      _pet(pet),
      _rewards(rewards),
      _random(random) {
    for (const ResourceRewardData& entry : _config.CommonRewardsPool)
        _commonWeight += static_cast<float>(entry.weight);
    // The weights are summed once here, so the pool must not change while this object lives. With
    // common weights 60 and 30 and a super weight of 10 the total is 100, which gives the super
    // reward a tenth of the draws while more than one cell is closed.
    _totalWeight = _config.SuperRewardWeight + _commonWeight;
    // Both sides are compared, not the cell count: a saved 2 by 6 field has as many cells as a 3
    // by 4 one but other coordinates.
    const bool fits = _state.FieldState && _state.FieldState->Width() == _config.FieldWidth &&
                      _state.FieldState->Height() == _config.FieldHeight;
    if (!fits) {
        // A field of another size (the settings changed) starts over rather than being read out of range.
        if (_state.FieldState) _state.FieldNotOpenedItemsCount = _config.FieldSize();
        _state.FieldState.emplace(_config.FieldWidth, _config.FieldHeight);
    }
}

bool LimitedEventRaffle::GetCellState(RaffleCell cell, const ResourceRewardData*& reward) const {
    reward = nullptr;
    const std::int32_t value = CellValue(cell);
    if (value == RaffleFieldState::Closed) return false;
    // A saved index can lie beyond a pool that has since become shorter; it is reported as no
    // reward instead of being read out of range.
    if (value < 0 || static_cast<std::size_t>(value) >= _config.CommonRewardsPool.size()) return false;
    reward = &_config.CommonRewardsPool[static_cast<std::size_t>(value)];
    return true;
}

std::int32_t LimitedEventRaffle::SuperSequenceLength() const {
    return static_cast<std::int32_t>(_config.SuperRewards.size()) + (_pet ? 1 : 0);
}

ResourceRewardData LimitedEventRaffle::GetPetReward() const {
    if (!_pet) return {};
    ResourceRewardData reward(*_pet, 1);
    if (_pets) {
        if (const auto info = _pets->GetPetInfoWrapper(*_pet, true))
            reward.SetIconOverride(info->DefaultSkin.Token);
    }
    return reward;
}

// Indexes below the list size give the configured rewards and anything else gives the pet. Without
// a pet, an index that no longer fits falls back to the first super reward, and an empty list
// gives a reward without a resource, which Open does not apply.
ResourceRewardData LimitedEventRaffle::SuperRewardAt(std::int32_t index) const {
    if (index >= 0 && static_cast<std::size_t>(index) < _config.SuperRewards.size())
        return _config.SuperRewards[static_cast<std::size_t>(index)];
    if (_pet) return GetPetReward();
    return _config.SuperRewards.empty() ? ResourceRewardData{} : _config.SuperRewards.front();
}

ResourceRewardData LimitedEventRaffle::GetNextSuperReward(std::int32_t& index) const {
    index = _state.NextSuperRewardIndex;
    return SuperRewardAt(index);
}

bool LimitedEventRaffle::AreSpecialRewardsAvailable() const {
    if (!_pet) return false;
    const std::int32_t owned = _pets ? _pets->GetPetTotalCount(*_pet) : 0;
    return owned < _config.SpecialRewardsLimit;
}

// Counts the fields still to finish before the pet is next. With three super rewards and a pet the
// length is 4, so at index 1 the result is 4 - 1 - 1 = 2, and at index 3 it is 0. Zero is also the
// answer when the pet can't be won.
std::int32_t LimitedEventRaffle::GetFieldsUntilSpecialReward() const {
    return AreSpecialRewardsAvailable() ? SuperSequenceLength() - 1 - _state.NextSuperRewardIndex : 0;
}

// Draws by common weights alone, so a cell opened along with the rest never yields a super reward.
// An empty pool gives 0 too, which is why the caller checks the pool before indexing it.
std::int32_t LimitedEventRaffle::DrawCommonIndex() {
    const float r = _random.NextFloatInclusive() * _commonWeight;
    float sum = 0.0f;
    for (std::size_t i = 0; i < _config.CommonRewardsPool.size(); ++i) {
        sum += static_cast<float>(_config.CommonRewardsPool[i].weight);
        if (r <= sum) return static_cast<std::int32_t>(i);
    }
    return 0;
}

// Walks the running sum of the common weights until it reaches r. With weights 60 and 30 and a
// super weight of 10, r = 75 passes 60 and stops at 90, giving index 1, while r = 95 runs off the
// end and gives the super reward. On the last closed cell the walk is skipped. The index refers to
// the common pool or to the super sequence, depending on isSuper.
ResourceRewardData LimitedEventRaffle::DrawReward(std::int32_t& index, bool& isSuper) {
    isSuper = false;
    if (_state.FieldNotOpenedItemsCount > 1) {
        const float r = _random.NextFloatInclusive() * _totalWeight;
        float sum = 0.0f;
        for (std::size_t i = 0; i < _config.CommonRewardsPool.size(); ++i) {
            sum += static_cast<float>(_config.CommonRewardsPool[i].weight);
            if (r <= sum) {
                index = static_cast<std::int32_t>(i);
                return _config.CommonRewardsPool[i];
            }
        }
    }
    isSuper = true;
    index = _state.NextSuperRewardIndex;
    return SuperRewardAt(index);
}

// With three super rewards and a pet the index goes 0, 1, 2 and then to 3, the pet's place, only
// if the player may still receive the pet; otherwise it returns to 0. After the pet it starts
// again at 0.
void LimitedEventRaffle::AdvanceSuperRewardIndex() {
    const std::int32_t length = SuperSequenceLength();
    std::int32_t& index = _state.NextSuperRewardIndex;
    if (!_pet) {
        // No pet closes the sequence: the super rewards simply go round.
        index = length > 0 ? (index + 1) % length : 0;
    } else if (index < length - 2) {
        ++index;
    } else if (index == length - 2) {
        index = AreSpecialRewardsAvailable() ? index + 1 : 0;
    } else {
        index = 0;
    }
}

// Fills the cells still closed and grants their rewards in one batch with one event carrying their
// number. FieldNotOpenedItemsCount is left alone, because StartNewField sets it right afterwards.
std::vector<AppliedRewardData> LimitedEventRaffle::OpenRemaining() {
    std::vector<ResourceRewardData> granted;
    RaffleFieldState& field = *_state.FieldState;
    for (std::int32_t y = 0; y < field.Height(); ++y) {
        for (std::int32_t x = 0; x < field.Width(); ++x) {
            if (field(x, y) != RaffleFieldState::Closed) continue;
            const std::int32_t index = DrawCommonIndex();
            field(x, y) = index;
            if (!_config.CommonRewardsPool.empty())
                granted.push_back(_config.CommonRewardsPool[static_cast<std::size_t>(index)]);
        }
    }
    if (granted.empty()) return {};
    std::vector<AppliedRewardData> applied = _rewards.ApplyRewards(granted, Source);
    _openPublisher.Publish(RaffleOpenEvent{static_cast<std::int32_t>(granted.size())});
    return applied;
}

void LimitedEventRaffle::StartNewField() {
    ++_state.FieldCount;
    _state.FieldNotOpenedItemsCount = _config.FieldSize();
    _state.FieldState.emplace(_config.FieldWidth, _config.FieldHeight);
}

std::vector<AppliedRewardData> LimitedEventRaffle::Open(RaffleCell cell, bool& isSuperReward,
                                                        std::vector<AppliedRewardData>& remainingRewards,
                                                        bool* opened) {
    isSuperReward = false;
    remainingRewards.clear();
    if (opened) *opened = false;
    // The range is tested before the cell is read, and payment comes last, so a refused cell costs
    // nothing.
    if (cell.x < 0 || cell.y < 0 || cell.x >= _config.FieldWidth || cell.y >= _config.FieldHeight) return {};
    if (CellValue(cell) != RaffleFieldState::Closed) return {};
    const GameResourceBase* resource = RollResource();
    if (!resource || !_wallet.TrySpend(resource->Id(), 1, Source)) return {};
    std::int32_t index = 0;
    // The draw must come before the closed count is lowered: a count of 1 here means this is the
    // last cell.
    const ResourceRewardData reward = DrawReward(index, isSuperReward);
    std::vector<AppliedRewardData> applied;
    if (reward.resource) applied = _rewards.ApplyReward(reward, Source);
    (*_state.FieldState)(cell.x, cell.y) = index;
    _openPublisher.Publish(RaffleOpenEvent{1});
    // Counts paid openings only; the cells a super reward opens are not added.
    ++_state.TotalTries;
    --_state.FieldNotOpenedItemsCount;
    if (isSuperReward) {
        AdvanceSuperRewardIndex();
        // The super cell already holds its index by now, so this pass skips it. The new field has
        // to wait until the pass is over, or the fresh cells would be opened instead.
        remainingRewards = OpenRemaining();
        StartNewField();
    }
    if (opened) *opened = true;
    return applied;
}

std::vector<RaffleCell> LimitedEventRaffle::GetClosedCellsInRandomOrder(bool limitByResource) {
    std::vector<RaffleCell> cells;
    const RaffleFieldState& field = *_state.FieldState;
    for (std::int32_t y = 0; y < field.Height(); ++y)
        for (std::int32_t x = 0; x < field.Width(); ++x)
            if (field(x, y) == RaffleFieldState::Closed) cells.push_back({x, y});
    // Swaps a random cell among the first n into the last of those places, then shrinks n, so
    // every position is settled once. This needs Next(n) to stay below n.
    for (auto n = static_cast<std::int32_t>(cells.size()); n > 1;) {
        const std::int32_t k = _random.Next(n);
        --n;
        std::swap(cells[static_cast<std::size_t>(k)], cells[static_cast<std::size_t>(n)]);
    }
    // The cut follows the shuffle, so a player with 3 rolls and 10 closed cells gets three from
    // anywhere in the field, not the first three of the top row.
    if (limitByResource) {
        const GameResourceBase* resource = RollResource();
        const std::int64_t owned = resource ? _wallet.Count(*resource) : 0;
        if (owned < static_cast<std::int64_t>(cells.size()))
            cells.resize(static_cast<std::size_t>(owned < 0 ? 0 : owned));
    }
    return cells;
}

}  // namespace game
