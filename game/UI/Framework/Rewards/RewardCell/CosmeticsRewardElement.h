#pragma once

#include <string>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "game/Progress/Customization/CustomizationModule.h"
#include "game/UI/Framework/PlayerInfoEdit/ProfilePicture.h"
#include "game/UI/Framework/Rewards/RewardCell/RewardElementView.h"

namespace game {

// An avatar or frame reward on the profile picture; described by the cosmetic's name.
class CosmeticsRewardElement : public RewardElementView, public engine::Injectable<CosmeticsRewardElement> {
public:
    static constexpr std::string_view TypeName = "CosmeticsRewardElement";

    engine::Ref<ProfilePicture> _profilePicture;
    engine::Ref<engine::Image> _shadeShape;

    void Inject(ILocalizationManager* localizationManager, CustomizationModule* customizationModule) {
        LocalizationManager = localizationManager;
        _customizationModule = customizationModule;
    }
    // Throws NotImplementedException for a cosmetic that is neither an avatar nor a frame.
    void Setup(const RewardWrapper& reward, bool enablePoi, bool enableLock, bool enableShade) override;
    std::string GetDescription(const RewardWrapper& reward) override;

    template <class V>
    void Visit(V& v) {
        RewardElementView::Visit(v);
        v("_profilePicture", _profilePicture);
        v("_shadeShape", _shadeShape);
    }

private:
    CustomizationModule* _customizationModule = nullptr;
};

}  // namespace game
