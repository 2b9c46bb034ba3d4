#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/Battle/Player/ChairSlotView.h"
#include "game/Data/Idle/Parts/ChairSlot.h"

namespace game {

// On the root of a chair body: where the character sits, the views of its slots and its bottom piece,
// which lives under the player's chair-bottom container and so goes with this view.
class ChairView : public engine::Component {
public:
    static constexpr std::string_view TypeName = "ChairView";
    static constexpr std::string_view IsDead = "is_dead";

    struct ChairSlotEntry {
        ChairSlot slot = ChairSlot::TopRail;
        engine::Ref<ChairSlotView> view;
        template <class V>
        void Visit(V& v) {
            v("slot", slot);
            v("view", view);
        }
    };

    // Null when the chair sets none.
    engine::Transform* CharacterPosition() const { return _characterPosition.Get(); }
    void PlayDeath();
    // Nothing for a slot without a view.
    void UpdateEquipment(ChairSlot slot, bool enable);
    // False without a chair bottom or a parent; else moves the bottom under `parent` with that world
    // rotation.
    bool SetChairBottomParent(engine::Transform* parent, const engine::Quaternion& rotation);
    // Authoring: files the view of every slot's anchor found under this chair, adding views that are
    // missing.
    void GetSlots();

    void OnDestroy() override;

    template <class V>
    void Visit(V& v) {
        v("_animator", _animator);
        v("_characterPosition", _characterPosition);
        v("_slots", _slots);
        v("_chairBottom", _chairBottom);
    }

private:
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Transform> _characterPosition;
    std::vector<ChairSlotEntry> _slots;
    engine::Ref<engine::Transform> _chairBottom;
};

}  // namespace game
