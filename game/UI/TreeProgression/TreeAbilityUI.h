/*
 * Declares a talent node widget and the state-to-background pairs it switches between. The owner
 * calls SetUp for icons, tap action and progress, or UpdateState for progress alone; both store
 * the state that State returns. Inject subscribes to language changes, and OnDestroy drops the
 * subscription, whose handler is bound to this widget.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Localization/Abstractions/ILocalizedObject.h"
#include "game/Progress/TreeProgression/Core/TreeProgressionModule.h"

namespace game {

// The background a node widget shows in one state.
struct AbilityUI {
    TreeProgressionModule::AbilityState State = TreeProgressionModule::AbilityState::Inactive;
    // An unset background is skipped when the state changes.
    engine::Ref<engine::SceneObject> Background;

    template <class V>
    void Visit(V& v) {
        v("State", State);
        v("Background", Background);
    }
};

// A talent node on screen: its icon (opened or not), its level out of its maximum and a background per
// state (not opened, opened, maxed); a tap runs what the tree view gave it.
class TreeAbilityUI : public engine::Component,
                      public engine::Injectable<TreeAbilityUI>,
                      public ILocalizedObject {
public:
    static constexpr std::string_view TypeName = "TreeAbilityUI";
    static constexpr std::string_view LevelKey = "Lv";

    // Each entry matching the current state is shown and the others hidden; a state without an
    // entry has no background.
    std::vector<AbilityUI> _states;
    // {0} is the level and {1} the maximum.
    std::string _formatLvl = "{0}/{1}";
    // When false, or without a localization manager, the formatted numbers are shown alone.
    bool _formatLocalizedLevelText = true;
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _activeIcon;
    engine::Ref<engine::Image> _inactiveIcon;

    void Inject(ILocalizationManager* localization = nullptr);
    void OnDestroy() override { _languageChanges.reset(); }
    void OnLanguageChanged(const LocalizationChanged&) override { UpdateLevelText(); }

    // An empty onTap leaves the button with its old listeners removed and none added, as the
    // upgrade panel does.
    void SetUp(engine::SpritePtr activeIcon, engine::SpritePtr inactiveIcon, bool opened, std::int32_t level,
               std::int32_t maximum, std::function<void()> onTap);
    void UpdateState(bool opened, std::int32_t level, std::int32_t maximum);

    TreeProgressionModule::AbilityState State() const { return _state; }
    const engine::Text* LevelText() const { return _levelText.Get(); }

    template <class V>
    void Visit(V& v) {
        v("_states", _states);
        v("_formatLvl", _formatLvl);
        v("_formatLocalizedLevelText", _formatLocalizedLevelText);
        v("_levelText", _levelText);
        v("_button", _button);
        v("_activeIcon", _activeIcon);
        v("_inactiveIcon", _inactiveIcon);
    }

private:
    void UpdateLevelText();

    ILocalizationManager* _localization = nullptr;
    std::optional<ILocalizationManager::Subscription> _languageChanges;
    // Empty until the first UpdateState, so a language change before it leaves the text alone.
    std::optional<std::int32_t> _level;
    std::optional<std::int32_t> _maximum;
    TreeProgressionModule::AbilityState _state = TreeProgressionModule::AbilityState::Inactive;
};

}  // namespace game
