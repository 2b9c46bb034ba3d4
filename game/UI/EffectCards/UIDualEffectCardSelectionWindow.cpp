/*
 * Runs one choice between dual cards, by hand or automatically. SetParameters starts RunSelection,
 * which lets ChooseCard deal a pair to each view and wait on an inner source; a tap completes that
 * source through OnSelect, and RunSelection passes the pair to the outer source that
 * GetSelectedBuffs awaits, then closes the window. Reroll deals again into the same views while
 * the inner wait goes on. Both ways of dealing share the exclusion lists, and the _alive flag
 * tells resumed coroutines and callbacks whether the window still exists.
 */
#include "game/UI/EffectCards/UIDualEffectCardSelectionWindow.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Delay.h"
#include "engine/async/WhenAll.h"
#include "engine/core/Log.h"
#include "game/Battle/EffectCards/DualEffectCardSource.h"
#include "game/Battle/EffectCards/EffectCardCheats.h"
#include "game/Battle/EffectCards/EffectCardData.h"
#include "game/Battle/EffectCards/IEffectCardSourceSet.h"
#include "game/Battle/EffectCards/ProgressionModes/HardMode/HardModeConfig.h"
#include "game/Battle/RunRecord/BattleRunData.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/UI/Framework/Shop/ReplenishWindow.h"
#include "game/Utils/Formatting/StringFormat.h"
#include "game/Utils/Random/ByWeightRandom.h"

