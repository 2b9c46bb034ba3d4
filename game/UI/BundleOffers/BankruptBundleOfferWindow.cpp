/*
 * Fills the window from one shop entry and writes its remaining time. Setup lets the base do its
 * part, then adds the title, profit and reward, while UpdateTimer takes the offer from Params
 * instead of Setup's argument.
 */
#include "game/UI/BundleOffers/BankruptBundleOfferWindow.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/Utils/Extensions/FormatExtensions.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

void BankruptBundleOfferWindow::Setup(const ByRealShopData& shopData) {
    Base::Setup(shopData);
    // Null for an entry of another type: title, profit and reward then stay as they were.
    const auto* link = dynamic_cast<const BankruptBundleOffer*>(&shopData);
    if (engine::Text* title = _title.Get(); title && link && LocalizationManager)
        title->SetText(LocalizationManager->Localize(link->TitleLocalizationKey()));
    // _profitFormat is a localization key, looked up first to get the pattern, while _rewardFormat
    // below is the pattern itself.
    if (engine::Text* profit = _profit.Get(); profit && link && LocalizationManager && !_profitFormat.empty())
        profit->SetText(StringFormat::Format(LocalizationManager->Localize(_profitFormat), {link->Profit()}));
    if (engine::Text* count = _rewardCount.Get(); count && link && _bundleOffersModule) {
        try {
            count->SetText(StringFormat::Format(
                _rewardFormat,
                {FormatExtensions::PrettifyWithSpace(_bundleOffersModule->GetReward(*link).count)}));
        } catch (const std::exception& error) {
            // Logged and not passed on, so a reward that cannot be read or formatted does not stop
            // the timer from being shown.
            engine::Log::Error(std::string("Bankrupt offer window: ") + error.what());
        }
    }
    if (engine::Text* timer = _timerText.Get()) timer->GetObject().SetActive(true);
}

void BankruptBundleOfferWindow::UpdateTimer() {
    engine::Text* timer = _timerText.Get();
    const BankruptBundleOffer* link = Params.BundleOffer;
    if (!timer || !link || !_bundleOffersModule) return;
    timer->SetText(StringFormat::Format(
        _timeFormat, {FormatExtensions::Prettify(_bundleOffersModule->GetLifeTimeLeft(*link), false)}));
}

}  // namespace game
