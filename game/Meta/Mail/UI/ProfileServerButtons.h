#pragma once

#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/Utils/Event.h"

namespace game {

class MailPoiHelper;
class UiWindowsManager;

// The profile window's row of server buttons: mail (with its badge) opens the mail window, promo code
// the promo-code window; the manual save button sits beside them as a component of its own.
class ProfileServerButtons : public engine::Component, public engine::Injectable<ProfileServerButtons> {
public:
    static constexpr std::string_view TypeName = "ProfileServerButtons";

    engine::Ref<engine::Button> mailButton;
    engine::Ref<engine::SceneObject> mailPoi;
    engine::Ref<engine::Button> promoCodeButton;
    // Hides the profile window that holds the row, where the window has no close button of its own.
    engine::Ref<engine::Button> closeButton;

    void Inject(UiWindowsManager& uiWindowsManager, MailPoiHelper& mailPoiHelper);
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OpenMail();
    void OpenPromoCode();

    template <class V>
    void Visit(V& v) {
        v("mailButton", mailButton);
        v("mailPoi", mailPoi);
        v("promoCodeButton", promoCodeButton);
        v("closeButton", closeButton);
    }

private:
    void ShowPoi(bool show);

    UiWindowsManager* _uiWindowsManager = nullptr;
    MailPoiHelper* _mailPoiHelper = nullptr;
    Event<bool>::Subscription _poi;
};

}  // namespace game
