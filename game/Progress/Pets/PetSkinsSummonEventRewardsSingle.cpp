/*
 * Shows one of three boxes and reports its opening through Ready, which depends on the
 * subscription made in Awake.
 */
#include "game/Progress/Pets/PetSkinsSummonEventRewardsSingle.h"

namespace game {

void PetSkinsSummonEventRewardsSingle::Awake() {
    if (AnimatorListener* listener = _listener.Get())
        listener->Subscribe("BoxOpened", [this] { BoxOpened(); });
}

void PetSkinsSummonEventRewardsSingle::StartAnim(bool anyEpicSkins, bool anyLegendarySkins) {
    // Cleared first, so that a replay waits for its own opening.
    Ready.SetValue(false);
    // Legendary is tested first, so with both flags true only that box is shown.
    engine::SceneObject* shown = anyLegendarySkins ? _legendaryBox.Get()
                                 : anyEpicSkins    ? _epicBox.Get()
                                                   : _regularBox.Get();
    for (const engine::Ref<engine::SceneObject>& box : {_regularBox, _epicBox, _legendaryBox}) {
        if (engine::SceneObject* object = box.Get()) object->SetActive(object == shown);
    }
}

}  // namespace game
