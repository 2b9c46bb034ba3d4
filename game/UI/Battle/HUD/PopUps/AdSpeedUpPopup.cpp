/*
 * Fills the offer's texts once at start and wires its buttons. Watching an ad leads either to
 * Close and the speed-up's activation or to a message window, while the close button and the
 * blocker lead straight to Close. Every shown way out passes through Close, so whoever listens to
 * OnClose hears of each of them.
 */
#include "game/UI/Battle/HUD/PopUps/AdSpeedUpPopup.h"

#include "engine/scene/SceneObject.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Progress/AdSpeedUp/AdSpeedUpModule.h"
#include "game/Services/Advertisement/AdvertisementManager.h"
#include "game/UI/Framework/Idle/PopUps/PopUpWithParams.h"
#include "game/Utils/Extensions/FormatExtensions.h"
#include "game/Utils/Extensions/Localizer.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

void AdSpeedUpPopup::Inject(AdvertisementManager& advertisementManager, AdSpeedUpModule& adSpeedUpModule,
                            UiWindowsManager& uiWindowsManager, ILocalizationManager& localizationManager) {
    _advertisementManager = &advertisementManager;
    _adSpeedUpModule = &adSpeedUpModule;
    _uiWindowsManager = &uiWindowsManager;
    _localizationManager = &localizationManager;
}

void AdSpeedUpPopup::Start() {
    if (!_adSpeedUpModule) return;
    if (engine::Text* duration = _duration.Get())
        duration->SetText(FormatExtensions::Prettify(_adSpeedUpModule->GetDuration(),
                                                     Localizer(*_localizationManager), false));
    if (LocalizedLabelWithParameter* label = _buttonText.Get()) {
        // With 2 uses of a limit of 5 the label's parameter becomes "2/5".
        const auto [used, limit] = _adSpeedUpModule->GetUsages();
        label->SetParameter(StringFormat::Format("{0}/{1}", {FormatArg(used), FormatArg(limit)}));
    }
    if (engine::Button* watch = _watchBtn.Get())
        watch->OnClick().AddListener([this] { WatchAd().Forget(); }).AddTo(DestroyCancellationToken());
    // Either button may be unset in the layout; the loop then skips it.
    for (engine::Button* button : {_closeBtn.Get(), _modalBlocker.Get()})
        if (button) button->OnClick().AddListener([this] { Close(); }).AddTo(DestroyCancellationToken());
}

engine::Task<void> AdSpeedUpPopup::WatchAd() {
    if (!_advertisementManager) co_return;
    // The window can be closed and destroyed while the ad runs, so a reference is taken before the
    // wait and tested before any member is read again.
    const engine::Ref<engine::Component> self(this);
    const bool watched = co_await _advertisementManager->ShowAD(std::string(Placement), false);
    if (!self.IsAlive()) co_return;
    if (watched) {
        Close();
        _adSpeedUpModule->Activate();
    } else if (_uiWindowsManager) {
        _uiWindowsManager->Show<PopUpWithParams, PopUpWithParams::ShowData>(
            PopUpWithParams::ShowData(_popUpLocalizationKey, ""), true);
    }
}

void AdSpeedUpPopup::Close() {
    if (_closed) return;
    // Set before the event is raised, so a listener that calls Close again returns at once and
    // OnClose is raised a single time.
    _closed = true;
    // The event is a member of this window, so it has to be raised before the window is destroyed.
    OnClose.Invoke();
    engine::Destroy(GetObject());
}

}  // namespace game
