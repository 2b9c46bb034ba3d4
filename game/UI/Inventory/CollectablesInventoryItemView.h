/*
 * Extends the base collection view with a backdrop, two glows, a button and a selection flag.
 * Inject has to come before SetUp if the set is to be marked seen, because SetUp reaches the
 * module through the pointer stored there. Visit passes the base view's fields on first, then its
 * own.
 */
#pragma once

#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/UI/Inventory/CollectablesBaseView.h"

namespace game {

class UnSeenResourcesModule;

// The look of one collection cell: the set's backdrop and glow, always the complete set's picture, and
// the selection glow. Setting it up marks the set seen.
class CollectablesInventoryItemView : public CollectablesBaseView,
                                      public engine::Injectable<CollectablesInventoryItemView> {
public:
    static constexpr std::string_view TypeName = "CollectablesInventoryItemView";

    engine::Ref<engine::Image> _backdrop;
    engine::Ref<engine::Image> _backdropGlow;
    engine::Ref<engine::SceneObject> _selectionGlow;
    engine::Ref<engine::Button> ActionButton;

    void Inject(ILocalizationManager* localization = nullptr, CollectablesModule* collectables = nullptr,
                UnSeenResourcesModule* unSeen = nullptr) {
        InjectBase(localization, collectables);
        _unSeen = unSeen;
    }

    void SetUp(const CollectablesInventoryItem& item) override;
    void SetCollectableView() override;
    bool SelectionActive() const { return _selectionActive; }
    void SetSelectionActive(bool active);

    template <class V>
    void Visit(V& v) {
        CollectablesBaseView::Visit(v);
        v("_backdrop", _backdrop);
        v("_backdropGlow", _backdropGlow);
        v("_selectionGlow", _selectionGlow);
        v("ActionButton", ActionButton);
    }

private:
    // Not owned. While it is null, SetUp draws the cell but marks nothing as seen.
    UnSeenResourcesModule* _unSeen = nullptr;
    // Kept apart from the glow object, so SelectionActive gives the right answer even when no glow
    // is assigned.
    bool _selectionActive = false;
};

}  // namespace game
