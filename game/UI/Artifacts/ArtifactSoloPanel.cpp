/*
 * Puts a newly rolled artifact into use and displays it until closed. Show and ShowAndClose both
 * go through SetUp, which announces the coming change, attunes the artifact and opens the panel;
 * OnClose hides it and announces that the change is done. The two messages thus bracket the whole
 * display, not only the attuning.
 */
#include "game/UI/Artifacts/ArtifactSoloPanel.h"

#include "engine/async/Delay.h"
#include "engine/scene/SceneObject.h"
#include "game/Progress/Artifacts/Core/ArtifactsModule.h"

namespace game {

void ArtifactSoloPanel::Inject(ArtifactsModule* module,
                               engine::IPublisher<BeforeStatChanged>* beforeStatChanged,
                               engine::IPublisher<AfterStatChanged>* afterStatChanged) {
    _module = module;
    _beforeStatChanged = beforeStatChanged;
    _afterStatChanged = afterStatChanged;
}

void ArtifactSoloPanel::Awake() {
    for (engine::Ref<engine::Button>& button : _closeButtons)
        if (engine::Button* close = button.Get())
            close->OnClick().AddListener([this] { Close(); }).AddTo(DestroyCancellationToken());
}

void ArtifactSoloPanel::SetCloseInteractable(bool value) {
    for (engine::Ref<engine::Button>& button : _closeButtons)
        if (engine::Button* close = button.Get()) close->SetInteractable(value);
}

void ArtifactSoloPanel::SetUp(const std::shared_ptr<ArtifactData>& data, bool autoRoulette) {
    if (_beforeStatChanged) _beforeStatChanged->Publish(BeforeStatChanged{});
    if (_module) {
        // `data` must not be null here, as it is dereferenced for tracking; the rolled artifact is
        // cleared last, after it has been attuned and tracked.
        _module->AttuneArtifact(data);
        _module->TrackArtifactReceivedFromRoulette(*data, autoRoulette, false, 0);
        _module->ClearRolledArtifact();
    }
    if (ArtifactView* view = _artifactView.Get()) view->SetUp(data);
    // Show switches the buttons back on at once, while ShowAndClose leaves them off so that the
    // player cannot close during the delay.
    SetCloseInteractable(false);
    GetObject().SetActive(true);
    _isShown = true;
}

engine::Task<void> ArtifactSoloPanel::Show(std::shared_ptr<ArtifactData> data, bool autoRoulette) {
    SetUp(data, autoRoulette);
    SetCloseInteractable(true);
    co_return;
}

engine::Task<void> ArtifactSoloPanel::ShowAndClose(std::shared_ptr<ArtifactData> data, bool autoRoulette) {
    SetUp(data, autoRoulette);
    co_await engine::Delay(_delayBeforeClose, engine::DelayType::Scaled, DestroyCancellationToken());
    OnClose();
}

void ArtifactSoloPanel::Close() {
    // Without this test a second close would publish AfterStatChanged again.
    if (!_isShown) return;
    OnClose();
}

void ArtifactSoloPanel::OnClose() {
    _isShown = false;
    GetObject().SetActive(false);
    if (_afterStatChanged) _afterStatChanged->Publish(AfterStatChanged{});
}

}  // namespace game
