/*
 * Drives the artifact roulette: a button press becomes a roll in the module, a timed wait, and
 * then a decision in the solo or comparison panel. Roll is the shared step; RollOnce runs it a
 * single time and RollAutoLoop repeats it, both holding _inProcess so that they exclude each
 * other. _isAutoRoll is the second shared flag: it keeps the loop going and, with the module's
 * auto-select option, decides whether the panels wait for the player. The module holds the rolled
 * artifact as pending from the roll until its fate is settled, which lets Start offer it again.
 */
#include "game/UI/Artifacts/ArtifactsAttuneTab.h"

#include "engine/async/Delay.h"
#include "engine/core/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Progress/Artifacts/Core/ArtifactsModule.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

void ArtifactsAttuneTab::Inject(ArtifactsModule* module, ILocalizationManager* localization,
                                engine::ISubscriber<GameResourceCountChanged>* resourceChanged) {
    _module = module;
    _localization = localization;
    if (resourceChanged && module) {
        // The id is copied into the filter, so events are matched without going back to the
        // module, and changes of other resources do not redraw the buttons.
        const std::string tokenId = module->Config().RouletteResource.Id();
        _tokensChanged.emplace(
            resourceChanged->Subscribe([this](const GameResourceCountChanged&) { UpdateButtons(); },
                                       [tokenId](const GameResourceCountChanged& e) {
                                           return e.Resource && e.Resource->Id() == tokenId;
                                       }));
    }
}

void ArtifactsAttuneTab::Start() {
    const engine::CancellationToken token = DestroyCancellationToken();
    if (engine::Button* roll = _rollArtefact.Get())
        roll->OnClick().AddListener([this] { RollOnce().Forget(); }).AddTo(token);
    if (engine::Button* roll = _autoRollArtefact.Get())
        roll->OnClick().AddListener([this] { RollAuto(); }).AddTo(token);
    if (engine::Button* stop = _stopAutoRoll.Get())
        stop->OnClick()
            .AddListener([this] {
                // Clearing the flag does not cut short a roll under way; RollAutoLoop sees it
                // before the next one. If it is cleared during the roll's wait, AutoSelectArtifact
                // turns false and the player decides on that artifact.
                _isAutoRoll = false;
                SetStopShown(false);
            })
            .AddTo(token);
    if (engine::Button* skip = _skipAnimation.Get())
        skip->OnClick()
            .AddListener([this] {
                if (!_module) return;
                _module->SetSkipRollAnimation(!_module->SkipRollAnimation());
                if (engine::SceneObject* on = _skipAnimationOn.Get())
                    on->SetActive(_module->SkipRollAnimation());
            })
            .AddTo(token);
    SetStopShown(false);
    SetTapBlocker(false);
    if (_module) {
        if (engine::SceneObject* on = _skipAnimationOn.Get()) on->SetActive(_module->SkipRollAnimation());
        _levelUp = _module->OnRouletteLvlUp.Subscribe([this] { UpdateRouletteLevelProgress(); });
        // A roll decided on before the game closed is offered again; its token was spent then.
        std::shared_ptr<ArtifactData> pending;
        if (_module->HasRolledArtifact(pending)) TryAttuneArtifact(pending).Forget();
    }
    // Until this is set OnEnable does nothing, so the first refresh comes from Start, after the
    // listeners are in place.
    _started = true;
    Refresh();
}

void ArtifactsAttuneTab::OnEnable() {
    if (_started) Refresh();
}

void ArtifactsAttuneTab::OnDestroy() {
    // Both handlers capture this tab, so the subscriptions must end with it.
    _levelUp.Dispose();
    _tokensChanged.reset();
}

void ArtifactsAttuneTab::Refresh() {
    if (!_module) return;
    UpdateRouletteLevelProgress();
    UpdateButtons();
}

void ArtifactsAttuneTab::UpdateButtons() {
    if (!_module) return;
    // A roll in progress disables both buttons whatever the tokens, so this has to run again after
    // each change of _inProcess.
    const bool canRoll = _module->CanRoll() && !_inProcess;
    if (engine::Button* roll = _rollArtefact.Get()) roll->SetInteractable(canRoll);
    if (engine::Button* roll = _autoRollArtefact.Get()) roll->SetInteractable(canRoll);
    if (engine::SceneObject* poi = _rollPoi.Get()) poi->SetActive(canRoll);
    if (engine::Text* tokens = _tokens.Get()) tokens->SetText(std::to_string(_module->RouletteTokens()));
}

void ArtifactsAttuneTab::UpdateRouletteLevelProgress() {
    if (!_module) return;
    if (engine::Text* level = _rouletteLvl.Get()) {
        // _rouletteLabelFormat is a localization key, not a format; without localization the bare
        // {0} prints the level number alone.
        const std::string format =
            _localization ? _localization->Localize(_rouletteLabelFormat) : std::string("{0}");
        level->SetText(StringFormat::Format(format, {_module->RouletteLvl()}));
    }
    // At the top level the bar is simply full, and the return skips the experience figures.
    if (_module->IsRouletteMaxedOut()) {
        if (engine::Text* progress = _rouletteLvlProgress.Get())
            progress->SetText(_localization ? _localization->Localize("MAX") : std::string("MAX"));
        if (engine::Image* fill = _rouletteLevelProgress.Get()) fill->SetFillAmount(1.0f);
        return;
    }
    const auto [experience, needed] = _module->GetRouletteLevelProgress();
    // 30 experience of 120 needed fills 0.25 of the bar, and the default format reads "30/120". A
    // need of 0 gives an empty bar instead of a division by zero.
    if (engine::Image* fill = _rouletteLevelProgress.Get())
        fill->SetFillAmount(needed > 0 ? experience / static_cast<float>(needed) : 0.0f);
    if (engine::Text* progress = _rouletteLvlProgress.Get())
        progress->SetText(StringFormat::Format(_rouletteLvlFormat, {experience, needed}));
}