namespace game {

engine::RandomGenerator& UIDualEffectCardSelectionWindow::Random() {
    static engine::RandomGenerator random;
    return random;
}

void UIDualEffectCardSelectionWindow::Inject(ILocksResolver& locksResolver,
                                             const HardModeConfig& hardModeConfig,
                                             BattleRunData& battleRunData,
                                             GameResourcesModule& gameResourcesModule,
                                             UiWindowsManager& uiWindowsManager,
                                             engine::Application* application) {
    _locksResolver = &locksResolver;
    _hardModeConfig = &hardModeConfig;
    _battleRunData = &battleRunData;
    _gameResourcesModule = &gameResourcesModule;
    _uiWindowsManager = &uiWindowsManager;
    _application = application;
}

void UIDualEffectCardSelectionWindow::Awake() {
    for (const engine::Ref<DualEffectCardView>& view : _cardViews) {
        if (!view) continue;
        _viewSubscriptions.push_back(
            view->OnSelect.Subscribe([this](const DualEffectCard& dual) { OnSelect(dual); }));
    }
    if (_rerollButton)
        _rerollButton->OnClick().AddListener([this] { OnRerollClick(); }).AddTo(DestroyCancellationToken());
}

std::int32_t UIDualEffectCardSelectionWindow::MaxRerollCount() const {
    return _hardModeConfig ? _hardModeConfig->MaxRerollCount() : 0;
}

// Restarts the window: a selection still pending is cancelled, so its waiter does not hang. The
// excluded cards are copied, while the source set is kept by pointer and must outlive the
// selection. The fields are set before RunSelection, which reads them.
void UIDualEffectCardSelectionWindow::SetParameters(UIDualEffectCardSelectionWindowParameters parameters) {
    _notEnoughColorTag = "<color=#" + _notEnoughColor.ToHexRGB() + ">";
    if (_dualEffectCardSelectionTask) _dualEffectCardSelectionTask->TrySetCanceled();
    _dualEffectCardSelectionTask.emplace();
    _effectCardSourceSet = &parameters.EffectCardSourceSet();
    _globalExcludedCards = parameters.ExcludedCards();
    _isEndlessRerollAllowed = parameters.IsEndlessRollAllowed();
    _isAutoSelect = parameters.IsAuto();
    _token = parameters.Token();
    RunSelection(_alive).Forget();
}

engine::Task<DualEffectCard> UIDualEffectCardSelectionWindow::GetSelectedBuffs(
    engine::CancellationToken token) {
    if (!_dualEffectCardSelectionTask) throw engine::InvalidOperationException("No card selection runs");
    // Either token ends the wait.
    engine::CancellationTokenSource linked =
        engine::CancellationTokenSource::CreateLinkedTokenSource({token, _token});
    // The wait runs on a copy held by this coroutine, because RunSelection resets the member right
    // after setting the result.
    const engine::TaskCompletionSource<DualEffectCard> selection = *_dualEffectCardSelectionTask;
    co_return co_await selection.Task(linked.Token());
}

engine::Task<void> UIDualEffectCardSelectionWindow::RunSelection(std::shared_ptr<bool> alive) {
    if (_rerollContainer) _rerollContainer->SetActive(!_isAutoSelect);
    if (_token.IsCancellationRequested()) co_return;
    co_await ChooseCard(alive);
    // The window may have been destroyed during the wait, so the flag is read through the
    // coroutine's own shared pointer before any member is touched.
    if (!*alive) co_return;
    // Order matters: the result goes out first and the source is dropped, so Close finds no
    // pending selection to cancel.
    if (_dualEffectCardSelectionTask) _dualEffectCardSelectionTask->TrySetResult(_selectedDualBuff);
    _dualEffectCardSelectionTask.reset();
    Close();
}

engine::Task<void> UIDualEffectCardSelectionWindow::ChooseCard(std::shared_ptr<bool> alive) {
    _dualEffectCardInnerSelection.emplace();
    const engine::TaskCompletionSource<DualEffectCard> inner = *_dualEffectCardInnerSelection;
    // Counts down the rerolls left. It is set before the views are dealt, because SetupCardView
    // passes the maximum minus this value to each view: 0 on the first roll, 1 after one reroll.
    _currentRollIndex = MaxRerollCount();
    SwitchRerollButtonState(MaxRerollCount() > 0 || _isEndlessRerollAllowed);
    UpdateRerollPrice();
    _previousTemporaryExcludedCards.clear();
    _currentTemporaryExcludedCards.clear();
    std::int32_t bestRarity = -1;
    _bestCardIndex = -1;
    for (std::size_t i = 0; i < _cardViews.size(); ++i) {
        if (!_cardViews[i]) continue;
        const std::int32_t rarity = SetupCardView(*_cardViews[i], _currentTemporaryExcludedCards);
        // The strict comparison keeps the first of equally rare views: rarities 1, 3, 3 give index
        // 1. A view that could not be dealt returns -1 and never wins.
        if (rarity > bestRarity) {
            bestRarity = rarity;
            _bestCardIndex = static_cast<std::int32_t>(i);
        }
    }
    if (!_isAutoSelect) {
        _selectedDualBuff = co_await inner.Task(_token);
        co_return;
    }
    co_await engine::Delay(AUTOSELECT_DELAY, engine::DelayType::Unscaled, _token);
    if (!*alive) co_return;
    if (bestRarity == 1 && !_cardViews.empty())
        _bestCardIndex =
            static_cast<std::int32_t>(Random().Next(0, static_cast<std::int32_t>(_cardViews.size())));
    if (_bestCardIndex < 0) throw engine::InvalidOperationException("The card window has no card to choose");
    for (std::size_t i = 0; i < _cardViews.size(); ++i) {
        if (static_cast<std::int32_t>(i) != _bestCardIndex && _cardViews[i])
            _cardViews[i]->PlayShadowAnimation().Forget();
    }
    DualEffectCardView& chosen = *_cardViews[static_cast<std::size_t>(_bestCardIndex)];
    co_await chosen.PlayChooseAnimation(_token);
    _selectedDualBuff = chosen.CardEffects();
}

// Bars a card from the parameters' set, a main card of the previous or the current roll, and a
// unique card tapped in this window before. That last set is not cleared between selections.
bool UIDualEffectCardSelectionWindow::IsExcluded(const EffectCardData* card) const {
    const auto in = [card](const std::vector<const EffectCardData*>& cards) {
        return std::find(cards.begin(), cards.end(), card) != cards.end();
    };
    return _globalExcludedCards.contains(card) || in(_previousTemporaryExcludedCards) ||
           in(_currentTemporaryExcludedCards) || _selectedUniqueCards.contains(card);
}

std::int32_t UIDualEffectCardSelectionWindow::SetupCardView(
    DualEffectCardView& cardView, std::vector<const EffectCardData*>& excludedCards) {
    // Each call takes the next source from the set, so a reroll moves on through it as well. A
    // missing set, a null source and another source type all end as a null pool.
    auto* pool =
        dynamic_cast<DualEffectCardSource*>(_effectCardSourceSet ? _effectCardSourceSet->Next() : nullptr);
    if (!pool) {
        engine::Log::Error("Wrong source type");
        return -1;
    }
    auto excluded = [this](const EffectCardData* card) { return IsExcluded(card); };
    const auto& mains = pool->GetUnlockedCards(*_locksResolver, false);
    const auto& sides = pool->GetUnlockedRelatedCards(*_locksResolver, false);
    const EffectCardData* const* main = ByWeightRandom::RandomElementByWeight(mains, Random(), excluded);
    const EffectCardData* const* side = ByWeightRandom::RandomElementByWeight(sides, Random(), excluded);
    // A failed draw returns before Setup, so the view keeps what it showed.
    if (!main || !side) {
        engine::Log::Error("A card pool has no unlocked card to show");
        return -1;
    }
    const std::int32_t rarity = DualEffectCardSourceExtensions::GetRarity(*pool);
    // Recorded at once, so the next view cannot draw the same main card. Side cards are filtered
    // but not recorded, so two views may share one.
    excludedCards.push_back(*main);
    cardView.Setup(**main, **side, rarity, MaxRerollCount() - _currentRollIndex);
    return rarity;
}

void UIDualEffectCardSelectionWindow::OnSelect(const DualEffectCard& dualEffectCard) {
    // Only the first tap counts: with the source already completed, TrySetResult returns false and
    // the unique cards are left alone.
    if (!_dualEffectCardInnerSelection || !_dualEffectCardInnerSelection->TrySetResult(dualEffectCard))
        return;
    for (const EffectCardWithRarity* card : {&dualEffectCard.first, &dualEffectCard.second}) {
        if (card->CardData && card->CardData->IsUnique()) _selectedUniqueCards.insert(card->CardData);
    }
}

void UIDualEffectCardSelectionWindow::OnRerollClick() {
    // A tap during the switch animation must not spend the price a second time.
    if (_isRerolling) return;
    if (_battleRunData && InfinityRerollCheatOn(*_battleRunData, _application)) {
        _isEndlessRerollAllowed = true;
        if (_rerollPrice) _rerollPrice->SetText("");
        Reroll(_token).Forget();
        return;
    }
    if (_isEndlessRerollAllowed) {
        Reroll(_token).Forget();
        return;
    }
    if (_currentRollIndex < 1) return;
    const GameResourceBase* resource = _hardModeConfig ? _hardModeConfig->RerollCostResourceType() : nullptr;
    // TrySpend comes last in the condition, so nothing is charged without a resource, and the
    // reroll starts only after the payment went through.
    if (!resource || !_gameResourcesModule ||
        !_gameResourcesModule->TrySpend(resource->Id(), _hardModeConfig->RerollCostValue(), SOURCE, false)) {
        // Nothing is rerolled; the price shows what is missing, again once the replenish window closes.
        UpdateRerollPrice();
        ReplenishWindow* replenish =
            _uiWindowsManager ? ReplenishWindow::TryOpenWindow(resource, *_uiWindowsManager) : nullptr;
        if (replenish) {
            // The replenish window may outlive this one, so the callback holds its own copy of the
            // flag.
            replenish->OnWindowClose.Add([this, alive = _alive] {
                if (*alive) UpdateRerollPrice();
            });
        }
        return;
    }
    UpdateRerollPrice();
    Reroll(_token).Forget();
}

engine::Task<void> UIDualEffectCardSelectionWindow::Reroll(engine::CancellationToken token) {
    if (_isRerolling || token.IsCancellationRequested()) co_return;
    const std::shared_ptr<bool> alive = _alive;
    _isRerolling = true;
    // With a maximum of 3 the count goes 3, 2, 1, 0, and at 0 the button shows its off image.
    // Endless rerolls can carry it below 0 while the button stays on.
    --_currentRollIndex;
    const bool on = _isEndlessRerollAllowed || _currentRollIndex > 0;
    SwitchRerollButtonState(on);
    std::vector<engine::Task<void>> switches;
    for (const engine::Ref<DualEffectCardView>& view : _cardViews) {
        if (view) switches.push_back(view->PlaySwitchAnimation(token));
    }
    try {
        co_await engine::WhenAll(std::move(switches));
    } catch (...) {
        // Without this reset a cancelled animation would leave the button ignoring later taps.
        if (*alive) _isRerolling = false;
        throw;
    }
    if (!*alive) co_return;
    // The cards on show become the previous roll and the other buffer is reused. After a roll of A
    // and B, a reroll that deals C first bars A, B and C for the second view; one reroll later A
    // may return.
    std::swap(_previousTemporaryExcludedCards, _currentTemporaryExcludedCards);
    _currentTemporaryExcludedCards.clear();
    for (const engine::Ref<DualEffectCardView>& view : _cardViews) {
        if (view) SetupCardView(*view, _currentTemporaryExcludedCards);
    }
    _previousTemporaryExcludedCards.clear();
    _isRerolling = false;
}

// Changes the look only; OnRerollClick itself turns down a tap when no rerolls are left. The
// target graphic follows the visible image.
void UIDualEffectCardSelectionWindow::SwitchRerollButtonState(bool on) {
    if (_rerollButtonImageOn) _rerollButtonImageOn->GetObject().SetActive(on);
    if (_rerollButtonImageOff) _rerollButtonImageOff->GetObject().SetActive(!on);
    if (_rerollButton)
        _rerollButton->SetTargetGraphic(on ? _rerollButtonImageOn.Get() : _rerollButtonImageOff.Get());
    UpdateRerollCounter(on);
}

void UIDualEffectCardSelectionWindow::UpdateRerollCounter(bool on) {
    if (!_rerollCounter) return;
    _rerollCounter->GetObject().SetActive(!_isEndlessRerollAllowed);
    if (_isEndlessRerollAllowed) return;
    std::string left = std::to_string(_currentRollIndex);
    if (!on) left = StringFormat::Format("{0}{1}</color>", {_notEnoughColorTag, left});
    // With none of 3 left this reads 0 / 3, with only the 0 inside the colour tag.
    _rerollCounter->SetText(StringFormat::Format("{0} / {1}", {left, MaxRerollCount()}));
}

void UIDualEffectCardSelectionWindow::UpdateRerollPrice() {
    if (!_rerollPrice) return;
    if (_isEndlessRerollAllowed || !_hardModeConfig) {
        _rerollPrice->SetText("");
        return;
    }
    const GameResourceBase* resource = _hardModeConfig->RerollCostResourceType();
    const std::int32_t cost = _hardModeConfig->RerollCostValue();
    std::string price = std::to_string(cost);
    // The clamp matters before the unsigned cast: a cost of -1 would otherwise become 4294967295
    // and look unaffordable.
    if (resource && _gameResourcesModule &&
        !_gameResourcesModule->HasEnough(*resource, static_cast<std::uint32_t>(std::max(cost, 0))))
        price = _notEnoughColorTag + price + "</color>";
    _rerollPrice->SetText((resource ? resource->ResourceSpriteTag : std::string()) + " " + price);
}

// After a normal choice the outer source is already gone, and the inner one is cancelled only if
// no tap completed it, as can happen in automatic mode.
void UIDualEffectCardSelectionWindow::Close() {
    if (_dualEffectCardSelectionTask) _dualEffectCardSelectionTask->TrySetCanceled();
    if (_dualEffectCardInnerSelection) _dualEffectCardInnerSelection->TrySetCanceled();
    if (_animateAppear) {
        _animateAppear
            ->Disappear([this, alive = _alive] {
                if (*alive) GetObject().SetActive(false);
            })
            .Forget();
    } else {
        GetObject().SetActive(false);
    }
}

}  // namespace game
