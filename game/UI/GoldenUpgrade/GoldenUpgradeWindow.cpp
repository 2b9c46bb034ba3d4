/*
 * Connects the golden upgrade module to the window's views and buttons. Inject stores the services
 * and listens for coins, Awake wires the buttons and the other subscriptions, and OnShow makes the
 * first draw. Every later change goes through UpdateVisuals, which reads the module afresh and
 * pushes the values into the child views. Purchases go the other way, from a button to the module,
 * and a refusal may open another window. The views keep no link to the module, so a new value has
 * to be passed on in UpdateVisuals.
 */
#include "game/UI/GoldenUpgrade/GoldenUpgradeWindow.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/scene/SceneObject.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/UI/Framework/Idle/PopUps/PopUpWithParams.h"
#include "game/UI/Framework/Shop/ReplenishWindow.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

void GoldenUpgradeWindow::Inject(GoldenUpgradeModule* module, UiWindowsManager* windows,
                                 ILocalizationManager* localization,
                                 engine::ISubscriber<GameResourceCountChanged>* resourceChanged) {
    _module = module;
    _windows = windows;
    _localization = localization;
    // Without this subscriber the window still works, but a gain of coins does not redraw prices
    // by itself.
    if (resourceChanged)
        // Only coins gained can make a price payable again.
        _coinsSubscription.emplace(
            resourceChanged->Subscribe([this](const GameResourceCountChanged&) { UpdateVisuals(false); },
                                       [](const GameResourceCountChanged& e) {
                                           return e.Resource && e.Resource->Id() == "Coins_Res" && e.Diff > 0;
                                       }));
}

void GoldenUpgradeWindow::Awake() {
    if (engine::Button* close = _closeButton.Get())
        close->OnClick().AddListener([this] { Close(); }).AddTo(DestroyCancellationToken());
    if (GoldenLevelUpButton* levelUp = _levelUpButton.Get()) levelUp->AddListener([this] { LevelUp(); });
    // The row's position in statVisuals is the stat index sent to the module, so the rows must
    // stand in the same order as the config's Stats. The index is captured by value because the
    // loop variable is gone by the time of a click.
    for (std::size_t i = 0; i < statVisuals.size(); ++i) {
        if (GoldenStatUpgradeView* row = statVisuals[i].UpgradeView.Get())
            row->SetUpgradeAction([this, i] { BuyStat(static_cast<std::int32_t>(i)); });
    }
    // This is the only animated redraw; showing the window, gaining coins and changing language
    // redraw without animation.
    if (_module) _stateUpdated = _module->StateUpdated.Subscribe([this] { UpdateVisuals(true); });
    if (_localization)
        _languageChanges.emplace(_localization->SubscribeChanges(
            MessageHandler<LocalizationChanged>::Bind<&GoldenUpgradeWindow::OnLanguageChanged>(*this)));
}

void GoldenUpgradeWindow::OnShow() {
    if (_module) {
        const GoldenUpgradeLevels levels = _module->GetPreviousCurrentNextLevels();
        if (GoldenUpgradeProgressBar* bar = _progressBar.Get())
            bar->SetProgress(levels.Previous, levels.Current, levels.Next, levels.NextIsMax);
    }
    // Drawn without animation, so opening the window shows no stars. It also gives the drink its
    // starting progress, against which the next animated update is compared.
    UpdateVisuals(false);
    _isShown.SetValue(true);
}

// The subscriptions call back into this window, so they are ended here, before the shown flag
// drops. The flag is set again even after Close, because the window can also be destroyed without
// passing through it.
void GoldenUpgradeWindow::OnDestroy() {
    _stateUpdated.Dispose();
    _coinsSubscription.reset();
    _languageChanges.reset();
    _isShown.SetValue(false);
}

void GoldenUpgradeWindow::Close() {
    // Lowered before the destroy request, so those watching IsShown hear of the closing while the
    // window still exists.
    _isShown.SetValue(false);
    engine::Destroy(GetObject());
}

