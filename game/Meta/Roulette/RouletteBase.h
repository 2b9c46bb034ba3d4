#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/messaging/IPublisher.h"
#include "engine/random/RandomGenerator.h"
#include "game/Data/Rewards/AppliedRewardData.h"
#include "game/Meta/Roulette/IRoulette.h"
#include "game/Meta/Roulette/RouletteConfig.h"
#include "game/Meta/Roulette/RouletteEvents.h"
#include "game/Meta/Roulette/RouletteRollResult.h"
#include "game/Meta/Roulette/RouletteState.h"
#include "game/Progress/Economy/Rewards/RewardsApplier.h"

namespace game {

// The weighted roulette of the event roulette and the ad roulette. A roll draws one reward per spin from
// the common pool plus one super reward; a pity counter forces the super reward on the Guarantee-th
// counted spin. Drawing (GetRollResult) and applying (ApplyRollResult: pay, grant, record) are apart so
// that the screen can animate the outcome first. The state belongs to the owner's saved record and is
// changed in place.
template <class TConfig, class TState>
class RouletteBase : public IRoulette {
    static_assert(std::is_base_of_v<RouletteConfig, TConfig>);
    static_assert(std::is_base_of_v<RouletteState, TState>);

public:
    RouletteBase(const TConfig& config, TState& state, engine::IPublisher<RouletteRollEvent>& rollPublisher,
                 engine::IPublisher<FixedRewardCollectedEvent>& fixedRewardPublisher, RewardsApplier& rewards,
                 engine::RandomGenerator& random)
        : Config(config),
          State(state),
          _rewards(rewards),
          _rollPublisher(rollPublisher),
          _fixedRewardPublisher(fixedRewardPublisher),
          _random(random) {
        for (const ResourceRewardData& entry : Config.CommonRewardsPool) _commonWeight += entry.weight;
    }

    std::string Id() const override { return "Roulette"; }
    const RouletteConfig& BaseConfig() const override { return Config; }
    std::int32_t TotalRolls() const override { return State.TotalRolls; }
    const std::vector<bool>& CollectedFixedRewards() const override { return State.CollectedFixedRewards; }
    std::int32_t TillGuarantee() override {
        const std::int32_t left = GetGuarantee() - State.PityCounter;
        return left < 1 ? 1 : left;
    }

    // Draws `count` spins without paying or granting; the saved counters stay as they are.
    RouletteRollResult GetRollResult(std::int32_t count) {
        RouletteRollResult result(count);
        std::int32_t pity = State.PityCounter;
        for (std::int32_t spin = 0; spin < count; ++spin) {
            const bool canSuper = CanGetSuperReward(result);
            if (canSuper && pity >= GetGuarantee(result) - 1) {
                GetSuperReward(result);
                pity = 0;
                continue;
            }
            const float superWeight = canSuper ? Config.SuperRewardWeight : 0.0f;
            const float r = _random.NextFloatInclusive() * (superWeight + _commonWeight);
            float sum = 0.0f;
            bool drawn = false;
            const auto& pool = Config.CommonRewardsPool;
            for (std::size_t i = 0; i < pool.size(); ++i) {
                sum += static_cast<float>(pool[i].weight);
                if (r <= sum) {
                    result.Add(pool[i], static_cast<std::int32_t>(i));
                    if (canSuper) ++pity;
                    drawn = true;
                    break;
                }
            }
            if (!drawn) {
                GetSuperReward(result);
                pity = 0;
            }
        }
        result.FinalPityCount = pity;
        return result;
    }

