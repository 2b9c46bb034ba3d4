/*
 * Declares the reward cell for a pet, which needs only a pet view and the skin module that
 * supplies the default skin.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Ref.h"
#include "game/Progress/Pets/PetSkinsModule.h"
#include "game/UI/Framework/Inventory/Pets/PetView.h"
#include "game/UI/Framework/Rewards/RewardCell/RewardElementView.h"

namespace game {

// A pet reward: the pet in its default skin at the reward's count as level; no description.
class PetRewardElement : public RewardElementView, public engine::Injectable<PetRewardElement> {
public:
    static constexpr std::string_view TypeName = "PetRewardElement";

    engine::Ref<PetView> _petView;

    // Sets no localization manager, unlike the cells that build a description, because this one
    // has no text to look up.
    void Inject(PetSkinsModule* petSkinsModule) { _petSkinsModule = petSkinsModule; }
    void Setup(const RewardWrapper& reward, bool enablePoi, bool enableLock, bool enableShade) override;
    std::string GetDescription(const RewardWrapper&) override { return {}; }

    template <class V>
    void Visit(V& v) {
        RewardElementView::Visit(v);
        v("_petView", _petView);
    }

private:
    // Not owned; while it is null the pet is shown without a skin.
    PetSkinsModule* _petSkinsModule = nullptr;
};

}  // namespace game
