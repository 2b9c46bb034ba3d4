/*
 * Narrows the base quick ad element to pet offers. Setup turns other variants away before the base
 * class sees the data, and ShowModal checks the offer's type again before it opens the window.
 */
#include "game/UI/HUD/QuickAds/QuickAdPetElement.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "game/Core/UI/UiWindowsManager.h"
#include "game/Data/Idle/QuickAds/QuickAdPetVariant.h"
#include "game/UI/HUD/QuickAds/QuickAdsPetModalWindow.h"

namespace game {

void QuickAdPetElement::SetupQuickAd(std::shared_ptr<const QuickAdData> data,
                                     engine::CancellationToken token) {
    // The cast of a null Variant also gives null, so a missing offer, a missing variant and a
    // variant of another class all end here.
    if (!data || !dynamic_cast<const QuickAdPetVariant*>(data->Variant)) {
        engine::Log::Error(std::string(WrongVariantError));
        return;
    }
    QuickAdElement::SetupQuickAd(std::move(data), token);
}

void QuickAdPetElement::ShowModal() {
    if (!_adData || !UIWindowsManager) return;
    if (!_adData->Variant || _adData->Variant->QuickAdType != QuickAdType::Pet)
        throw engine::ArgumentOutOfRangeException(
            "A pet element shows only pet offers. (Parameter 'QuickAdType')");
    UIWindowsManager->Show<QuickAdsPetModalWindow, QuickAdsPetModalWindow::ShowData>(
        QuickAdsPetModalWindow::ShowData(_adData->Variant->ModalPrefabOverride, _adData), true);
}

}  // namespace game
