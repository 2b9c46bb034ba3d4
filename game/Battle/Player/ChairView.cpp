/*
 * Plays the chair's death pose, toggles the effects of its slots and hands its bottom piece to
 * another parent. GetSlots builds the list that UpdateEquipment searches, and SetChairBottomParent
 * can take the bottom out of this hierarchy, which OnDestroy then has to allow for.
 */
#include "game/Battle/Player/ChairView.h"

#include "engine/scene/SceneObject.h"

namespace game {

void ChairView::PlayDeath() {
    if (engine::Animator* animator = _animator.Get()) animator->SetBool(IsDead, true);
}

void ChairView::UpdateEquipment(ChairSlot slot, bool enable) {
    for (const ChairSlotEntry& entry : _slots) {
        if (entry.slot != slot) continue;
        if (ChairSlotView* view = entry.view.Get()) view->EnableEffects(enable);
        return;
    }
}

bool ChairView::SetChairBottomParent(engine::Transform* parent, const engine::Quaternion& rotation) {
    engine::Transform* bottom = _chairBottom.Get();
    if (!bottom || !parent) return false;
    bottom->SetParent(parent, true);
    bottom->SetRotation(rotation);
    return true;
}

void ChairView::GetSlots() {
    // Starting from an empty list keeps a repeated run from filing a slot twice.
    _slots.clear();
    for (ChairSlot slot : engine::EnumValues<ChairSlot>()) {
        engine::Transform* anchor = GetTransform().FindDeep(engine::EnumToString(slot));
        if (!anchor) continue;
        ChairSlotView* view = anchor->GetObject().GetComponent<ChairSlotView>();
        if (!view) view = &anchor->GetObject().AddComponent<ChairSlotView>();
        _slots.push_back({slot, engine::Ref<ChairSlotView>(view)});
    }
}

void ChairView::OnDestroy() {
    // A bottom moved to another parent would outlive the chair, so it is destroyed here.
    if (engine::Transform* bottom = _chairBottom.Get(); bottom && bottom->Parent() != &GetTransform())
        engine::DestroyImmediate(bottom->GetObject());
}

}  // namespace game
