/*
 * Declares the reward cell for a fixed part, which joins a part view with the modules that produce
 * the part's data and the definitions that name it. Setup fills the view and ShowInfo opens the
 * part's details from it, so Setup comes first.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Ref.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Progress/Equipment/Parts/PartsModule.h"
#include "game/Progress/Equipment/Parts/PartsUpgradeModule.h"
#include "game/UI/Framework/Rewards/RewardCell/RewardElementView.h"
#include "game/UI/Framework/Shop/BundlePartInventoryRewardView.h"

namespace game {

// A fixed part reward: the part its drop makes, described by the title of its tier's definition.
class PartRewardElement : public RewardElementView, public engine::Injectable<PartRewardElement> {
public:
    static constexpr std::string_view TypeName = "PartRewardElement";

    engine::Ref<BundlePartInventoryRewardView> _partView;

    void Inject(ILocalizationManager* localizationManager, PartsModule* partsModule,
                PartsUpgradeModule* partsUpgradeModule, IDefinitionsProvider* definitions);
    void Setup(const RewardWrapper& reward, bool enablePoi, bool enableLock, bool enableShade) override;
    // Does nothing when no part view is assigned.
    void ShowInfo() override;
    std::string GetDescription(const RewardWrapper& reward) override;

    template <class V>
    void Visit(V& v) {
        RewardElementView::Visit(v);
        v("_partView", _partView);
    }

private:
    // Set by Inject and not owned; while they are null, Setup skips the view and GetDescription
    // returns an empty text.
    PartsModule* _partsModule = nullptr;
    PartsUpgradeModule* _partsUpgradeModule = nullptr;
    IDefinitionsProvider* _definitions = nullptr;
};

}  // namespace game
