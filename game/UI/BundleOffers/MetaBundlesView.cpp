/*
 * Keeps a row of offer buttons in step with the offers it is told about. Adding instantiates a
 * button under the container and removing destroys it, and both finish in Compact, which prunes
 * the list and renumbers the siblings. Offers are matched by address, so the same object must be
 * passed to add and remove.
 */
#include "game/UI/BundleOffers/MetaBundlesView.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "game/Progress/IdleMonetization/BundleOffers/BundleOfferBase.h"

namespace game {

void MetaBundlesView::AddBundleOfferButton(IBundleOffersProvider& provider, const BundleOfferBase& offer) {
    for (BundleOfferButton* button : Buttons())
        if (button->Offer() == &offer) return;
    BundleOfferButton* prefab = _buttonPrefab.Get();
    engine::Transform* container = _buttonsContainer.Get();
    if (!prefab || !container) return;
    // The tap handler captures this view and reads the opener only when tapped, so the opener may
    // be set or replaced after the button exists.
    BundleOfferButton& button = engine::Instantiate(*prefab, container);
    button.GetObject().SetName("BundleOfferButton_" + offer.Id());
    button.GetObject().SetActive(true);
    button.Setup(provider, offer, _localization, [this](const BundleOfferBase& tapped) {
        if (_opener) _opener(tapped);
    });
    _buttons.emplace_back(&button);
    Compact();
}

void MetaBundlesView::AfterBundleRemoved(const BundleOfferBase& offer) {
    for (auto it = _buttons.begin(); it != _buttons.end(); ++it) {
        BundleOfferButton* button = it->Get();
        if (!button || button->Offer() != &offer) continue;
        engine::Destroy(button->GetObject());
        _buttons.erase(it);
        // The erase invalidates the iterator, so the loop must stop here.
        break;
    }
    Compact();
}

std::vector<BundleOfferButton*> MetaBundlesView::Buttons() const {
    std::vector<BundleOfferButton*> live;
    // Destruction is queued rather than immediate, so a doomed button can still resolve; skipping
    // it lets its offer get a new button.
    for (const auto& ref : _buttons)
        if (BundleOfferButton* button = ref.Get(); button && !button->GetObject().IsDestroyQueued())
            live.push_back(button);
    return live;
}

std::pair<std::int32_t, std::int32_t> MetaBundlesView::CellOf(std::int32_t index) const {
    // Clamping to one avoids a division by zero; with 4 per row, index 5 gives row 1, column 1.
    const std::int32_t perRow = std::max(1, buttonsPerRow);
    return {index / perRow, index % perRow};
}

void MetaBundlesView::Compact() {
    _buttons.erase(std::remove_if(_buttons.begin(), _buttons.end(),
                                  [](const engine::Ref<BundleOfferButton>& ref) {
                                      return !ref.Get() || ref.Get()->GetObject().IsDestroyQueued();
                                  }),
                   _buttons.end());
    // The layout group of the container lays the buttons out in rows in sibling order.
    std::int32_t sibling = 0;
    // Dereferences without a check, relying on the purge above.
    for (const auto& ref : _buttons) ref.Get()->GetTransform().SetSiblingIndex(sibling++);
}

}  // namespace game
