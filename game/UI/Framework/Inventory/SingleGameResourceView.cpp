/*
 * Shows the wallet's count of one resource and keeps it current through count messages. Inject
 * resolves the resource and stores the services, after which Start and OnEnable both subscribe and
 * redraw. OnDisable drops the subscription and the helper's tracking.
 */
#include "game/UI/Framework/Inventory/SingleGameResourceView.h"

#include "game/UI/Framework/ResourceBarHelper.h"
#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

void SingleGameResourceView::Inject(GameResourcesModule* gameResourcesModule,
                                    engine::ISubscriber<GameResourceCountChanged>& countChanged,
                                    UiWindowsManager* uiWindowsManager, ResourceBarHelper* flyToBarHelper,
                                    IDefinitionsProvider* definitions) {
    _gameResourcesModule = gameResourcesModule;
    _countChanged = &countChanged;
    _uiWindowsManager = uiWindowsManager;
    _flyToBarHelper = flyToBarHelper;
    // A resource already set wins over the id. A failed lookup leaves it null, and the counter
    // then reads 0.
    if (!res && definitions && !resId.empty()) {
        GameResourceBase* found = nullptr;
        if (definitions->TryGet(resId, found)) res = found;
    }
}

std::int64_t SingleGameResourceView::WalletCount() const {
    return _gameResourcesModule && res ? _gameResourcesModule->Count(*res) : 0;
}

void SingleGameResourceView::SetCount(std::int64_t value) {
    if (engine::Text* text = count.Get()) text->SetText(FormatExtensions::Prettify(value));
}

void SingleGameResourceView::OverrideCount(std::int64_t diff) {
    // Temporary: with 120 in the wallet and a diff of -20 it shows 100, until the next count
    // message redraws 120.
    SetCount(WalletCount() + diff);
}

void SingleGameResourceView::OnGameResourceCountChanged(const GameResourceCountChanged&) {
    // The message is ignored and the total read afresh.
    SetCount(WalletCount());
}

void SingleGameResourceView::Subscribe() {
    // Dropping the old subscription first keeps repeated calls from stacking handlers; the redraw
    // below catches changes missed while disabled.
    _subscription.reset();
    if (_countChanged)
        _subscription = _countChanged->Subscribe(
            [this](const GameResourceCountChanged& m) { OnGameResourceCountChanged(m); });
    SetCount(WalletCount());
}

void SingleGameResourceView::Start() {
    Subscribe();
    if (engine::Text* label = timer.Get()) label->SetEnabled(false);
    if (engine::Image* image = icon.Get(); image && res) image->SetSprite(res->Icon());
    if (engine::SceneObject* container = timerContainer.Get()) container->SetActive(displayTimer);
}

void SingleGameResourceView::OnEnable() {
    Subscribe();
    if (_flyToBarHelper) _flyToBarHelper->Track(*this);
}

void SingleGameResourceView::OnDisable() {
    _subscription.reset();
    if (_flyToBarHelper) _flyToBarHelper->UndoTrack(*this);
}

}  // namespace game
