/*
 * Shows a fixed part reward through its part view and finds its title by tier. Setup and ShowInfo
 * pass on to the view, whereas GetDescription works from the reward alone and needs no earlier
 * Setup.
 */
#include "game/UI/Framework/Rewards/RewardCell/PartRewardElement.h"

#include "game/Data/Idle/Parts/PartDataConfig.h"

namespace game {

void PartRewardElement::Inject(ILocalizationManager* localizationManager, PartsModule* partsModule,
                               PartsUpgradeModule* partsUpgradeModule, IDefinitionsProvider* definitions) {
    LocalizationManager = localizationManager;
    _partsModule = partsModule;
    _partsUpgradeModule = partsUpgradeModule;
    _definitions = definitions;
}

void PartRewardElement::Setup(const RewardWrapper& reward, bool enablePoi, bool enableLock,
                              bool enableShade) {
    RewardElementView::Setup(reward, enablePoi, enableLock, enableShade);
    BundlePartInventoryRewardView* view = _partView.Get();
    // Both modules are needed to build the part's data, so if either is missing the view is left
    // as it was.
    if (view && reward.Part && _partsModule && _partsUpgradeModule)
        view->SetUp(reward.Part->GetResourceData(*_partsModule, *_partsUpgradeModule));
}

void PartRewardElement::ShowInfo() {
    if (BundlePartInventoryRewardView* view = _partView.Get()) view->ShowPartInfo();
}

std::string PartRewardElement::GetDescription(const RewardWrapper& reward) {
    if (!reward.Part || !_definitions || !LocalizationManager) return {};
    const PartTiersGroup* group = reward.Part->PartGroup.TryGet();
    if (!group) return {};
    for (const PartTierResource& tier : group->Tiers()) {
        // Picks the first entry of the wanted tier: for tier 3, entries of tiers 1 and 2 are
        // passed over. If its definition is not found the search ends with an empty text, without
        // trying later entries.
        if (tier.Tier != reward.Part->Tier) continue;
        PartDataConfig* definition = nullptr;
        if (!_definitions->TryGet(tier.PartId, definition)) return {};
        return LocalizationManager->Localize(*definition).first;
    }
    return {};
}

}  // namespace game
