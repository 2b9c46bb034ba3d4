#pragma once

#include <string_view>

#include "engine/async/Task.h"
#include "engine/di/Injectable.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Meta/Might/MightEvents.h"

namespace game {

class EnhancementHelper;
class MightService;
class PoiShowModule;
class UiWindowsManager;

// The advisor's entry on the meta screen: the total might, and a press opens the advisor. Hidden for
// the scene while the advisor is locked. However many might changes a frame brings, the text is
// refreshed once, at the frame's end.
class EnhancementHelperButton : public engine::Component, public engine::Injectable<EnhancementHelperButton> {
public:
    static constexpr std::string_view TypeName = "EnhancementHelperButton";

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::SceneObject> _poi;
    engine::Ref<engine::Text> _mightText;

    void Inject(EnhancementHelper& enhancementHelper, UiWindowsManager& uiWindowsManager,
                PoiShowModule& poiShowModule, MightService& mightService,
                engine::ISubscriber<MightChangedEvent>& mightChanged);

    void Start() override;
    void OnDestroy() override { _mightChangedSubscription.Dispose(); }

    void UpdateMightText();
    engine::Task<void> PrepareToUpdateMightText();

    template <class V>
    void Visit(V& v) {
        v("_button", _button);
        v("_poi", _poi);
        v("_mightText", _mightText);
    }

private:
    EnhancementHelper* _enhancementHelper = nullptr;
    UiWindowsManager* _uiWindowsManager = nullptr;
    PoiShowModule* _poiShowModule = nullptr;
    MightService* _mightService = nullptr;
    engine::ISubscriber<MightChangedEvent>* _mightChanged = nullptr;
    engine::Subscription _mightChangedSubscription;
    bool _preparingToUpdateMightText = false;
};

}  // namespace game
