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

// The hub's profile button: opens the profile window; its badge lights while the mail badge is on.
class PlayerProfileButton : public engine::Component, public engine::Injectable<PlayerProfileButton> {
public:
    static constexpr std::string_view TypeName = "PlayerProfileButton";

    engine::Ref<engine::Button> button;
    engine::Ref<engine::SceneObject> poi;

    // Without the mail badge's helper (a scope without mail) the badge stays off.
    void Inject(UiWindowsManager& uiWindowsManager, MailPoiHelper* mailPoiHelper);
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    template <class V>
    void Visit(V& v) {
        v("button", button);
        v("poi", poi);
    }

private:
    void ShowPoi(bool show);

    UiWindowsManager* _uiWindowsManager = nullptr;
    MailPoiHelper* _mailPoiHelper = nullptr;
    Event<bool>::Subscription _poi;
};

}  // namespace game
