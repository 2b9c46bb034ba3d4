#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/messaging/IPublisher.h"
#include "engine/random/RandomGenerator.h"
#include "game/Data/Rewards/AppliedRewardData.h"
#include "game/Data/Rewards/ResourceRewardData.h"
#include "game/Meta/LimitedEvents/Data/RaffleConfig.h"
#include "game/Meta/LimitedEvents/LimitedEventEvents.h"
#include "game/Meta/LimitedEvents/RaffleState.h"

namespace game {

class GameResourcesModule;
class PetConfig;
class PetController;
class RewardsApplier;

// A raffle cell (x, y).
struct RaffleCell {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const RaffleCell&, const RaffleCell&) = default;
};

// The raffle of a limited event: a field of closed cells, each opened for one raffle roll resource,
// revealing a weighted common reward or the next super reward. The last closed cell always holds the
// super reward; a super reward opens the rest of the field at once (common rewards, granted together)
// and starts a new field. The super rewards come in configured order, followed by a copy of the event's
// pet while the player owns fewer than SpecialRewardsLimit of it.
class LimitedEventRaffle final {
public:
    static constexpr std::string_view RaffleResourceName = "Raffle_Res";
    static constexpr std::string_view Source = "LimitedEventRaffle";

    // Makes the field when the state has none.
    LimitedEventRaffle(const RaffleConfig& config, RaffleState& state, GameResourcesModule& wallet,
                       engine::IPublisher<RaffleOpenEvent>& openPublisher, PetController* pets,
                       const PetConfig* pet, RewardsApplier& rewards, engine::RandomGenerator& random);

    std::int32_t DisplayFieldCount() const { return _state.FieldCount + 1; }
    std::int32_t FieldNotOpenedItemsCount() const { return _state.FieldNotOpenedItemsCount; }
    std::int32_t TotalTries() const { return _state.TotalTries; }
    const RaffleConfig& Config() const { return _config; }
    const RaffleState& State() const { return _state; }
    const GameResourceBase* RollResource() const { return _config.RollResource.TryGet(); }

    // True with the common reward when the cell holds a common reward's index; false for a closed cell
    // (and for the cell that gave the field's super reward, whose index is the super sequence's).
    bool GetCellState(RaffleCell cell, const ResourceRewardData*& reward) const;
    // The raw cell value: -1 closed, else the reward index.
    std::int32_t CellValue(RaffleCell cell) const { return (*_state.FieldState)(cell.x, cell.y); }
    // Opens a closed cell for one roll resource: its applied rewards; empty with `opened` false when the
    // cell was open or could not be paid. A super reward opens the rest (`remainingRewards`) and starts a
    // new field.
    std::vector<AppliedRewardData> Open(RaffleCell cell, bool& isSuperReward,
                                        std::vector<AppliedRewardData>& remainingRewards,
                                        bool* opened = nullptr);
    // The closed cells in row order, shuffled; with `limitByResource` only as many as the wallet can pay.
    std::vector<RaffleCell> GetClosedCellsInRandomOrder(bool limitByResource);
    // What the next super cell gives, with its index in the sequence.
    ResourceRewardData GetNextSuperReward(std::int32_t& index) const;
    bool AreSpecialRewardsAvailable() const;
    std::int32_t GetFieldsUntilSpecialReward() const;
    // The event's pet, count 1, shown with its default skin's token.
    ResourceRewardData GetPetReward() const;
    // The super rewards followed by the pet (when the event has one).
    std::int32_t SuperSequenceLength() const;

private:
    ResourceRewardData SuperRewardAt(std::int32_t index) const;
    // The reward, its index and whether it is the super reward.
    ResourceRewardData DrawReward(std::int32_t& index, bool& isSuper);
    std::int32_t DrawCommonIndex();
    void AdvanceSuperRewardIndex();
    std::vector<AppliedRewardData> OpenRemaining();
    void StartNewField();

    const RaffleConfig& _config;
    RaffleState& _state;
    GameResourcesModule& _wallet;
    engine::IPublisher<RaffleOpenEvent>& _openPublisher;
    PetController* _pets;
    const PetConfig* _pet;
    RewardsApplier& _rewards;
    engine::RandomGenerator& _random;
    float _commonWeight = 0.0f;
    float _totalWeight = 0.0f;
};

}  // namespace game
