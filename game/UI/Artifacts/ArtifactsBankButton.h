/*
 * Declares a button component that shows the bank's fill and claims its contents on a tap. Its
 * scene references are exposed through Visit, while the module and the helper come from Inject,
 * which has to run before Start because the subscriptions are made there.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Progress/Artifacts/Core/ArtifactsPoiHelper.h"
#include "game/Utils/Event.h"

namespace game {

class ArtifactsModule;

// The bank's button: the tokens waiting and the capacity, the rays while it is full, and a tap that
// collects them all.
class ArtifactsBankButton : public engine::Component, public engine::Injectable<ArtifactsBankButton> {
public:
    static constexpr std::string_view TypeName = "ArtifactsBankButton";

    // {0} is the count and {1} the capacity, so 3 of 20 reads "3/20".
    std::string _format = "{0}/{1}";
    engine::Ref<engine::Text> _count;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::SceneObject> _rays;
    engine::Ref<engine::SceneObject> _poi;

    // Either may be null: the matching subscription is then skipped, and without a helper the
    // marker stays hidden.
    void Inject(ArtifactsModule* module = nullptr, ArtifactsPoiHelper* poi = nullptr);
    void Start() override;
    void OnDestroy() override;

    void RefreshButton();
    void UpdatePoi(ArtifactsEntity entity);
    void CollectAll();

    template <class V>
    void Visit(V& v) {
        v("_format", _format);
        v("_count", _count);
        v("_button", _button);
        v("_rays", _rays);
        v("_poi", _poi);
    }

private:
    ArtifactsModule* _module = nullptr;
    ArtifactsPoiHelper* _poiHelper = nullptr;
    // The handlers capture this button, so OnDestroy must dispose both handles.
    Event<>::Subscription _bankChanged;
    Event<ArtifactsEntity>::Subscription _poiChanged;
};

}  // namespace game
