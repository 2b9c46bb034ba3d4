/*
 * Wires the close buttons to Close, which hides the panel directly or at the end of its disappear
 * animation.
 */
#include "game/UI/Framework/Idle/Elements/Panel.h"

#include "engine/scene/SceneObject.h"

namespace game {

void Panel::Start() {
    for (const engine::Ref<engine::Button>& button : _closeButtons) {
        if (engine::Button* b = button.Get())
            b->OnClick().AddListener([this] { Close(); }).AddTo(DestroyCancellationToken());
    }
}

void Panel::Close() {
    AnimateAppear* appear = _animateAppear.Get();
    if (!appear) {
        GetObject().SetActive(false);
        return;
    }
    // The callback looks the object up again through this reference, so a panel destroyed during
    // the animation is skipped.
    engine::Ref<engine::SceneObject> self(GetObject());
    appear
        ->Disappear([self] {
            if (engine::SceneObject* object = self.Get()) object->SetActive(false);
        })
        .Forget();
}

}  // namespace game
