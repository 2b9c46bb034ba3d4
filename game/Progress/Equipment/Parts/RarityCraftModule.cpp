/*
 * Makes the paid rarity changes of parts: every paid path goes checks, then wallet, then grade, so
 * a refused price leaves grades and counters alone. A roll uses the weights row of the part's
 * current grade and the saved counter of the next one. Rolls that win and swaps both end in
 * ApplyRarity, which writes the grade before publishing. The prices and weights are read from the
 * config at each call, and the counters belong to the grade, not to the part.
 */
#include "game/Progress/Equipment/Parts/RarityCraftModule.h"

#include <string>

#include "engine/core/Exceptions.h"
#include "engine/serialization/EnumNames.h"
#include "game/Data/Idle/Parts/IPartInventoryData.h"
#include "game/Data/Idle/Rarity/RarityCraftConfig.h"
#include "game/Progress/GameResources/GameResourcesModule.h"

namespace game {

RarityCraftModule::RarityCraftModule(LazyState<RarityCraftState>& state, RarityCraftConfig& config,
                                     GameResourcesModule& wallet,
                                     engine::IPublisher<RarityChanged>& rarityChanged,
                                     engine::IPublisher<FeatureChangeEvent>& featureChanged,
                                     engine::IPublisher<TransferRarityEvent>* transferRarity)
    : MetaModuleBase(state, "game::RarityCraftModule"),
      _config(config),
      _wallet(wallet),
      _rarityChanged(rarityChanged),
      _featureChanged(featureChanged),
      _transferRarity(transferRarity) {}

bool RarityCraftModule::RollRarity(IPartInventoryData& part, const engine::Guid& itemGuid) {
    // The grade before the roll: it picks the weights row, gives the target one step above, and is
    // the mark a draw must beat to count as a win.
    const RarityType current = part.RarityGrade();
    // Checked before the price is taken: a roll that cannot be made must not cost anything.
    if (current >= RarityType::Ultimate) {
        throw engine::InvalidOperationException("A part of rarity " + engine::EnumToString(current) +
                                                " has no rarity to roll for (" + part.DefId() + ")");
    }
    const RarityWeights* weights = _config.RarityWeightsByRarity.Find(current);
    if (!weights) {
        throw engine::InvalidOperationException(std::string(RarityCraftConfig::TypeName) +
                                                ": the field RarityWeightsByRarity has no weights for " +
                                                engine::EnumToString(current));
    }
    // The next grade is the current value plus one, so the enum values must stay consecutive. The
    // Ultimate check above keeps the sum inside the enum.
    const auto target = static_cast<RarityType>(static_cast<int>(current) + 1);
    // Looked up with find, not operator[], so a missing counter is reported as an error instead of
    // being created as 0.
    auto progress = State().PityProgress.find(target);
    if (progress == State().PityProgress.end()) {
        throw engine::InvalidOperationException("The rarity roll keeps no pity counter for " +
                                                engine::EnumToString(target));
    }
    // The last step that can refuse. From here on the price is gone, whatever is drawn.
    if (!_wallet.TrySpend(_config.RollPrice, "RollRarity")) return false;
    const RarityType drawn = weights->GetRandomRarity(target, progress->second);
    // A draw no better than the current grade is a paid failure: with the counter at 4 it becomes
    // 5, and the next draw is given 5. The false returned here looks the same to the caller as a
    // refused price, though this time coins and counter have moved.
    if (drawn <= current) {
        ++progress->second;
        return false;
    }
    // The counter of the grade that was drawn restarts, so it goes by the result and not by the
    // target.
    State().PityProgress[drawn] = 0;
    ApplyRarity(part, drawn, itemGuid);
    return true;
}

void RarityCraftModule::ApplyRarity(IPartInventoryData& part, RarityType newRarity,
                                    const engine::Guid& itemGuid) {
    part.SetRarityGrade(newRarity);
    _rarityChanged.Publish(RarityChanged{itemGuid});
    _featureChanged.Publish(FeatureChangeEvent{GameFeature::Parts});
}

bool RarityCraftModule::TransferRarity(IPartInventoryData& part1, const engine::Guid& itemGuid1,
                                       IPartInventoryData& part2, const engine::Guid& itemGuid2) {
    if (!_wallet.TrySpend(_config.TransferPrice, "TransferRarity")) return false;
    // Both grades are copied before either part is written. Without the copies the second call
    // would read the grade just given to part1 and both parts would end up the same. A Rare and an
    // Epic part become Epic and Rare.
    const RarityType first = part1.RarityGrade();
    const RarityType second = part2.RarityGrade();
    ApplyRarity(part1, second, itemGuid1);
    ApplyRarity(part2, first, itemGuid2);
    if (_transferRarity) _transferRarity->Publish(TransferRarityEvent{first, second});
    return true;
}

std::int32_t RarityCraftModule::GetDrawsToPity(RarityType rarity) {
    // Weights are filed under the grade a roll starts from, so the row for reaching a grade is the
    // one a step below it. With a Pity of 10 and 3 failures counted the answer is 7. A missing row
    // or counter counts as 0 here, where RollRarity would throw.
    const auto below = static_cast<RarityType>(static_cast<int>(rarity) - 1);
    const RarityWeights* weights = _config.RarityWeightsByRarity.Find(below);
    const std::int32_t pity = weights ? weights->GetRarityWeightData(rarity).Pity : 0;
    const auto progress = State().PityProgress.find(rarity);
    return pity - (progress == State().PityProgress.end() ? 0 : progress->second);
}

bool RarityCraftModule::CanRoll() {
    return _wallet.HasEnough(_config.RollPrice);
}

const GameResourceBase* RarityCraftModule::RollResource() const {
    return _config.RollPrice.Res();
}

}  // namespace game
