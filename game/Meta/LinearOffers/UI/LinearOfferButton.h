#pragma once

#include <string>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class ILocalizationManager;
class LinearOfferConfig;
class LinearOffersModule;
class UiWindowsManager;

// The entry to the scheduled linear offer: hidden while none is advertised, and once its time is up;
// otherwise its title and countdown, and a tap opens its window.
class LinearOfferButton : public engine::Component, public engine::Injectable<LinearOfferButton> {
public:
    static constexpr std::string_view TypeName = "LinearOfferButton";

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Text> _timer;
    engine::Ref<engine::Text> _title;

    void Inject(UiWindowsManager* windows = nullptr, LinearOffersModule* module = nullptr,
                ILocalizationManager* localization = nullptr) {
        _ui = windows;
        _offersModule = module;
        _localization = localization;
    }

    void Start() override;
    void Update() override;
    void ShowLinearOfferWindow(const LinearOfferConfig& offer);

    const std::string& OfferId() const { return _offerId; }

    template <class V>
    void Visit(V& v) {
        v("_button", _button);
        v("_timer", _timer);
        v("_title", _title);
    }

private:
    void Hide();

    UiWindowsManager* _ui = nullptr;
    LinearOffersModule* _offersModule = nullptr;
    ILocalizationManager* _localization = nullptr;
    const LinearOfferConfig* _offer = nullptr;
    std::string _offerId;
};

}  // namespace game
