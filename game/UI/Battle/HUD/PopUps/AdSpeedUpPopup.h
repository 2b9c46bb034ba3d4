#pragma once

#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Core/App/Localization/Components/LocalizedLabelWithParameter.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/Utils/Event.h"

namespace game {

class AdSpeedUpModule;
class AdvertisementManager;
class ILocalizationManager;
class UiWindowsManager;

// The offer of the ad speed-up: how long it lasts and today's uses; a watched ad closes the window and
// starts the speed-up, an ad not watched says so and leaves the window open.
class AdSpeedUpPopup : public engine::Component,
                       public IUiWindow<AdSpeedUpPopup>,
                       public engine::Injectable<AdSpeedUpPopup> {
public:
    static constexpr std::string_view TypeName = "AdSpeedUpPopup";
    static constexpr std::string_view Placement = "adSpeedUp";

    engine::Ref<engine::Button> _watchBtn;
    engine::Ref<engine::Button> _closeBtn;
    engine::Ref<engine::Button> _modalBlocker;
    std::string _popUpLocalizationKey;
    engine::Ref<engine::Text> _duration;
    engine::Ref<LocalizedLabelWithParameter> _buttonText;

    void Inject(AdvertisementManager& advertisementManager, AdSpeedUpModule& adSpeedUpModule,
                UiWindowsManager& uiWindowsManager, ILocalizationManager& localizationManager);
    engine::Component& WindowComponent() override { return *this; }
    void Start() override;

    engine::Task<void> WatchAd();
    // Raises OnClose, then destroys the window (the next opening makes a new one).
    void Close();

    Event<> OnClose;

    template <class V>
    void Visit(V& v) {
        v("_watchBtn", _watchBtn);
        v("_closeBtn", _closeBtn);
        v("_modalBlocker", _modalBlocker);
        v("_popUpLocalizationKey", _popUpLocalizationKey);
        v("_duration", _duration);
        v("_buttonText", _buttonText);
    }

private:
    AdvertisementManager* _advertisementManager = nullptr;
    AdSpeedUpModule* _adSpeedUpModule = nullptr;
    UiWindowsManager* _uiWindowsManager = nullptr;
    ILocalizationManager* _localizationManager = nullptr;
    bool _closed = false;
};

}  // namespace game
