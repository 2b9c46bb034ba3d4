#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Data/Rewards/RewardWrapper.h"

namespace game {

// One kind of reward of a reward cell, with its optional marks (a point-of-interest badge, a lock and a
// shade) and its optional description line, which shows only a non-empty description.
class RewardElementView : public engine::Component {
public:
    engine::Ref<engine::SceneObject> _poi;
    engine::Ref<engine::SceneObject> _lock;
    engine::Ref<engine::SceneObject> _shade;
    engine::Ref<engine::Text> _description;
    // Set by the subclass's injection.
    ILocalizationManager* LocalizationManager = nullptr;

    virtual void Setup(const RewardWrapper& reward, bool enablePoi, bool enableLock, bool enableShade);
    virtual void ShowInfo() {}
    virtual std::string GetDescription(const RewardWrapper& reward) = 0;
    // Each mark that is present shown exactly when its flag is set.
    void UpdateState(bool enablePoi, bool enableLock, bool enableShade);

    template <class V>
    void Visit(V& v) {
        v("_poi", _poi);
        v("_lock", _lock);
        v("_shade", _shade);
        v("_description", _description);
    }

protected:
    RewardElementView() = default;
};

}  // namespace game
