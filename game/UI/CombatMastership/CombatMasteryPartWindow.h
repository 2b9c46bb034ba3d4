#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/async/ReactiveProperty.h"
#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Localization/Abstractions/ILocalizedObject.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/Data/Idle/Parts/PartType.h"
#include "game/Progress/CombatMastership/Core/ICombatMasteryScrollStep.h"
#include "game/UI/CombatMastership/CombatMasteryPartMasteryStep.h"
#include "game/UI/CombatMastership/CombatMasteryPartMasteryStepDivider.h"
#include "game/UI/Framework/Abstract/IAwaitableWindow.h"

namespace game {

class CombatMasteryModule;
class GameResourcesModule;
class ILevelPassStatistic;
class PartsModule;
class UiWindowsManager;

// The mastery of one part kind: the kind's groups one at a time (previous and next wrap round), the
// shown group's level and its ladder, highest level at the top, with the wave-block dividers. A tap on
// a reached level's buff chooses it for that level's price (a first choice costs the level's price,
// a change the switch price and always flips to the other buff); without the coffee nothing changes
// and the mastery window's shop is offered. Made by the window manager at each show, destroyed when
// closed.
class CombatMasteryPartWindow : public engine::Component,
                                public IAwaitableWindow,
                                public IUiWindow<CombatMasteryPartWindow>,
                                public engine::Injectable<CombatMasteryPartWindow>,
                                public ILocalizedObject {
public:
    static constexpr std::string_view TypeName = "CombatMasteryPartWindow";
    // The source of the coffee spent on a buff.
    static constexpr std::string_view SpendSource = "CombatMasteryBuffSelectionPanel";

    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _groupTitle;
    engine::Ref<engine::Text> _groupLevel;
    engine::Ref<engine::Image> _groupIcon;
    engine::Ref<engine::Button> _previous;
    engine::Ref<engine::Button> _next;
    engine::Ref<engine::ScrollRect> _scroll;
    engine::Ref<CombatMasteryPartMasteryStep> _levelTemplate;
    engine::Ref<CombatMasteryPartMasteryStepDivider> _dividerTemplate;

    void Inject(CombatMasteryModule* module = nullptr, GameResourcesModule* resources = nullptr,
                UiWindowsManager* windows = nullptr, ILocalizationManager* localization = nullptr,
                ILevelPassStatistic* levelPass = nullptr, PartsModule* parts = nullptr,
                engine::Container* container = nullptr);

    engine::Component& WindowComponent() override { return *this; }
    engine::ReactiveProperty<bool>& IsShown() override { return _isShown; }
    void Awake() override;
    void OnShow() override { _isShown.SetValue(true); }
    // Scrolls to the current place once the ladder's layout is known.
    void LateUpdate() override;
    void OnDestroy() override;
    void OnLanguageChanged(const LocalizationChanged&) override { Rebuild(); }
    void Close();

    // Shows the first group of a kind (Body, Weapon or Gadget).
    void ShowKind(PartType kind);
    PartType Kind() const { return _kind; }
    // Moves the shown group by `delta`; past the last jumps to the first, before the first to the last.
    void Move(std::int32_t delta);
    std::int32_t GroupIndex() const { return _groupIndex; }
    std::size_t GroupCount() const { return _groups.size(); }
    const CombatMasteryPartMasteryProgressData* ShownGroup() const;
    // Chooses a buff of the shown group's level; true when it was paid and chosen.
    bool TrySelect(const CombatMasteryPartStepData& step, MasteryPartBuffSelection tap);
    // The level rows shown, top first.
    std::vector<CombatMasteryPartMasteryStep*> ShownLevels() const;

    template <class V>
    void Visit(V& v) {
        v("_closeButton", _closeButton);
        v("_title", _title);
        v("_groupTitle", _groupTitle);
        v("_groupLevel", _groupLevel);
        v("_groupIcon", _groupIcon);
        v("_previous", _previous);
        v("_next", _next);
        v("_scroll", _scroll);
        v("_levelTemplate", _levelTemplate);
        v("_dividerTemplate", _dividerTemplate);
    }

private:
    void LoadGroups();
    void Rebuild();
    void ShowGroupHeader(const CombatMasteryPartMasteryProgressData& group);

    CombatMasteryModule* _module = nullptr;
    GameResourcesModule* _resources = nullptr;
    UiWindowsManager* _windows = nullptr;
    ILocalizationManager* _localization = nullptr;
    ILevelPassStatistic* _levelPass = nullptr;
    PartsModule* _parts = nullptr;
    engine::Container* _container = nullptr;
    engine::ReactiveProperty<bool> _isShown{true};
    PartType _kind = PartType::Body;
    std::vector<CombatMasteryPartMasteryProgressData> _groups;
    std::int32_t _groupIndex = 0;
    float _scrollTarget = 1.0f;
    std::int32_t _scrollFrames = 0;
    std::vector<engine::Ref<CombatMasteryPartMasteryStep>> _levels;
    std::vector<engine::Ref<CombatMasteryPartMasteryStepDivider>> _dividers;
    std::optional<ILocalizationManager::Subscription> _languageChanges;
};

}  // namespace game
