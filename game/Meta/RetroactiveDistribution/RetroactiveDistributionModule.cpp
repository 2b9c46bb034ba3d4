/*
 * Runs the one-time grants that a saved game has not had yet. Start walks the list of steps from
 * the saved version, and each step reads past progress or purchases and hands what is owed to the
 * rewards applier under one common source name. The steps keep no record of what they granted, so
 * the saved version is what stops a second grant.
 */
#include "game/Meta/RetroactiveDistribution/RetroactiveDistributionModule.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/Data/Idle/Parts/PartTier.h"
#include "game/Meta/BattlePass/MainChampionshipPassModule.h"
#include "game/Meta/PetSkinsDelivery/IPetSkinsDeliveryModule.h"
#include "game/Meta/RetroactiveDistribution/RetroactiveDistributionConfig.h"
#include "game/Progress/Economy/Rewards/RewardsApplier.h"
#include "game/Progress/Economy/Shop/ShopModule.h"

namespace game {

namespace {

// The order in which championship passes are visited; it matters because the walk stops at the
// first pass with no progress.
constexpr PartTier TierOrder[] = {PartTier::Tier1,     PartTier::Tier2,     PartTier::Tier3,
                                  PartTier::Tier4,     PartTier::Tier5,     PartTier::Tier6,
                                  PartTier::Tier7,     PartTier::HardTier1, PartTier::HardTier2,
                                  PartTier::HardTier3, PartTier::HardTier4, PartTier::HardTier5};

}  // namespace

// The cast picks the interface overload; without it this constructor would delegate to itself.
RetroactiveDistributionModule::RetroactiveDistributionModule(
    LazyState<RetroactiveDistributionState>& state, MainChampionshipPassModule& mainChampionshipPassModule,
    RewardsApplier& rewardsApplier, IPetSkinsDeliveryModule* petSkinsDeliveryModule, ShopModule& shopModule,
    const RetroactiveDistributionConfig& config)
    : RetroactiveDistributionModule(state, static_cast<IChampionshipPassModule&>(mainChampionshipPassModule),
                                    rewardsApplier, petSkinsDeliveryModule, shopModule, config) {}

// A step's position in the list is what the saved version counts, so reordering or removing steps
// would make existing saves skip or repeat grants. New steps belong at the end, with the array
// size raised.
RetroactiveDistributionModule::RetroactiveDistributionModule(
    LazyState<RetroactiveDistributionState>& state, IChampionshipPassModule& mainChampionshipPassModule,
    RewardsApplier& rewardsApplier, IPetSkinsDeliveryModule* petSkinsDeliveryModule, ShopModule& shopModule,
    const RetroactiveDistributionConfig& config)
    : MetaModuleBase(state, "RetroactiveDistributionModule"),
      _migrations{[this] { DistributeCosmeticsFromChampionship(); },
                  [this] { GivePetSkinsCashbackForPastPurchases(); }},
      _mainChampionshipPassModule(mainChampionshipPassModule),
      _rewardsApplier(rewardsApplier),
      _petSkinsDeliveryModule(petSkinsDeliveryModule),
      _shopModule(shopModule),
      _config(config) {}

void RetroactiveDistributionModule::Start() {
    // A saved version of 1 skips the championship step, runs the cashback and ends at 2; at 2 the
    // loop does not run. The max keeps a negative value from becoming a huge unsigned index.
    for (auto i = static_cast<std::size_t>(std::max(0, State().CurrentVersion)); i < _migrations.size();
         ++i) {
        engine::Log::Info("Retroactive distribution: step " + std::to_string(i + 1));
        _migrations[i]();
        ++State().CurrentVersion;
        State().SetChanged();
    }
}

void RetroactiveDistributionModule::DistributeCosmeticsFromChampionship() {
    _mainChampionshipPassModule.UpdateProgress();
    for (const PartTier tier : TierOrder) {
        ProgressBattlePassController* pass = _mainChampionshipPassModule.GetPass(tier);
        if (!pass) continue;
        // The first locked level still being the pass's first one means nothing is unlocked there,
        // and the later tiers are not looked at either.
        if (pass->GetFirstLockedLevel() == pass->MinWave()) return;
        const bool paid = pass->IsPurchased(BattlePassType::BattlePass);
        const std::vector<BattlePassStepItem>& levels = pass->GetActiveSteps();
        for (auto item = levels.rbegin(); item != levels.rend(); ++item) {
            const BattlePassLevelRewardData* flags = item->second;
            if (!flags || !flags->isLevelUnlocked) break;
            const IBattlePassStep& step = *item->first;
            // Just cosmetics that were already claimed are applied again; other reward types are
            // left out. The paid track also requires the pass to be purchased.
            if (step.Free().Type == RewardContentsType::Cosmetics && flags->freeClaimed)
                _rewardsApplier.ApplyReward(step.Free(), Source);
            if (paid && step.BattlePass().Type == RewardContentsType::Cosmetics && flags->battlePassClaimed)
                _rewardsApplier.ApplyReward(step.BattlePass(), Source);
        }
    }
}

void RetroactiveDistributionModule::GivePetSkinsCashbackForPastPurchases() {
    if (!_petSkinsDeliveryModule || !_petSkinsDeliveryModule->CurrentSkin()) return;
    // Groups are tried in config order and one bought product is enough. A player who bought from
    // the second and third groups receives the second group's cashback alone.
    for (const PetSkinsCashback& group : _config.PetSkinsCashbackGroups) {
        bool bought = false;
        for (const DefinitionRef<ByRealShopData>& product : group.Products) {
            const ByRealShopData* item = product.TryGet();
            if (!item) {
                // The insert reports true for a new id, so a product listed in several groups is
                // warned about once.
                if (_warnedProducts.insert(product.Id()).second)
                    engine::Log::Warning("Retroactive cashback: the shop has no product \"" + product.Id() +
                                         "\"; skipped");
                continue;
            }
            if (_shopModule.IsBought(item->Id(), 1)) {
                bought = true;
                break;
            }
        }
        if (bought) {
            _rewardsApplier.ApplyReward(group.Cashback, Source);
            return;
        }
    }
}

}  // namespace game
