/*
 * Settles which of two artifacts of a slot stays attuned, by the player's tap or by points.
 * SelectArtifact shows both cards and suspends on _selectionResult until a button handler
 * completes it through Answer; AutoSelectArtifact decides at once and keeps the panel up briefly.
 * Both then have the module demolish, attune, track and clear the pending roll. The module calls
 * that change the artifacts stand between a BeforeStatChanged and an AfterStatChanged event, so
 * listeners can compare the stats around them.
 */
#include "game/UI/Artifacts/ArtifactsComparisonPanel.h"

#include "engine/async/Delay.h"
#include "engine/scene/SceneObject.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Progress/Artifacts/Core/ArtifactsModule.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

void ArtifactsComparisonPanel::Inject(ArtifactsModule* module, ILocalizationManager* localization,
                                      engine::IPublisher<BeforeStatChanged>* beforeStatChanged,
                                      engine::IPublisher<AfterStatChanged>* afterStatChanged) {
    _module = module;
    _localization = localization;
    _beforeStatChanged = beforeStatChanged;
    _afterStatChanged = afterStatChanged;
}

void ArtifactsComparisonPanel::Awake() {
    const engine::CancellationToken token = DestroyCancellationToken();
    if (engine::Button* keep = _keepCurrent.Get())
        keep->OnClick().AddListener([this] { Answer(Choice::KeepCurrent); }).AddTo(token);
    if (engine::Button* keep = _keepNew.Get())
        keep->OnClick().AddListener([this] { Answer(Choice::KeepNew); }).AddTo(token);
    for (engine::Ref<engine::Button>& button : _closeButtons)
        if (engine::Button* close = button.Get())
            close->OnClick().AddListener([this] { Answer(Choice::Closed); }).AddTo(token);
}

std::string ArtifactsComparisonPanel::Localize(const std::string& key) const {
    // Without localization the key itself is shown.
    return _localization ? _localization->Localize(key) : key;
}

void ArtifactsComparisonPanel::Answer(Choice choice) {
    // A second tap, or a tap with no decision pending, does nothing.
    if (!_selectionResult || _selectionResult->IsCompleted()) return;
    // Completing the source resumes SelectArtifact, which does the actual work; the choice travels
    // as an integer.
    _selectionResult->TrySetResult(static_cast<std::int32_t>(choice));
}

void ArtifactsComparisonPanel::FillViews(const std::shared_ptr<ArtifactData>& attuned,
                                         const std::shared_ptr<ArtifactData>& fresh, bool newMarker) {
    // Dereferences both artifacts, so callers must rule out null first. Each card is compared with
    // the other, so a base stat that is Better on one is Worse on the other.
    if (ArtifactView* view = _currentArtifactView.Get()) view->SetUp(attuned, *fresh, false);
    if (ArtifactView* view = _newArtifactView.Get()) view->SetUp(fresh, *attuned, newMarker);
}

void ArtifactsComparisonPanel::Show() {
    GetObject().SetActive(true);
    _open = true;
}

void ArtifactsComparisonPanel::Close() {
    _open = false;
    GetObject().SetActive(false);
}