bool ArtifactsAttuneTab::AutoSelectArtifact() const {
    // Evaluated afresh at each call, so stopping the auto roll also hands the next decision back
    // to the player.
    return _isAutoRoll && _module && _module->AutoRollState().AutoSelectBest;
}

void ArtifactsAttuneTab::SetTapBlocker(bool shown) {
    if (engine::SceneObject* blocker = _tapBlocker.Get()) blocker->SetActive(shown);
}

void ArtifactsAttuneTab::SetStopShown(bool shown) {
    if (engine::Button* stop = _stopAutoRoll.Get()) stop->GetObject().SetActive(shown);
}

engine::Task<void> ArtifactsAttuneTab::RollOnce() {
    // RollAutoLoop sets the same flag, so a single roll cannot start inside an auto roll, nor a
    // second one while a decision is open.
    if (_inProcess) co_return;
    _inProcess = true;
    UpdateButtons();
    co_await Roll(false);
    _inProcess = false;
    UpdateButtons();
}

engine::Task<bool> ArtifactsAttuneTab::Roll(bool checkAutoRollSettings) {
    if (!_module) co_return false;
    std::shared_ptr<ArtifactData> artifact;
    if (!_module->RollArtefact(artifact)) co_return false;
    UpdateRouletteLevelProgress();
    bool valid = true;
    if (checkAutoRollSettings) valid = _module->ArtefactFitsAutoSettings(*artifact);
    // Kept as the pending roll until its fate is settled, filtered out or not: a close before the
    // discard loses neither the roll nor its essence.
    _module->SaveRolledArtifact(artifact);
    SetTapBlocker(true);
    const engine::CancellationToken token = DestroyCancellationToken();
    // The skip setting is read when the wait begins, so toggling it during a wait affects the next
    // roll. Even a skipped animation waits for the configured delay.
    co_await engine::Delay(_module->SkipRollAnimation() ? _module->Config().AutoRollTimeDelay : _rollTime,
                           engine::DelayType::Scaled, token);
    // The blocker stays up when the panel will decide by itself, and drops when the player has to
    // tap a choice.
    SetTapBlocker(AutoSelectArtifact());
    if (!valid) {
        // A filtered-out artifact is demolished before the pending record is cleared, and no panel
        // opens for it.
        _module->DemolishArtefact(artifact, false);
        _module->ClearRolledArtifact();
        co_return false;
    }
    co_await TryAttuneArtifact(artifact);
    co_return true;
}

// The artifact is taken by value so that the coroutine shares ownership across its waits; Start
// passes a local that ends long before the player answers.
engine::Task<void> ArtifactsAttuneTab::TryAttuneArtifact(std::shared_ptr<ArtifactData> newArtifact) {
    if (!_module || !newArtifact) co_return;
    std::shared_ptr<ArtifactData> current;
    // IsAttuned also supplies the artifact now in that slot, which the comparison needs. A filled
    // slot goes to the comparison panel, an empty one to the solo panel.
    if (_module->IsAttuned(newArtifact->ArtifactType, current)) {
        if (ArtifactsComparisonPanel* panel = _comparisonPanel.Get()) {
            if (AutoSelectArtifact())
                co_await panel->AutoSelectArtifact(current, newArtifact);
            else
                co_await panel->SelectArtifact(current, newArtifact, false, _isAutoRoll);
        }
    } else if (ArtifactSoloPanel* panel = _soloPanel.Get()) {
        if (AutoSelectArtifact())
            co_await panel->ShowAndClose(newArtifact, _isAutoRoll);
        else
            co_await panel->Show(newArtifact, _isAutoRoll);
    }
    SetTapBlocker(false);
}

void ArtifactsAttuneTab::RollAuto() {
    RollAutoLoop().Forget();
}

engine::Task<void> ArtifactsAttuneTab::RollAutoLoop() {
    if (!_module || _inProcess) co_return;
    SetStopShown(true);
    _inProcess = true;
    _isAutoRoll = true;
    UpdateButtons();
    const engine::CancellationToken token = DestroyCancellationToken();
    // Both conditions are checked again after each roll, since tokens run out and the stop button
    // may clear _isAutoRoll while the loop is suspended.
    while (_module->CanRoll() && _isAutoRoll) {
        // Tested before the roll, so an available upgrade ends the loop without spending another
        // token, even on the first pass.
        if (_module->AutoRollState().SkipIfUpgradeAvailable && _module->QualitySettings().CanUpgrade()) break;
        const bool kept = co_await Roll(true);
        // The extra second follows a decided artifact; a filtered-out one returns false and the
        // loop moves on after the roll's own wait.
        if (kept) co_await engine::Delay(1.0, engine::DelayType::Scaled, token);
    }
    // Both flags must fall before UpdateButtons, or the roll buttons would stay disabled.
    _inProcess = false;
    _isAutoRoll = false;
    // With auto-select on, a filtered-out roll leaves the blocker up, so the loop lowers it here.
    SetTapBlocker(false);
    UpdateButtons();
    SetStopShown(false);
}

}  // namespace game
