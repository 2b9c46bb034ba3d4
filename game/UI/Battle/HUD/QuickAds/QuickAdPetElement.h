#pragma once

#include <string_view>

#include "game/UI/Battle/HUD/QuickAds/QuickAdElement.h"

namespace game {

class PetsVisualConfig;
class QuickAdPetData;

// The HUD offer of a temporary pet.
class QuickAdPetElement : public QuickAdElement {
public:
    static constexpr std::string_view TypeName = "QuickAdPetElement";
    static constexpr std::string_view WrongVariantError = "Wrong quick ad variant";

    engine::Ref<engine::Image> _petIcon;
    engine::Ref<engine::Image> _petBackground;

    void Inject(UiWindowsManager& windowsManager, PauseManager& pauseManager,
                AnalyticsUIExtensions& analytics, PetsVisualConfig* petsVisualConfig);
    void InjectFrom(engine::Container& resolver) override;

    // A variant that is not a pet variant is logged and shows nothing.
    void SetupQuickAd(std::shared_ptr<const QuickAdData> data, engine::CancellationToken token) override;
    // Opens QuickAdsPetModalWindow (or the variant's own template). Throws ArgumentOutOfRangeException for
    // an offer that is not a pet's.
    void ShowModal() override;

    // The offered pet on a card: the background coloured by the offered level, its back by that level
    // and the pet's maximum, the skin's small icon (the pet's own icon for a skin without one). Shared
    // by the HUD element and the pet offer window.
    static void ShowPet(const QuickAdPetData& pet, const PetsVisualConfig* visuals, engine::Image* background,
                        engine::Image* icon);

    template <class V>
    void Visit(V& v) {
        QuickAdElement::Visit(v);
        v("_petIcon", _petIcon);
        v("_petBackground", _petBackground);
    }

private:
    const PetsVisualConfig* _petsVisualConfig = nullptr;
};

}  // namespace game