engine::Task<void> ArtifactsComparisonPanel::SelectArtifact(std::shared_ptr<ArtifactData> attuned,
                                                            std::shared_ptr<ArtifactData> fresh,
                                                            bool canClose, bool autoRoulette) {
    if (!_module || !attuned || !fresh) co_return;
    // Read once, before RestoreArtifact is called, and used for the label, the outcome and the
    // tracking alike.
    const bool inBin = _module->IsInBin(fresh);
    FillViews(attuned, fresh, !inBin);
    // For a binned artifact the button names the essence amount tied to its rarity; a rolled one
    // gets the plain label.
    if (engine::Text* text = _otherArtifactButtonText.Get())
        text->SetText(inBin ? StringFormat::Format(Localize(_otherArtifactRestoreFormat),
                                                   {_module->ScaledEssenceDrop(fresh->RarityType)})
                            : Localize(_otherArtifactNormal));
    // Set on every opening, because the panel is reused and AutoSelectArtifact leaves these
    // buttons disabled.
    for (engine::Ref<engine::Button>& button : _closeButtons)
        if (engine::Button* close = button.Get()) close->SetInteractable(canClose);
    Show();
    // A fresh source for each decision: the one before is already completed, and Answer would
    // ignore every tap on it.
    _selectionResult.emplace();
    if (_beforeStatChanged) _beforeStatChanged->Publish(BeforeStatChanged{});
    // Waits for Answer; the destroy token ends the wait if the panel goes away first.
    const auto choice = static_cast<Choice>(co_await _selectionResult->Task(DestroyCancellationToken()));
    if (choice == Choice::Closed) {
        // Abandoned: nothing changes, the stat pair still closes.
        Close();
        if (_afterStatChanged) _afterStatChanged->Publish(AfterStatChanged{});
        co_return;
    }
    // A rolled artifact skips RestoreArtifact through the short circuit. If restoring a binned one
    // fails, the next branch is skipped too, so the attuned artifact stays and the panel just
    // closes.
    if (choice == Choice::KeepNew && (!inBin || _module->RestoreArtifact(fresh))) {
        _module->DemolishArtefact(attuned, true);
        _module->AttuneArtifact(fresh);
        // The essence tracked is that of the artifact given up, here the formerly attuned one.
        const std::int64_t essence = _module->ScaledEssenceDrop(attuned->RarityType);
        if (inBin)
            _module->TrackArtifactReceivedFromBin(*fresh, false, essence);
        else
            _module->TrackArtifactReceivedFromRoulette(*fresh, autoRoulette, false, essence);
    } else if (!inBin) {
        // The new artifact was turned down, so it is demolished and its own rarity sets the
        // essence. A binned one needs nothing, as it is in the bin already.
        _module->DemolishArtefact(fresh, true);
        _module->TrackArtifactReceivedFromRoulette(*fresh, autoRoulette, true,
                                                   _module->ScaledEssenceDrop(fresh->RarityType));
    }
    _module->ClearRolledArtifact();
    Close();
    if (_afterStatChanged) _afterStatChanged->Publish(AfterStatChanged{});
}

engine::Task<void> ArtifactsComparisonPanel::AutoSelectArtifact(std::shared_ptr<ArtifactData> attuned,
                                                                std::shared_ptr<ArtifactData> fresh) {
    if (!_module || !attuned || !fresh) co_return;
    const std::int32_t currentPoints = _module->ArtifactAutoRollPoints(*attuned);
    const std::int32_t newPoints = _module->ArtifactAutoRollPoints(*fresh);
    FillViews(attuned, fresh, false);
    if (engine::Text* text = _otherArtifactButtonText.Get()) text->SetText(Localize(_otherArtifactNormal));
    for (engine::Ref<engine::Button>& button : _closeButtons)
        if (engine::Button* close = button.Get()) close->SetInteractable(false);
    Show();
    if (_beforeStatChanged) _beforeStatChanged->Publish(BeforeStatChanged{});
    // With 12 points attuned and 9 new, the new artifact is destroyed; with 9 attuned and 12 new,
    // the attuned one is.
    const bool destroyed = newPoints < currentPoints;
    if (destroyed) {
        _module->DemolishArtefact(fresh, true);
    } else {
        _module->DemolishArtefact(attuned, true);
        _module->AttuneArtifact(fresh);
    }
    _module->TrackArtifactReceivedFromRoulette(
        *fresh, true, destroyed,
        _module->ScaledEssenceDrop(destroyed ? fresh->RarityType : attuned->RarityType));
    // Everything is settled in the module before the wait below, so closing during it does not
    // bring the decision back.
    _module->ClearRolledArtifact();
    // The player sees the decision for a moment.
    co_await engine::Delay(AutoDecisionShowTime, engine::DelayType::Scaled, DestroyCancellationToken());
    Close();
    if (_afterStatChanged) _afterStatChanged->Publish(AfterStatChanged{});
}

}  // namespace game
