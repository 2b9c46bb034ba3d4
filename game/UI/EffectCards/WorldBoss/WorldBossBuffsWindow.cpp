/*
 * Walks the player through a list of card sets and collects one card from each. SetParameters
 * shows the first set, each accepted tap adds a card through Pick and moves ShowSet on, and after
 * the last set the collected list completes the task that GetSelectedBuffs awaits. The number of
 * cards picked so far doubles as the index of the set on show, so the list must be cleared before
 * a new run starts.
 */
#include "game/UI/EffectCards/WorldBoss/WorldBossBuffsWindow.h"

#include "game/Battle/EffectCards/EffectCardData.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Data/Booster/Abstractions/BoosterEffectData.h"

namespace game {

void WorldBossBuffsWindow::Inject(ILocalizationManager& localizationManager) {
    _localizationManager = &localizationManager;
}

void WorldBossBuffsWindow::Awake() {
    for (std::size_t i = 0; i < _cardButtons.size(); ++i) {
        if (_cardButtons[i])
            _cardButtons[i]->OnClick().AddListener([this, i] { Pick(i); }).AddTo(DestroyCancellationToken());
    }
}

void WorldBossBuffsWindow::SetParameters(WorldBossBuffsWindowParameters parameters) {
    if (_buffSelectionTask) _buffSelectionTask->TrySetCanceled();
    _buffSelectionTask.emplace();
    _cardSets = std::move(parameters.CardSets);
    _token = parameters.Token;
    _selectedBuffs.clear();
    ShowSet();
}

engine::Task<std::vector<const EffectCardData*>> WorldBossBuffsWindow::GetSelectedBuffs(
    engine::CancellationToken token) {
    if (!_buffSelectionTask) throw engine::InvalidOperationException("No buff choice runs");
    engine::CancellationTokenSource linked =
        engine::CancellationTokenSource::CreateLinkedTokenSource({token, _token});
    const auto selection = *_buffSelectionTask;
    co_return co_await selection.Task(linked.Token());
}

void WorldBossBuffsWindow::ShowSet() {
    // With an empty list of sets this holds at once, and the choice completes with no cards.
    if (_selectedBuffs.size() >= _cardSets.size()) {
        if (_buffSelectionTask) _buffSelectionTask->TrySetResult(_selectedBuffs);
        GetObject().SetActive(false);
        return;
    }
    const auto& set = _cardSets[_selectedBuffs.size()];
    for (std::size_t i = 0; i < _cardNames.size(); ++i) {
        if (!_cardNames[i]) continue;
        // A set with fewer cards than labels leaves the spare labels blank.
        const EffectCardData* card = i < set.size() ? set[i] : nullptr;
        std::string name;
        if (card && _localizationManager) {
            if (!card->LocaleKey().empty()) {
                name = _localizationManager->Localize(card->LocaleKey());
            } else if (const BoosterEffectData* effect = card->EffectToApply().Effect.Get()) {
                name = effect->GetLocalizedEffectName(*_localizationManager);
            }
        }
        _cardNames[i]->SetText(name);
    }
}

void WorldBossBuffsWindow::Pick(std::size_t index) {
    // After the last pick the count equals the number of sets, so a late tap must not index past
    // them.
    if (_selectedBuffs.size() >= _cardSets.size()) return;
    const auto& set = _cardSets[_selectedBuffs.size()];
    if (index >= set.size()) return;
    _selectedBuffs.push_back(set[index]);
    ShowSet();
}

}  // namespace game
