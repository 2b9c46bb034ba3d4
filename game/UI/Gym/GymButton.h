#pragma once

#include <optional>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/UI/Framework/Idle/Meta/ForceOpenTabs.h"
#include "game/Utils/Event.h"

namespace game {

class GymPoiHelper;

// The Gym tab's navigation button: its badge is lit while any gym feature has something to do.
class GymButton : public engine::Component, public engine::Injectable<GymButton> {
public:
    static constexpr std::string_view TypeName = "GymButton";

    engine::Ref<engine::SceneObject> _poi;

    void Inject(GymPoiHelper* poiHelper = nullptr) { _poiHelper = poiHelper; }
    void Start() override;
    void OnDestroy() override { _subscription.reset(); }

    template <class V>
    void Visit(V& v) {
        v("_poi", _poi);
    }

private:
    void Refresh();

    GymPoiHelper* _poiHelper = nullptr;
    std::optional<Event<GymFeatureType>::Subscription> _subscription;
};

}  // namespace game
