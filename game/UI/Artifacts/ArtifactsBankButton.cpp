/*
 * Keeps the bank button in step with the bank and the point-of-interest helper. Start subscribes
 * to both and draws the first state; later changes arrive through RefreshButton and UpdatePoi,
 * until OnDestroy drops the subscriptions.
 */
#include "game/UI/Artifacts/ArtifactsBankButton.h"

#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/Progress/Artifacts/Core/ArtifactsModule.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

void ArtifactsBankButton::Inject(ArtifactsModule* module, ArtifactsPoiHelper* poi) {
    _module = module;
    _poiHelper = poi;
}

void ArtifactsBankButton::Start() {
    if (engine::Button* button = _button.Get())
        button->OnClick().AddListener([this] { CollectAll(); }).AddTo(DestroyCancellationToken());
    if (_module) _bankChanged = _module->Bank().OnStateChanged.Subscribe([this] { RefreshButton(); });
    if (_poiHelper)
        _poiChanged = _poiHelper->StateChanged.Subscribe([this](ArtifactsEntity e) { UpdatePoi(e); });
    // The subscriptions report later changes, so the current state has to be drawn once by hand.
    RefreshButton();
    UpdatePoi(ArtifactsEntity::Bank);
}

void ArtifactsBankButton::OnDestroy() {
    _bankChanged.Dispose();
    _poiChanged.Dispose();
}

void ArtifactsBankButton::RefreshButton() {
    if (!_module) return;
    const auto [count, capacity] = _module->Bank().GenerateProgress();
    if (engine::Text* text = _count.Get()) text->SetText(StringFormat::Format(_format, {count, capacity}));
    if (engine::Button* button = _button.Get()) button->SetInteractable(count > 0);
    // The capacity test keeps the rays off at 0 of 0, which would otherwise count as full.
    if (engine::SceneObject* rays = _rays.Get()) rays->SetActive(count >= capacity && capacity > 0);
}

void ArtifactsBankButton::UpdatePoi(ArtifactsEntity entity) {
    // The helper's event covers other entities too; those are ignored here.
    if (entity != ArtifactsEntity::Bank) return;
    if (engine::SceneObject* poi = _poi.Get()) poi->SetActive(_poiHelper ? _poiHelper->BankPoi() : false);
}

void ArtifactsBankButton::CollectAll() {
    if (!_module) return;
    std::vector<AppliedRewardData> rewards;
    // The reward list is not used afterwards, and the button's redraw is left to the bank's
    // OnStateChanged.
    _module->Bank().Claim(rewards);
}

}  // namespace game