void GoldenUpgradeWindow::UpdateVisuals(bool animate) {
    if (!_module) return;
    const GoldenUpgradeBoostersConfig& config = _module->Config();
    // The shorter list sets the limit: with four rows and three stats, the fourth row is left
    // undrawn instead of reading past the config.
    for (std::size_t i = 0; i < statVisuals.size() && i < config.Stats.size(); ++i) {
        const StatVisualSettings& stat = config.Stats[i];
        const auto index = static_cast<std::int32_t>(i);
        if (GoldenStatUpgradeView* row = statVisuals[i].UpgradeView.Get()) {
            row->SetupStaticVisuals(stat.Icon, stat.ValueFormat, stat.StatNameKey);
            // Filled in by CanUpgradeStat, so that call has to come before the row is updated; the
            // result goes along with the price so the row can show why buying is refused.
            std::int32_t price = 0;
            const GoldenUpgradeResult result = _module->CanUpgradeStat(index, price);
            row->UpdateVisuals(_module->GetStatLevel(index), _module->GetStatTotalValue(index), price,
                               result);
        }
        if (GoldenStatTotalValueView* total = statVisuals[i].TotalValueView.Get()) {
            total->SetupStaticVisuals(stat.SmallIcon, stat.ValueFormat, stat.StatNameKey);
            float value = _module->GetStatTotalValueWithMultiplier(index);
            // From the threshold on, the fraction is cut off, not rounded: with a threshold of
            // 100, 123.7 becomes 123 while 99.5 stays as it is. Only the displayed copy changes.
            if (stat.OmitDecimalPartAfter.Enabled() && value >= stat.OmitDecimalPartAfter.Value())
                value = static_cast<float>(static_cast<std::int64_t>(value));
            total->UpdateTotalValue(value);
        }
    }
    std::int32_t price = 0;
    std::int32_t wave = 0;
    // One state feeds both the button and the multiplier below, so the two agree within a redraw.
    const GoldenUpgradeResult state = _module->CanLevelUp(price, wave);
    if (GoldenLevelUpButton* levelUp = _levelUpButton.Get()) levelUp->Setup(state, price, wave);
    // The next multiplier shows once all stats are maxed and a further level exists. Missing coins
    // or a locked wave do not hide it, since those flags are not tested here.
    if (GoldenUpgradeMultiplierView* multiplier = _multiplier.Get())
        multiplier->SetMultiplier(_module->GetCurrentMultiplier(), _module->GetNextLevelMultiplier(),
                                  !HasFlag(state, GoldenUpgradeResult::NotAllStatsMaxed) &&
                                      !HasFlag(state, GoldenUpgradeResult::MaxLevelReached));
    const GoldenUpgradeLevels levels = _module->GetPreviousCurrentNextLevels();
    const float progress = _module->GetUpgradeProgress();
    if (GoldenUpgradeProgressBar* bar = _progressBar.Get())
        bar->UpdateProgress(levels.Previous, levels.Current, levels.Next, progress, levels.NextIsMax,
                            animate);
    if (GoldenUpgradeCocktailView* cocktail = _cocktail.Get())
        cocktail->UpdateCocktailSprite(progress, animate);
    if (engine::Text* header = _headerText.Get()) {
        // Without localization the header falls back to the raw key and the bare number, for
        // example "GoldenUpgradeWindow_Header 7".
        const std::string title = _localization ? _localization->Localize(HeaderKey) : std::string(HeaderKey);
        const std::string level = _localization ? _localization->Localize(LevelKey) : std::string("{0}");
        header->SetText(title + " " + StringFormat::Format(level, {_module->GetCurrentTotalLevel()}));
    }
}

void GoldenUpgradeWindow::BuyStat(std::int32_t index) {
    if (!_module) return;
    GoldenUpgradeResult state{};
    // Nothing is drawn here on success; the redraw depends on the module's StateUpdated event,
    // subscribed in Awake.
    if (_module->TryUpgradeStat(index, state)) return;
    // An exact comparison, not a flag test: the coin window opens only when money is the sole
    // obstacle. A state that also carries another flag opens nothing.
    if (state == GoldenUpgradeResult::NotEnoughMoney) OpenReplenishCoins();
}

void GoldenUpgradeWindow::LevelUp() {
    if (!_module) return;
    GoldenUpgradeResult state{};
    std::int32_t wave = 0;
    if (_module->TryLevelUp(state, wave)) return;
    // The wave lock is tested first and as a flag, so it wins when coins are short as well: the
    // player sees the required wave and is not offered coins that would not yet help. Without a
    // window manager this case ends silently.
    if (HasFlag(state, GoldenUpgradeResult::NotUnlockedWave)) {
        if (_windows)
            _windows->Show<PopUpWithParams>(
                PopUpWithParamsShowData(std::string(GoldenLevelUpButton::WaveLockKey), std::to_string(wave)),
                true);
    } else if (state == GoldenUpgradeResult::NotEnoughMoney) {
        OpenReplenishCoins();
    }
}

void GoldenUpgradeWindow::OpenReplenishCoins() {
    if (!_windows) return;
    // The callback redraws this window without animation, so prices and button states can follow
    // the new balance.
    _windows->Show<ReplenishCoinsWindow>(ReplenishWindowShowData{[this] { UpdateVisuals(false); }}, true);
}

}  // namespace game
