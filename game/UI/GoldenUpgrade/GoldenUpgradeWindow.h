#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/async/ReactiveProperty.h"
#include "engine/di/Injectable.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Localization/Abstractions/ILocalizedObject.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/Progress/GameResources/Events/GameResourceEvents.h"
#include "game/Progress/GoldenUpgrade/Core/GoldenUpgradeModule.h"
#include "game/UI/Framework/Abstract/IAwaitableWindow.h"
#include "game/UI/GoldenUpgrade/GoldenLevelUpButton.h"
#include "game/UI/GoldenUpgrade/GoldenStatUpgradeView.h"
#include "game/UI/GoldenUpgrade/GoldenUpgradeCocktailView.h"
#include "game/UI/GoldenUpgrade/GoldenUpgradeMultiplierView.h"
#include "game/UI/GoldenUpgrade/GoldenUpgradeProgressBar.h"

namespace game {

class UiWindowsManager;

// A stat's row and its total beside it.
struct StatUpgradeVisuals {
    engine::Ref<GoldenStatUpgradeView> UpgradeView;
    engine::Ref<GoldenStatTotalValueView> TotalValueView;

    template <class V>
    void Visit(V& v) {
        v("UpgradeView", UpgradeView);
        v("TotalValueView", TotalValueView);
    }
};

// The golden upgrade's full-screen window: a row per stat with its level, value, price and buy button,
// the drink, the bar of golden levels, the multipliers, the level-up and the header with the golden
// level. Made by the window manager at each show and destroyed when closed.
class GoldenUpgradeWindow : public engine::Component,
                            public IAwaitableWindow,
                            public IUiWindow<GoldenUpgradeWindow>,
                            public engine::Injectable<GoldenUpgradeWindow>,
                            public ILocalizedObject {
public:
    static constexpr std::string_view TypeName = "GoldenUpgradeWindow";
    static constexpr std::string_view HeaderKey = "GoldenUpgradeWindow_Header";
    static constexpr std::string_view LevelKey = "Lv";

    engine::Ref<engine::Button> _closeButton;
    std::vector<StatUpgradeVisuals> statVisuals;
    engine::Ref<GoldenUpgradeCocktailView> _cocktail;
    engine::Ref<GoldenUpgradeProgressBar> _progressBar;
    engine::Ref<GoldenLevelUpButton> _levelUpButton;
    engine::Ref<GoldenUpgradeMultiplierView> _multiplier;
    engine::Ref<engine::Text> _headerText;

    // Without the module (a test scene) the window draws nothing and buys nothing.
    void Inject(GoldenUpgradeModule* module = nullptr, UiWindowsManager* windows = nullptr,
                ILocalizationManager* localization = nullptr,
                engine::ISubscriber<GameResourceCountChanged>* resourceChanged = nullptr);

    engine::Component& WindowComponent() override { return *this; }
    engine::ReactiveProperty<bool>& IsShown() override { return _isShown; }
    void Awake() override;
    void OnShow() override;
    void OnDestroy() override;
    void OnLanguageChanged(const LocalizationChanged&) override { UpdateVisuals(false); }
    void Close();

    // Redraws every row, the level-up, the bar, the drink and the header.
    void UpdateVisuals(bool animate);
    // What the buttons do.
    void BuyStat(std::int32_t index);
    void LevelUp();

    template <class V>
    void Visit(V& v) {
        v("_closeButton", _closeButton);
        v("statVisuals", statVisuals);
        v("_cocktail", _cocktail);
        v("_progressBar", _progressBar);
        v("_levelUpButton", _levelUpButton);
        v("_multiplier", _multiplier);
        v("_headerText", _headerText);
    }

private:
    void OpenReplenishCoins();

    GoldenUpgradeModule* _module = nullptr;
    UiWindowsManager* _windows = nullptr;
    ILocalizationManager* _localization = nullptr;
    engine::ReactiveProperty<bool> _isShown{true};
    std::optional<engine::Subscription> _coinsSubscription;
    std::optional<ILocalizationManager::Subscription> _languageChanges;
    Event<>::Subscription _stateUpdated;
};

}  // namespace game
