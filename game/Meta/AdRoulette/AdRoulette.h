/*
 * Specialises the shared roulette for the ad wheel by supplying its super reward and its way of
 * paying for a spin. The spin limits stay outside the class, behind two callbacks, while the class
 * itself keeps only the mark that an ad was watched.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "game/Meta/AdRoulette/AdRouletteModuleConfig.h"
#include "game/Meta/Roulette/RouletteBase.h"

namespace game {

// The ad roulette's wheel: its super reward is a configured resource; a spin is paid by a free spin of
// the day, else by an ad just watched.
class AdRoulette final : public RouletteBase<AdRouletteConfig, RouletteState> {
public:
    static constexpr std::string_view RouletteId = "AdRoulette";

    AdRoulette(const AdRouletteConfig& config, RouletteState& state,
               engine::IPublisher<RouletteRollEvent>& rolls,
               engine::IPublisher<FixedRewardCollectedEvent>& fixed, RewardsApplier& rewards,
               engine::RandomGenerator& random, std::function<bool()> canClaimForFree,
               std::function<bool()> canClaimForAd)
        : RouletteBase(config, state, rolls, fixed, rewards, random),
          _canClaimForFree(std::move(canClaimForFree)),
          _canClaimForAd(std::move(canClaimForAd)) {}

    std::string Id() const override { return std::string(RouletteId); }
    const ResourceRewardData& SuperReward() const { return Config.SuperReward; }
    void SetWatchedAd(bool value) { _watchedAd = value; }

protected:
    void GetSuperReward(RouletteRollResult& rollResult) override {
        // The second argument is one past the last common reward's index: with 8 common rewards,
        // numbered 0 to 7, it is 8.
        rollResult.Add(Config.SuperReward, static_cast<std::int32_t>(Config.CommonRewardsPool.size()));
    }
    bool TryPayForRoll(std::int32_t) override {
        // The free spin is tried first so that it never uses up the watched-ad mark.
        if (_canClaimForFree()) return true;
        if (_canClaimForAd() && _watchedAd) {
            // Clearing the mark makes one ad pay for one spin.
            _watchedAd = false;
            return true;
        }
        return false;
    }

private:
    std::function<bool()> _canClaimForFree;
    std::function<bool()> _canClaimForAd;
    bool _watchedAd = false;
};

}  // namespace game
