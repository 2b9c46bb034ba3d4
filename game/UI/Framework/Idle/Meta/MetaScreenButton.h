#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/UI/Framework/Idle/PopUps/PopUpTextPanel.h"
#include "game/UI/MetaDecor/LockByCondition.h"

namespace game {

class ILocalizationManager;

// A navigation button that explains its lock: a tap on its locked look shows the lock's conditions, and
// its badges show only while it is unlocked.
class MetaScreenButton : public engine::Component, public engine::Injectable<MetaScreenButton> {
public:
    static constexpr std::string_view TypeName = "MetaScreenButton";

    std::vector<engine::Ref<engine::SceneObject>> _poi;
    engine::Ref<PopUpTextPanel> _popUpText;
    engine::Ref<LockByCondition> _lockByCondition;
    engine::Ref<engine::Button> _inactiveButton;

    void Inject(ILocalizationManager* localization) { _localization = localization; }
    void Start() override;

    // Every badge is shown exactly when `value` holds and the lock reports unlocked (no lock: unlocked).
    void SetPoiActive(bool value);
    // Shows the conditions' descriptions joined by ", "; nothing when the lock has no conditions.
    void ShowPopUp();
    // That text; empty without conditions.
    std::string LockText() const;

    template <class V>
    void Visit(V& v) {
        v("_poi", _poi);
        v("_popUpText", _popUpText);
        v("_lockByCondition", _lockByCondition);
        v("_inactiveButton", _inactiveButton);
    }

private:
    ILocalizationManager* _localization = nullptr;
};

}  // namespace game
