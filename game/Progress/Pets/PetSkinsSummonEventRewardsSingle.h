#pragma once

#include <string_view>

#include "engine/async/ReactiveProperty.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/Utils/AnimatorListener.h"

namespace game {

// The single-box chest animation of the skin summon: the box of the best rarity inside is shown and
// played; Ready turns true when the box opens; the animation's listener raises "Finished" at its end.
class PetSkinsSummonEventRewardsSingle : public engine::Component {
public:
    static constexpr std::string_view TypeName = "PetSkinsSummonEventRewardsSingle";

    engine::Ref<engine::SceneObject> _regularBox;
    engine::Ref<engine::SceneObject> _epicBox;
    engine::Ref<engine::SceneObject> _legendaryBox;
    engine::Ref<AnimatorListener> _listener;

    void Awake() override;
    void StartAnim(bool anyEpicSkins, bool anyLegendarySkins);
    // Called by the animation when the box opens.
    void BoxOpened() { Ready.SetValue(true); }

    engine::ReactiveProperty<bool> Ready{false};
    AnimatorListener* Listener() const { return _listener.Get(); }

    template <class V>
    void Visit(V& v) {
        v("_regularBox", _regularBox);
        v("_epicBox", _epicBox);
        v("_legendaryBox", _legendaryBox);
        v("_listener", _listener);
    }
};

}  // namespace game
