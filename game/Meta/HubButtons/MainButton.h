#pragma once

#include <memory>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/Data/Locks/Lock.h"

namespace game {

class CustomizationModule;
class ILocksResolver;
class MainQuestModule;

// The badge of the home tab's navigation button, recomputed every frame: shown for a claimable main
// quest reward whatever the lock; otherwise, once `_lock` is open, for whatever waits on the home screen.
class MainButton : public engine::Component, public engine::Injectable<MainButton> {
public:
    static constexpr std::string_view TypeName = "MainButton";

    engine::Ref<engine::SceneObject> _poiDefault;
    engine::Ref<engine::SceneObject> _poiSelected;
    std::shared_ptr<Lock> _lock;

    // Each service may be absent (a feature not in this build, a test scene): it then has nothing pending.
    void Inject(ILocksResolver* locks, MainQuestModule* mainQuest = nullptr,
                CustomizationModule* customization = nullptr);

    void Update() override;
    // The badge now: the main quest's claimable reward; else false while locked; else, in this order, the
    // customisation's unseen cosmetics.
    bool IsPoiOn() const;

    template <class V>
    void Visit(V& v) {
        v("_poiDefault", _poiDefault);
        v("_poiSelected", _poiSelected);
        v("_lock", _lock);
    }

private:
    ILocksResolver* _locks = nullptr;
    MainQuestModule* _mainQuest = nullptr;
    CustomizationModule* _customization = nullptr;
};

}  // namespace game
