#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Meta/LinearOffers/UI/ConveyorView.h"
#include "game/Meta/LinearOffers/UI/LinearOfferClaimSource.h"
#include "game/Meta/LinearOffers/UI/LinearOfferElement.h"

namespace game {

class BaseShopData;
class ILocalizationManager;
class InfoPopup;
class LinearOffersModule;
class UiWindowsManager;

// A linear offer on its belt: one box per item not yet taken, the first one claimable. A claim moves
// the offer on at once; once the reward windows have closed the claimed box leaves by the exit while the
// others move up one place and the next one unlocks. Input on the tab is blocked meanwhile.
class LinearOfferTab : public engine::Component, public engine::Injectable<LinearOfferTab> {
public:
    static constexpr std::string_view TypeName = "LinearOfferTab";
    static constexpr float MoveTime = 0.8f;
    static constexpr float BeltTime = 0.75f;

    engine::Ref<LinearOfferElement> _elementProto;
    engine::Ref<ConveyorView> _conveyorView;
    engine::Ref<engine::SceneObject> _blocker;
    engine::Ref<engine::Button> _infoButton;
    std::string _infoTextKey;
    engine::Ref<engine::Text> _title;

    void Inject(engine::Container& resolver, LinearOffersModule* module = nullptr,
                UiWindowsManager* windows = nullptr, ILocalizationManager* localization = nullptr) {
        _resolver = &resolver;
        _linearOffersModule = module;
        _ui = windows;
        _localizationManager = localization;
    }

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // `items` are the offer's items after those already taken.
    void Setup(std::string offerId, std::vector<const BaseShopData*> items);
    void Setup();

    const std::string& OfferId() const { return _id; }
    const std::vector<const BaseShopData*>& Items() const { return _items; }
    // The boxes in belt order; those past the remaining items are hidden.
    const std::vector<engine::Ref<LinearOfferElement>>& Elements() const { return _elements; }
    // A claim is being shown (reward windows, then the belt).
    bool Claiming() const { return _claiming; }
    // Every remaining item has its box and the first one listens for its claim.
    bool Ready() const { return _ready; }

    template <class V>
    void Visit(V& v) {
        v("_elementProto", _elementProto);
        v("_conveyorView", _conveyorView);
        v("_blocker", _blocker);
        v("_infoButton", _infoButton);
        v("_infoTextKey", _infoTextKey);
        v("_title", _title);
    }

private:
    engine::Task<void> SetupElements(std::uint64_t generation);
    void Subscribe(LinearOfferElement& box);
    engine::Task<void> WatchClaim(engine::Ref<LinearOfferElement> box, engine::CancellationToken token);
    engine::Task<void> ProcessClaim(LinearOfferClaimSource::RewardsShown showRewards);
    engine::Task<void> AnimateClaim();
    void CancelClaimSubscription();
    void ShowInfo();

    engine::Container* _resolver = nullptr;
    LinearOffersModule* _linearOffersModule = nullptr;
    UiWindowsManager* _ui = nullptr;
    ILocalizationManager* _localizationManager = nullptr;
    std::vector<engine::Ref<LinearOfferElement>> _elements;
    std::string _id;
    std::vector<const BaseShopData*> _items;
    std::optional<engine::CancellationTokenSource> _claimSubCts;
    engine::Ref<InfoPopup> _infoWindow;
    std::uint64_t _generation = 0;
    bool _claiming = false;
    bool _ready = false;
};

}  // namespace game
