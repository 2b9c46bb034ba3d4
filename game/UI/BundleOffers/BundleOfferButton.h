#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class BundleOfferBase;
class IBundleOffersProvider;
class ILocalizationManager;

// One offer of the home tab's bundle area: its icon, its name and its time left; a tap opens its window.
class BundleOfferButton : public engine::Component {
public:
    static constexpr std::string_view TypeName = "BundleOfferButton";

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::SceneObject> _timerHolder;
    engine::Ref<engine::Text> _timerText;
    engine::Ref<engine::Text> _nameText;

    // Shows the offer; `onClick` runs on a tap.
    void Setup(IBundleOffersProvider& provider, const BundleOfferBase& offer,
               ILocalizationManager* localization, std::function<void(const BundleOfferBase&)> onClick);
    void Update() override;

    const BundleOfferBase* Offer() const { return _offer; }
    IBundleOffersProvider* Provider() const { return _provider; }

    template <class V>
    void Visit(V& v) {
        v("_button", _button);
        v("_icon", _icon);
        v("_timerHolder", _timerHolder);
        v("_timerText", _timerText);
        v("_nameText", _nameText);
    }

private:
    IBundleOffersProvider* _provider = nullptr;
    const BundleOfferBase* _offer = nullptr;
    std::function<void(const BundleOfferBase&)> _onClick;
    bool _listening = false;
};

}  // namespace game
