#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/Meta/LinearOffers/UI/LinearOfferTab.h"
#include "game/UI/Framework/Animation/AnimateAppear.h"

namespace game {

class BaseShopData;
class LinearOfferConfig;
class LinearOffersModule;
class UiWindowsManager;

// What the linear offer window shows: the offer and its items not yet taken. A scheduled offer's window
// counts down to the offer's end and closes then; an offer outside the schedule (a mini event's) has no
// countdown of its own.
struct LinearOfferWindowData {
    std::string Id;
    std::vector<const BaseShopData*> Items;
    bool Countdown = true;
};

// A linear offer on its belt in a window of its own. Closing plays the disappear animation, then
// destroys the window.
class LinearOfferWindow : public engine::Component,
                          public IUiWindow<LinearOfferWindow, LinearOfferWindowData>,
                          public engine::Injectable<LinearOfferWindow> {
public:
    static constexpr std::string_view TypeName = "LinearOfferWindow";

    engine::Ref<engine::Button> _closeBtn;
    engine::Ref<AnimateAppear> _anim;
    engine::Ref<LinearOfferTab> _linearOfferTab;
    engine::Ref<engine::Text> _timer;

    void Inject(LinearOffersModule* module = nullptr) { _linearOffersModule = module; }

    // The window of `offer` from the item after those already taken, replacing one already shown.
    static LinearOfferWindow& ShowOffer(UiWindowsManager& windows, LinearOffersModule& module,
                                        const LinearOfferConfig& offer, bool countdown);

    engine::Component& WindowComponent() override { return *this; }
    void SetParameters(LinearOfferWindowData data) override;
    void Start() override;
    void Update() override;
    void Close();

    const std::string& OfferId() const { return _id; }
    bool Closing() const { return _closing; }

    template <class V>
    void Visit(V& v) {
        v("_closeBtn", _closeBtn);
        v("_anim", _anim);
        v("_linearOfferTab", _linearOfferTab);
        v("_timer", _timer);
    }

private:
    LinearOffersModule* _linearOffersModule = nullptr;
    std::string _id;
    bool _countdown = true;
    bool _closing = false;
};

}  // namespace game
