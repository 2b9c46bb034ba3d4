#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/async/ReactiveProperty.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Localization/Abstractions/ILocalizedObject.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/Data/Idle/Parts/PartType.h"
#include "game/UI/CombatMastership/CombatMasteryButton.h"
#include "game/UI/CombatMastership/CombatMasteryJourneyPanel.h"
#include "game/UI/CombatMastership/CombatMasteryJourneyStepView.h"
#include "game/UI/CombatMastership/CombatMasteryPartWindow.h"
#include "game/UI/Framework/Abstract/IAwaitableWindow.h"

namespace game {

class CombatMasteryModule;
class CombatMasteryPartWindow;
class UiWindowsManager;

// The full-screen window of combat mastery: its tabs (mastery first, then the shop and the pass where
// the screen has them), the mastery tab's panel per part kind with the kind's levels, and the global
// journey: the step reached, the next buff step and the bar between them. Each show starts on the
// mastery tab. Made by the window manager at each show and destroyed when closed.
class CombatMasteryWindow : public engine::Component,
                            public IAwaitableWindow,
                            public IUiWindow<CombatMasteryWindow>,
                            public engine::Injectable<CombatMasteryWindow>,
                            public ILocalizedObject {
public:
    static constexpr std::string_view TypeName = "CombatMasteryWindow";
    static constexpr std::int32_t MasteryTab = 0;
    static constexpr std::int32_t ShopTab = 1;
    static constexpr std::int32_t PassTab = 2;

    engine::Ref<engine::Button> _closeButton;
    std::vector<engine::Ref<engine::Button>> _tabButtons;
    std::vector<engine::Ref<engine::SceneObject>> _tabContents;
    engine::Ref<CombatMasteryButton> _chairs;
    engine::Ref<CombatMasteryButton> _weapons;
    engine::Ref<CombatMasteryButton> _gadgets;
    engine::Ref<CombatMasteryJourneyStepView> _currentStep;
    engine::Ref<CombatMasteryJourneyStepView> _nextStep;
    engine::Ref<engine::Image> _journeyFill;
    engine::Ref<engine::Text> _journeyText;
    engine::Ref<engine::Button> _journeyButton;
    engine::Ref<CombatMasteryJourneyPanel> _journeyPanel;

    // Without the module (a test scene) the window draws nothing.
    void Inject(CombatMasteryModule* module = nullptr, ILocalizationManager* localization = nullptr,
                UiWindowsManager* windows = nullptr);

    engine::Component& WindowComponent() override { return *this; }
    engine::ReactiveProperty<bool>& IsShown() override { return _isShown; }
    void Awake() override;
    void OnShow() override;
    void OnDestroy() override;
    void OnLanguageChanged(const LocalizationChanged&) override { Refresh(); }
    void Close();
    // Selects the shop tab, when the window has one, and closes the part window.
    void OpenShop();
    // Opens the part window of a kind (Body, Weapon or Gadget); refreshed when it closes.
    void OpenPartWindow(PartType kind);
    CombatMasteryPartWindow* PartWindow() const { return _partWindow.Get(); }

    void SelectTab(std::int32_t index);
    std::int32_t SelectedTab() const { return _selectedTab; }
    // Redraws the kind panels and the journey from the saved mastery.
    void Refresh();

    template <class V>
    void Visit(V& v) {
        v("_closeButton", _closeButton);
        v("_tabButtons", _tabButtons);
        v("_tabContents", _tabContents);
        v("_chairs", _chairs);
        v("_weapons", _weapons);
        v("_gadgets", _gadgets);
        v("_currentStep", _currentStep);
        v("_nextStep", _nextStep);
        v("_journeyFill", _journeyFill);
        v("_journeyText", _journeyText);
        v("_journeyButton", _journeyButton);
        v("_journeyPanel", _journeyPanel);
    }

private:
    CombatMasteryModule* _module = nullptr;
    ILocalizationManager* _localization = nullptr;
    UiWindowsManager* _windows = nullptr;
    engine::Ref<CombatMasteryPartWindow> _partWindow;
    engine::ReactiveProperty<bool> _isShown{true};
    std::int32_t _selectedTab = MasteryTab;
    std::optional<ILocalizationManager::Subscription> _languageChanges;
};

}  // namespace game
