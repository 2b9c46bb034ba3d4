/*
 * Runs the temporary pet offer window. SetParameters draws the pet, its duration and a description
 * that invites the player to watch an ad. The first press of the action button plays that ad; when
 * it completes, the reward becomes pending, the description changes to the collect text and the
 * next press closes the window. Grant passes the offer to the grants service, with no doubling
 * step.
 */
#include "game/UI/Battle/HUD/QuickAds/QuickAdsPetModalWindow.h"

#include "engine/core/TimeSpan.h"
#include "engine/di/detail/Arguments.h"
#include "game/Battle/QuickAds/IQuickAdGrants.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Localization/LocalizationExtensions.h"
#include "game/Data/Idle/Pets/PetConfig.h"
#include "game/Data/Idle/QuickAds/QuickAdPetVariant.h"
#include "game/Progress/Pets/Data/PetSkinConfig.h"
#include "game/Services/Advertisement/AdvertisementManager.h"
#include "game/UI/Battle/HUD/QuickAds/QuickAdPetElement.h"
#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

// Hides the base class's Inject: six arguments go on to the base, and the localization manager and
// the pet visuals are kept here.
void QuickAdsPetModalWindow::Inject(engine::IPublisher<QuickAdModalClosedEvent>& closePub,
                                    engine::IPublisher<QuickAdModalOpenedEvent>& openPub,
                                    AnalyticsUIExtensions& analytics,
                                    AdvertisementManager& advertisementManager,
                                    IQuickAdGrants* quickAdsService, PauseManager& pauseManager,
                                    ILocalizationManager& localizationManager,
                                    PetsVisualConfig* petsVisualConfig) {
    QuickAdModalWindowBase::Inject(closePub, openPub, analytics, advertisementManager, quickAdsService,
                                   pauseManager);
    _localizationManager = &localizationManager;
    _petsVisualConfig = petsVisualConfig;
}

void QuickAdsPetModalWindow::InjectFrom(engine::Container& resolver) {
    // Here *this has this class as its static type, so a lookup of Inject finds the eight-argument
    // method above and not the base's.
    engine::detail::InjectMethod(*this, resolver);
}

// SetData has to come first, because Describe and the lines after it read the offer through
// Data().
void QuickAdsPetModalWindow::SetParameters(ShowData parameters) {
    SetData(std::move(parameters.Data));
    _grantRewardOnClose = false;
    Describe(_watchLocalizationKey);
    const QuickAdData* data = Data().get();
    // The card is drawn by the same function as the HUD element's, so the two look alike. Without
    // pet data the images keep what they had.
    if (data && data->PetData)
        QuickAdPetElement::ShowPet(*data->PetData, _petsVisualConfig, _petBackground.Get(), _petIcon.Get());
    if (engine::Text* timer = _petTimer.Get()) {
        // Stays empty without pet data or a localization manager, and is still written, so an
        // earlier offer's time does not remain on the label.
        std::string text;
        if (data && data->PetData && _localizationManager) {
            const engine::TimeSpan time =
                engine::TimeSpan::FromSeconds(data->PetData->AdPetData().TimeInSeconds);
            text = FormatExtensions::PrettifyShort(time, Localizer(*_localizationManager), true, true);
        }
        timer->SetText(text);
    }
}

// Serves both the watch text and the collect text; the key picks the sentence and the pet's name
// fills its first argument.
void QuickAdsPetModalWindow::Describe(const std::string& key) {
    engine::Text* description = _adDescription.Get();
    if (!description || !_localizationManager) return;
    const QuickAdData* data = Data().get();
    // An offer without pet data or a config still gets its sentence, with an empty name.
    const PetConfig* pet = data && data->PetData ? data->PetData->PetInfoData().Config : nullptr;
    const std::string name = pet ? _localizationManager->Localize(*pet).first : std::string();
    description->SetText(LocalizationExtensions::FormatLocalized(key, _localizationManager->Localize(key),
                                                                 {{FormatArg(name)}}));
}

void QuickAdsPetModalWindow::OnShow() {
    Opened();
    AnimateIn();
    Track("opened");
}

void QuickAdsPetModalWindow::OnAction() {
    Action().Forget();
}

// Two presses share this method: in the EnabledAd state it plays the ad, otherwise it closes the
// window.
engine::Task<void> QuickAdsPetModalWindow::Action() {
    ButtonWithStates* action = _actionButton.Get();
    if (!action || action->CurrentState() != ButtonWithStates::ButtonState::EnabledAd) {
        Close();
        co_return;
    }
    Track("started");
    const QuickAdData* data = Data().get();
    const PetSkinConfig* skin = data && data->PetData ? data->PetData->PetSkinConfig() : nullptr;
    // Built before the wait, while the data pointer is known to be good; data and skin are not
    // used after it. Without a skin the placement is the bare prefix.
    const std::string placement = std::string(Placement) + (skin ? skin->Id() : std::string());
    // Checked after the ad, since the window may have been destroyed in the meantime.
    const engine::Ref<engine::Component> self(this);
    const bool watched = _advertisementManager && co_await _advertisementManager->ShowAD(placement, false);
    if (!watched || !self.IsAlive()) co_return;
    // From here RewardPending reports true. An unfinished ad returns above, leaving the button in
    // its ad state for another try.
    _grantRewardOnClose = true;
    Describe(_collectLocalizationKey);
    // Leaving EnabledAd is what makes the next press close the window instead of playing a second
    // ad.
    if (ButtonWithStates* live = _actionButton.Get())
        live->ChangeState(ButtonWithStates::ButtonState::Enabled);
}

void QuickAdsPetModalWindow::Grant() {
    if (_quickAdsService) _quickAdsService->GrantPet(Data());
}

}  // namespace game