    // Pays, records and grants a drawn roll; empty, with nothing changed, when the roll could not be paid
    // (`paid` false).
    std::vector<AppliedRewardData> ApplyRollResult(const RouletteRollResult& result, bool* paid = nullptr) {
        const auto count = static_cast<std::int32_t>(result.Rewards.size());
        if (!TryPayForRoll(count)) {
            if (paid) *paid = false;
            return {};
        }
        if (paid) *paid = true;
        State.TotalRolls += count;
        State.PityCounter = result.FinalPityCount;
        ApplySuperRewards(result);
        std::vector<ResourceRewardData> granted;
        for (const auto& reward : result.Rewards)
            if (reward && reward->ResourceReward) granted.push_back(*reward->ResourceReward);
        std::vector<AppliedRewardData> applied = _rewards.ApplyRewards(granted, Id());
        _rollPublisher.Publish(RouletteRollEvent{count, Id()});
        return applied;
    }

    bool TryCollectFixedReward(std::int32_t rewardIndex,
                               std::vector<AppliedRewardData>& claimedRewards) override {
        claimedRewards.clear();
        if (rewardIndex < 0 || static_cast<std::size_t>(rewardIndex) >= Config.FixedRewards.size())
            return false;
        const RewardByPoint& entry = Config.FixedRewards[static_cast<std::size_t>(rewardIndex)];
        if (State.TotalRolls < entry.RequiredPoints || IsCollected(rewardIndex)) return false;
        claimedRewards = _rewards.ApplyReward(GetActualReward(entry), Id() + "FixedReward");
        auto& marks = State.CollectedFixedRewards;
        if (marks.size() <= static_cast<std::size_t>(rewardIndex))
            marks.resize(static_cast<std::size_t>(rewardIndex) + 1, false);
        marks[static_cast<std::size_t>(rewardIndex)] = true;
        _fixedRewardPublisher.Publish(FixedRewardCollectedEvent{Id()});
        return true;
    }

    bool HasUnclaimedFixedRewards() const {
        for (std::size_t i = 0; i < Config.FixedRewards.size(); ++i)
            if (Config.FixedRewards[i].RequiredPoints <= State.TotalRolls &&
                !IsCollected(static_cast<std::int32_t>(i)))
                return true;
        return false;
    }

    std::int32_t GetFirstUnclaimedOrLockedRewardIndex() const override {
        const auto count = static_cast<std::int32_t>(Config.FixedRewards.size());
        for (std::int32_t i = 0; i < count; ++i)
            if (State.TotalRolls < Config.FixedRewards[static_cast<std::size_t>(i)].RequiredPoints ||
                !IsCollected(i))
                return i;
        return count - 1;
    }

    RewardWrapper GetActualReward(const RewardByPoint& rewardByPoint) const override {
        return rewardByPoint.Reward;
    }

    const TConfig& Config;
    TState& State;

protected:
    virtual bool CanGetSuperReward(const RouletteRollResult& rollResult) {
        (void)rollResult;
        return true;
    }
    // Each kind adds its super reward to the result.
    virtual void GetSuperReward(RouletteRollResult& rollResult) = 0;
    // Each kind pays for `count` spins and answers whether it could.
    virtual bool TryPayForRoll(std::int32_t count) = 0;
    // What a super reward means beyond resources.
    virtual void ApplySuperRewards(const RouletteRollResult& result) { (void)result; }
    virtual std::int32_t GetGuarantee() { return Config.Guarantee; }
    // The interval while drawing `rollResult`, which may change it; GetGuarantee() by default.
    virtual std::int32_t GetGuarantee(const RouletteRollResult& rollResult) {
        (void)rollResult;
        return GetGuarantee();
    }

    bool IsCollected(std::int32_t index) const {
        const auto& marks = State.CollectedFixedRewards;
        return static_cast<std::size_t>(index) < marks.size() && marks[static_cast<std::size_t>(index)];
    }

    RewardsApplier& _rewards;

private:
    engine::IPublisher<RouletteRollEvent>& _rollPublisher;
    engine::IPublisher<FixedRewardCollectedEvent>& _fixedRewardPublisher;
    engine::RandomGenerator& _random;
    float _commonWeight = 0.0f;
};

}  // namespace game
