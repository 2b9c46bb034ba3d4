/*
 * Shows what resetting a talent tree costs and returns, then carries the reset out. Show stores
 * the tree and its price, and ResetProgress works on those stored values, so Show has to run
 * first. Payment is the gate: nothing is changed or published until it succeeds.
 * ResetProgressEvent then lets the owning window redraw the tree. Refund cells are kept in _cells
 * and reused from one showing to the next.
 */
#include "game/UI/TreeProgression/TreeResetProgressPanel.h"

#include <cstddef>
#include <string>

#include "engine/di_scene/SceneInjection.h"
#include "engine/scene/Instantiate.h"
#include "engine/serialization/EnumNames.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/UI/Framework/Idle/RewardWindowHelper.h"

namespace game {

void TreeResetProgressPanel::Inject(engine::Container& resolver, TreeProgressionModule* module,
                                    GameResourcesModule* wallet, RewardWindowHelper* rewards,
                                    engine::IPublisher<RemoveBoosterEffectEvent>* removeBooster,
                                    engine::IPublisher<BeforeStatChanged>* before,
                                    engine::IPublisher<AfterStatChanged>* after,
                                    engine::IPublisher<FeatureChangeEvent>* featureChanged) {
    _resolver = &resolver;
    _module = module;
    _wallet = wallet;
    _rewards = rewards;
    _removeBooster = removeBooster;
    _before = before;
    _after = after;
    _featureChanged = featureChanged;
}

void TreeResetProgressPanel::Awake() {
    for (const auto& close : _closeButtons)
        if (engine::Button* button = close.Get())
            button->OnClick().AddListener([this] { Close(); }).AddTo(DestroyCancellationToken());
    if (engine::Button* button = _resetButton.Get())
        button->OnClick().AddListener([this] { ResetProgress(); }).AddTo(DestroyCancellationToken());
}

void TreeResetProgressPanel::Show(TreeAbilities::TreeType tree) {
    _tree = tree;
    if (_module) {
        _price = _module->GetResetProgressPrice(tree);
        // The flag is true only with a wallet, a resource in the price and enough of it to pay.
        if (PriceElementView* view = _priceView.Get())
            view->Setup(_price, _wallet && _price.Res() && _wallet->HasEnough(_price));
    }
    const std::vector<ResourceData> refund =
        _module ? _module->GetResetReturnResources(tree) : std::vector<ResourceData>{};
    ResourceView* source = _refundCellTemplate.Get();
    engine::Transform* holder = _refundHolder.Get();
    // Cells are matched to refund entries by index. With one cell kept and three entries, cell 0
    // is reused and two more are made.
    for (std::size_t i = 0; i < refund.size() && source && holder; ++i) {
        // A slot whose cell has been destroyed is refilled in place, so the indexes of the others
        // don't shift.
        if (i >= _cells.size() || !_cells[i].Get()) {
            ResourceView& cell = _resolver ? engine::Instantiate(*_resolver, *source, holder, false)
                                           : engine::Instantiate(*source, holder, false);
            if (i >= _cells.size())
                _cells.emplace_back(&cell);
            else
                _cells[i] = engine::Ref<ResourceView>(&cell);
        }
        ResourceView* cell = _cells[i].Get();
        cell->GetObject().SetActive(true);
        cell->Setup(refund[i], false, EquipType::None);
    }
    // Hides what a longer refund left behind: with five cells and two entries, cells 2 to 4 go
    // inactive.
    for (std::size_t i = refund.size(); i < _cells.size(); ++i)
        if (ResourceView* cell = _cells[i].Get()) cell->GetObject().SetActive(false);
    GetObject().SetActive(true);
}

void TreeResetProgressPanel::ResetProgress() {
    if (!_module || !_wallet || !_price.Res()) return;
    // The wallet decides again here, as its contents may have changed since Show. The spend is
    // labelled by tree, such as "ResetTreeAttack".
    if (!_wallet->TrySpend(_price, "ResetTree" + std::string(engine::EnumToString(_tree)))) return;
    // Published before the effects are removed and the tree is reset, with the matching
    // AfterStatChanged after both, so listeners can bracket the whole change.
    if (_before) _before->Publish(BeforeStatChanged{});
    if (_removeBooster)
        for (const BoosterEffectInfo& effect : _module->GetAllPlayerBooster(_tree))
            _removeBooster->Publish(
                RemoveBoosterEffectEvent{effect.Booster, effect.StackCount, effect.EquipType});
    std::vector<AppliedRewardData> refund = _module->ResetTreeProgress(_tree);
    if (_featureChanged) _featureChanged->Publish(FeatureChangeEvent{GameFeature::Tree});
    if (_after) _after->Publish(AfterStatChanged{});
    // The display isn't awaited, so the panel closes without waiting for it; it carries the
    // panel's destroy token. An empty refund shows no reward window.
    if (_rewards && !refund.empty())
        _rewards->DisplayRewards(std::move(refund), DestroyCancellationToken(), false, false).Forget();
    // Raised after the module's reset, so handlers that redraw the tree read the new progress.
    ResetProgressEvent.Invoke(_tree);
    Close();
}

std::vector<ResourceView*> TreeResetProgressPanel::VisibleCells() const {
    std::vector<ResourceView*> cells;
    // Only the cell's own active flag counts, so closing the panel doesn't empty this list.
    for (const auto& ref : _cells)
        if (ResourceView* cell = ref.Get(); cell && cell->GetObject().ActiveSelf()) cells.push_back(cell);
    return cells;
}

}  // namespace game
