#pragma once

#include <string_view>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/messaging/IPublisher.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "game/Data/Booster/BoosterEffectEvents.h"
#include "game/Data/Prices/PriceData.h"
#include "game/Progress/StatChange/FeatureChangeEvent.h"
#include "game/Progress/StatChange/StatChangeEvents.h"
#include "game/Progress/TreeProgression/Core/TreeProgressionModule.h"
#include "game/UI/Framework/Inventory/PriceElementView.h"
#include "game/UI/Framework/Inventory/ResourceView.h"
#include "game/Utils/Event.h"

namespace game {

class GameResourcesModule;
class RewardWindowHelper;

// The reset of one talent tree: its price, every resource the reset gives back, and the reset itself.
class TreeResetProgressPanel : public engine::Component, public engine::Injectable<TreeResetProgressPanel> {
public:
    static constexpr std::string_view TypeName = "TreeResetProgressPanel";

    std::vector<engine::Ref<engine::Button>> _closeButtons;
    engine::Ref<engine::Button> _resetButton;
    engine::Ref<ResourceView> _refundCellTemplate;
    engine::Ref<engine::Transform> _refundHolder;
    engine::Ref<PriceElementView> _priceView;

    void Inject(engine::Container& resolver, TreeProgressionModule* module = nullptr,
                GameResourcesModule* wallet = nullptr, RewardWindowHelper* rewards = nullptr,
                engine::IPublisher<RemoveBoosterEffectEvent>* removeBooster = nullptr,
                engine::IPublisher<BeforeStatChanged>* before = nullptr,
                engine::IPublisher<AfterStatChanged>* after = nullptr,
                engine::IPublisher<FeatureChangeEvent>* featureChanged = nullptr);
    void Awake() override;

    void Show(TreeAbilities::TreeType tree);
    void Close() { GetObject().SetActive(false); }
    // Pays the reset, takes the tree's effects off the player character, resets the tree with its refund
    // and shows what came back. Nothing happens when the price cannot be paid.
    void ResetProgress();

    // The refund cells shown now.
    std::vector<ResourceView*> VisibleCells() const;

    // Raised after a reset with the tree.
    Event<TreeAbilities::TreeType> ResetProgressEvent;

    template <class V>
    void Visit(V& v) {
        v("_closeButtons", _closeButtons);
        v("_resetButton", _resetButton);
        v("_refundCellTemplate", _refundCellTemplate);
        v("_refundHolder", _refundHolder);
        v("_priceView", _priceView);
    }

private:
    engine::Container* _resolver = nullptr;
    TreeProgressionModule* _module = nullptr;
    GameResourcesModule* _wallet = nullptr;
    RewardWindowHelper* _rewards = nullptr;
    engine::IPublisher<RemoveBoosterEffectEvent>* _removeBooster = nullptr;
    engine::IPublisher<BeforeStatChanged>* _before = nullptr;
    engine::IPublisher<AfterStatChanged>* _after = nullptr;
    engine::IPublisher<FeatureChangeEvent>* _featureChanged = nullptr;
    std::vector<engine::Ref<ResourceView>> _cells;
    TreeAbilities::TreeType _tree = TreeAbilities::TreeType::All;
    PriceData::PriceElement _price;
};

}  // namespace game
