#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/UI/BundleOffers/BundleOfferButton.h"

namespace game {

class BundleOfferBase;
class IBundleOffersProvider;
class ILocalizationManager;

// The home tab's bundle area: one button per active offer, laid out in rows of `buttonsPerRow`; an
// offer that ends loses its button and the others close up.
class MetaBundlesView : public engine::Component, public engine::Injectable<MetaBundlesView> {
public:
    static constexpr std::string_view TypeName = "MetaBundlesView";

    engine::Ref<engine::Transform> _buttonsContainer;
    engine::Ref<BundleOfferButton> _buttonPrefab;
    std::int32_t buttonsPerRow = 4;

    void Inject(ILocalizationManager* localization = nullptr) { _localization = localization; }

    // What a tap on a button does.
    void SetOpener(std::function<void(const BundleOfferBase&)> opener) { _opener = std::move(opener); }
    // A button for the offer unless it has one.
    void AddBundleOfferButton(IBundleOffersProvider& provider, const BundleOfferBase& offer);
    void AfterBundleRemoved(const BundleOfferBase& offer);

    // The buttons shown, in their order.
    std::vector<BundleOfferButton*> Buttons() const;
    // The row and column of the button at `index` once the area is compacted.
    std::pair<std::int32_t, std::int32_t> CellOf(std::int32_t index) const;

    template <class V>
    void Visit(V& v) {
        v("_buttonsContainer", _buttonsContainer);
        v("_buttonPrefab", _buttonPrefab);
        v("buttonsPerRow", buttonsPerRow);
    }

private:
    void Compact();

    ILocalizationManager* _localization = nullptr;
    std::function<void(const BundleOfferBase&)> _opener;
    std::vector<engine::Ref<BundleOfferButton>> _buttons;
};

}  // namespace game
