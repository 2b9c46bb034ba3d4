/*
 * Runs the mastery screen: tab switching, a progress panel per part kind, and the global journey
 * bar. Nearly every change ends in Refresh, which reads the module again and keeps no copy of the
 * progress. A tap on a kind's panel opens the part window, and this window watches that one's
 * shown flag to redraw when it closes. The part window calls back through OpenShop when a buff
 * cannot be paid for.
 */
#include "game/UI/CombatMastership/CombatMasteryWindow.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Data/Idle/Parts/BodyPartTiersGroup.h"
#include "game/Data/Idle/Parts/GadgetPartTiersGroup.h"
#include "game/Data/Idle/Parts/WeaponPartTiersGroup.h"
#include "game/Progress/CombatMastership/Core/CombatMasteryModule.h"

namespace game {

void CombatMasteryWindow::Inject(CombatMasteryModule* module, ILocalizationManager* localization,
                                 UiWindowsManager* windows) {
    _module = module;
    _windows = windows;
    _localization = localization;
}

void CombatMasteryWindow::Awake() {
    if (engine::Button* close = _closeButton.Get())
        close->OnClick().AddListener([this] { Close(); }).AddTo(DestroyCancellationToken());
    // The index is captured by value, so each button keeps its own tab number after the loop has
    // moved on.
    for (std::size_t i = 0; i < _tabButtons.size(); ++i) {
        if (engine::Button* tab = _tabButtons[i].Get())
            tab->OnClick()
                .AddListener([this, i] { SelectTab(static_cast<std::int32_t>(i)); })
                .AddTo(DestroyCancellationToken());
    }
    const std::pair<engine::Ref<CombatMasteryButton>*, PartType> kinds[] = {
        {&_chairs, PartType::Body}, {&_weapons, PartType::Weapon}, {&_gadgets, PartType::Gadget}};
    for (const auto& [panel, kind] : kinds) {
        CombatMasteryButton* button = panel->Get();
        engine::Button* tap = button ? button->_button.Get() : nullptr;
        // The kind is copied into the listener because the table it comes from is a local of
        // Awake.
        if (tap)
            tap->OnClick()
                .AddListener([this, k = kind] { OpenPartWindow(k); })
                .AddTo(DestroyCancellationToken());
    }
    if (engine::Button* journey = _journeyButton.Get())
        journey->OnClick()
            .AddListener([this] {
                if (CombatMasteryJourneyPanel* panel = _journeyPanel.Get()) panel->Show();
            })
            .AddTo(DestroyCancellationToken());
    // The journey panel starts hidden, whatever state the scene left it in, until its button is
    // tapped.
    if (CombatMasteryJourneyPanel* panel = _journeyPanel.Get()) panel->Hide();
    if (_localization)
        _languageChanges.emplace(_localization->SubscribeChanges(
            MessageHandler<LocalizationChanged>::Bind<&CombatMasteryWindow::OnLanguageChanged>(*this)));
}

// The tab is selected, and the contents drawn through it, before the flag is set.
void CombatMasteryWindow::OnShow() {
    SelectTab(MasteryTab);
    _isShown.SetValue(true);
}

// The language subscription goes first; its handler is bound to this object and must not outlive
// it.
void CombatMasteryWindow::OnDestroy() {
    _languageChanges.reset();
    _isShown.SetValue(false);
}

void CombatMasteryWindow::Close() {
    _isShown.SetValue(false);
    engine::Destroy(GetObject());
}

// On a screen without a shop tab SelectTab changes nothing, but the part window still closes. That
// close drops its shown flag, which triggers the Refresh subscribed in OpenPartWindow.
void CombatMasteryWindow::OpenShop() {
    SelectTab(ShopTab);
    if (CombatMasteryPartWindow* part = _partWindow.Get()) part->Close();
}

void CombatMasteryWindow::OpenPartWindow(PartType kind) {
    if (!_windows) return;
    CombatMasteryPartWindow& part = _windows->Show<CombatMasteryPartWindow>();
    // Held as a scene reference, since the part window destroys itself on Close; OpenShop checks
    // it before use.
    _partWindow = engine::Ref<CombatMasteryPartWindow>(&part);
    part.ShowKind(kind);
    // The levels and buffs chosen there show here once it closes.
    part.IsShown()
        .Subscribe([this](const bool& shown) {
            if (!shown) Refresh();
        })
        .AddTo(DestroyCancellationToken());
}

void CombatMasteryWindow::SelectTab(std::int32_t index) {
    // With two tab contents, index 2 is refused. With none listed, any index from 0 up is accepted
    // and only recorded.
    const auto count = static_cast<std::int32_t>(_tabContents.size());
    // A tab the screen does not have leaves the selection as it is.
    if (index < 0 || (count > 0 && index >= count)) return;
    _selectedTab = index;
    for (std::int32_t i = 0; i < count; ++i) {
        if (engine::SceneObject* content = _tabContents[static_cast<std::size_t>(i)].Get())
            content->SetActive(i == index);
    }
    Refresh();
}

// Safe to repeat, as it only reads the module and overwrites the views. Each view is optional and
// skipped when absent.
void CombatMasteryWindow::Refresh() {
    if (!_module) return;
    if (CombatMasteryButton* chairs = _chairs.Get())
        chairs->Setup(_module->GetPartTypeGlobalProgress<BodyPartTiersGroup>());
    if (CombatMasteryButton* weapons = _weapons.Get())
        weapons->Setup(_module->GetPartTypeGlobalProgress<WeaponPartTiersGroup>());
    if (CombatMasteryButton* gadgets = _gadgets.Get())
        gadgets->Setup(_module->GetPartTypeGlobalProgress<GadgetPartTiersGroup>());
    const CombatMasteryGlobalInfo info = _module->GlobalInfo();
    if (CombatMasteryJourneyStepView* current = _currentStep.Get())
        current->Setup(info.CurrentStep, _localization);
    if (CombatMasteryJourneyStepView* next = _nextStep.Get()) next->Setup(info.NextStep, _localization);
    if (engine::Text* text = _journeyText.Get())
        text->SetText(std::to_string(info.Progress.first) + "/" + std::to_string(info.Progress.second));
    // The text shows the raw pair while the bar is clamped: 3 of 10 fills 0.3, and 12 of 10 fills
    // 1. A zero goal would divide by zero, so it is drawn as a full bar.
    if (engine::Image* fill = _journeyFill.Get())
        fill->SetFillAmount(info.Progress.second > 0
                                ? std::clamp(static_cast<float>(info.Progress.first) /
                                                 static_cast<float>(info.Progress.second),
                                             0.0f, 1.0f)
                                : 1.0f);
}

}  // namespace game
