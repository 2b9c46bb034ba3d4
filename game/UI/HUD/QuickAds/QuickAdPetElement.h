#pragma once

#include <string_view>

#include "game/UI/HUD/QuickAds/QuickAdElement.h"

namespace game {

// The HUD offer of a temporary pet.
class QuickAdPetElement : public QuickAdElement {
public:
    static constexpr std::string_view TypeName = "QuickAdPetElement";
    static constexpr std::string_view WrongVariantError = "Wrong quick ad variant";

    engine::Ref<engine::Image> _petIcon;
    engine::Ref<engine::Image> _petBackground;

    // A variant that is not a pet variant is logged and shows nothing.
    void SetupQuickAd(std::shared_ptr<const QuickAdData> data, engine::CancellationToken token) override;
    // Opens QuickAdsPetModalWindow (or the variant's own template). Throws ArgumentOutOfRangeException for
    // an offer that is not a pet's.
    void ShowModal() override;

    template <class V>
    void Visit(V& v) {
        QuickAdElement::Visit(v);
        v("_petIcon", _petIcon);
        v("_petBackground", _petBackground);
    }
};

}  // namespace game
