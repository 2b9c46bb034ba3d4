/*
 * Specializes the quick-ad element for pets. SetupQuickAd accepts only offers with a pet variant,
 * lets the base class show them and count down, then has ShowPet fill in the background and icon.
 * A tap leads to ShowModal, which hands the same shared offer to the pet window. The visuals
 * config is optional: without it the background keeps its look.
 */
#include "game/UI/Battle/HUD/QuickAds/QuickAdPetElement.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/di/detail/Arguments.h"
#include "game/Battle/QuickAds/QuickAdPetData.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Data/Idle/Pets/PetsVisualConfig.h"
#include "game/Data/Idle/QuickAds/QuickAdPetVariant.h"
#include "game/Progress/Pets/Data/PetSkinConfig.h"
#include "game/UI/Battle/HUD/QuickAds/QuickAdsPetModalWindow.h"

namespace game {

void QuickAdPetElement::Inject(UiWindowsManager& windowsManager, PauseManager& pauseManager,
                               AnalyticsUIExtensions& analytics, PetsVisualConfig* petsVisualConfig) {
    QuickAdElement::Inject(windowsManager, pauseManager, analytics);
    _petsVisualConfig = petsVisualConfig;
}

void QuickAdPetElement::InjectFrom(engine::Container& resolver) {
    engine::detail::InjectMethod(*this, resolver);
}

// Works from its arguments, and either image may be null. The background's color follows the pet's
// level, and its sprite the level together with the maximum level.
void QuickAdPetElement::ShowPet(const QuickAdPetData& pet, const PetsVisualConfig* visuals,
                                engine::Image* background, engine::Image* icon) {
    const std::int32_t level = pet.AdPetData().PetLevel;
    if (background && visuals) {
        background->SetColor(visuals->GetColorByLvl(level));
        background->SetSprite(visuals->GetBackgroundSprite(level, pet.PetInfoData().MaxLvl()));
    }
    if (!icon) return;
    const PetSkinConfig* skin = pet.PetSkinConfig();
    // The skin's small icon wins, then the pet config's icon; with neither, the image keeps its
    // current sprite.
    if (skin && skin->InventorySmallIcon) {
        icon->SetSprite(skin->InventorySmallIcon);
    } else if (const PetConfig* config = pet.PetInfoData().Config) {
        icon->SetSprite(config->Icon());
    }
}

void QuickAdPetElement::SetupQuickAd(std::shared_ptr<const QuickAdData> data,
                                     engine::CancellationToken token) {
    // The cast yields null for a missing variant as well as for another kind. Returning before the
    // base call means a rejected offer neither activates the element nor starts a countdown.
    if (!data || !dynamic_cast<const QuickAdPetVariant*>(data->Variant)) {
        engine::Log::Error(std::string(WrongVariantError));
        return;
    }
    // The pointer is copied, not moved, because the next line still reads it.
    QuickAdElement::SetupQuickAd(data, token);
    if (data->PetData) ShowPet(*data->PetData, _petsVisualConfig, _petBackground.Get(), _petIcon.Get());
}

void QuickAdPetElement::ShowModal() {
    if (!_adData || !UIWindowsManager) return;
    // Tests the variant's type tag, whereas setup tested its class, so a pet variant carrying
    // another tag is stopped here with an exception.
    if (!_adData->Variant || _adData->Variant->QuickAdType != QuickAdType::Pet)
        throw engine::ArgumentOutOfRangeException(
            "A pet element shows only pet offers. (Parameter 'QuickAdType')");
    UIWindowsManager->Show<QuickAdsPetModalWindow, QuickAdsPetModalWindow::ShowData>(
        QuickAdsPetModalWindow::ShowData(_adData->Variant->ModalPrefabOverride, _adData), true);
}

}  // namespace game
