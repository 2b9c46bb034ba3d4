#pragma once

#include <string_view>

#include "engine/scene/Ref.h"
#include "game/Progress/Pets/Data/PetRandomSkinResourceChest.h"
#include "game/Progress/Pets/PetSkinsSummonEventRewardsSingle.h"
#include "game/UI/Framework/FadeWindowBase.h"
#include "game/UI/Framework/FadeWindowData.h"
#include "game/UI/Framework/Idle/Meta/INoWindowsWhileThisActive.h"

namespace game {

class PetSkinsChestRewardWindow;

// A pet-skin chest being opened, with the look of its rarity.
struct PetSkinsChestRewardWindowData
    : FadeWindowData<PetSkinsChestRewardWindow, PetSkinsChestRewardWindowData> {
    PetSkinsChestRewardWindowData(bool fadeInOnShow, bool fadeOutOnHide, PetSkinRarity chestType)
        : FadeWindowData(fadeInOnShow, fadeOutOnHide), ChestType(chestType) {}

    PetSkinRarity ChestType;
};

// The window of a pet-skin chest: its show plays the chest's box and ends when the box opens; the
// window closes itself when the chest animation has finished.
class PetSkinsChestRewardWindow
    : public FadeWindowBase<PetSkinsChestRewardWindow, PetSkinsChestRewardWindowData>,
      public INoWindowsWhileThisActive {
public:
    static constexpr std::string_view TypeName = "PetSkinsChestRewardWindow";

    engine::Ref<PetSkinsSummonEventRewardsSingle> _animation;

    void SetParameters(PetSkinsChestRewardWindowData parameters) override {
        FadeWindowBase::SetParameters(parameters);
        _rarity = parameters.ChestType;
    }
    void OnLanguageChanged(const LocalizationChanged&) override {}
    void Start() override;
    engine::Task<void> Show() override;
    engine::Task<void> Hide() override;

    template <class V>
    void Visit(V& v) {
        FadeWindowBase::Visit(v);
        v("_animation", _animation);
    }

private:
    PetSkinRarity _rarity = PetSkinRarity::Base;
};

}  // namespace game
