#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/messaging/IPublisher.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Localization/Abstractions/ILocalizedObject.h"
#include "game/Progress/StatChange/StatChangeEvents.h"
#include "game/Progress/TreeProgression/Core/TreeProgressionModule.h"
#include "game/UI/Framework/Inventory/PriceElementView.h"
#include "game/UI/TreeProgression/TreeAbilityUI.h"
#include "game/Utils/Event.h"

namespace game {

class UiWindowsManager;

// The objects the upgrade panel shows in one state of its node.
struct UpgradeViewState {
    TreeProgressionModule::AbilityState State = TreeProgressionModule::AbilityState::Inactive;
    std::vector<engine::Ref<engine::SceneObject>> Objects;

    template <class V>
    void Visit(V& v) {
        v("State", State);
        v("Objects", Objects);
    }
};

// A buy button with the price lines it shows.
struct UpgradeButton {
    engine::Ref<engine::Button> Button;
    std::vector<engine::Ref<PriceElementView>> Prices;

    template <class V>
    void Visit(V& v) {
        v("Button", Button);
        v("Prices", Prices);
    }
};

// One stat row's content: the value now and at the next level, its text and icon, and whether the next
// level raises it (1), lowers it (-1) or leaves it (0).
struct StatInfo {
    std::string ValueCurrent;
    std::string ValueNext;
    std::string Description;
    std::int32_t ValueDiff = 0;
    engine::SpritePtr Icon;
};

// The two stat rows of the upgrade panel.
struct TreeAbilityUpgradeStats {
    struct Stat {
        engine::Ref<engine::SceneObject> Root;
        engine::Ref<engine::SceneObject> Arrow;
        engine::Ref<engine::Text> Current;
        engine::Ref<engine::Text> Next;
        engine::Ref<engine::Text> Description;
        engine::Ref<engine::Image> Icon;

        template <class V>
        void Visit(V& v) {
            v("Root", Root);
            v("Arrow", Arrow);
            v("Current", Current);
            v("Next", Next);
            v("Description", Description);
            v("Icon", Icon);
        }
    };
    Stat First;
    Stat Second;

    template <class V>
    void Visit(V& v) {
        v("First", First);
        v("Second", Second);
    }
};

// One talent node up close: its title, its widget, a row per parameter effect with its value now and at
// the next level, and buttons that buy one level or every level left, each with its price.
class TreeAbilityUpgradePanel : public engine::Component,
                                public engine::Injectable<TreeAbilityUpgradePanel>,
                                public ILocalizedObject {
public:
    static constexpr std::string_view TypeName = "TreeAbilityUpgradePanel";
    static constexpr std::string_view NumberFormat = "#{0}";

    engine::Ref<engine::Text> _title;
    engine::Ref<TreeAbilityUI> _node;
    std::vector<UpgradeViewState> _viewStates;
    std::vector<engine::Ref<engine::Button>> _closeButtons;
    UpgradeButton _upgradeOnce;
    UpgradeButton _upgradeMax;
    TreeAbilityUpgradeStats _stats;

    void Inject(TreeProgressionModule* module = nullptr, ILocalizationManager* localization = nullptr,
                UiWindowsManager* windows = nullptr, engine::IPublisher<BeforeStatChanged>* before = nullptr,
                engine::IPublisher<AfterStatChanged>* after = nullptr);
    void Awake() override;
    void OnDestroy() override { _languageChanges.reset(); }
    void OnLanguageChanged(const LocalizationChanged&) override;

    void SetUp(TreeAbilities::TreeType tree, const TreeAbilityData& node);
    void Show() { GetObject().SetActive(true); }
    void CloseUpgradePanel() { GetObject().SetActive(false); }
    // Buys one level, or every level left; offers the tree coins' shop when the wallet lacks them.
    void Upgrade(bool max);

    // The rows for a node at a level, as the panel shows them.
    static std::vector<StatInfo> StatInfos(const TreeAbilityData& node, std::int32_t level,
                                           ILocalizationManager* localization);

    // Raised after every upgrade with the node's tree.
    Event<TreeAbilities::TreeType> AbilityUpgrade;

    const TreeAbilityData* Node() const { return _nodeData; }

    template <class V>
    void Visit(V& v) {
        v("_title", _title);
        v("_node", _node);
        v("_viewStates", _viewStates);
        v("_closeButtons", _closeButtons);
        v("_upgradeOnce", _upgradeOnce);
        v("_upgradeMax", _upgradeMax);
        v("_stats", _stats);
    }

private:
    void UpdateState();
    void FillButtons();
    void FillButton(UpgradeButton& button, bool max);
    static void ShowRow(TreeAbilityUpgradeStats::Stat& row, const StatInfo& info, bool completed);

    TreeProgressionModule* _module = nullptr;
    ILocalizationManager* _localization = nullptr;
    UiWindowsManager* _windows = nullptr;
    engine::IPublisher<BeforeStatChanged>* _before = nullptr;
    engine::IPublisher<AfterStatChanged>* _after = nullptr;
    std::optional<ILocalizationManager::Subscription> _languageChanges;
    const TreeAbilityData* _nodeData = nullptr;
    TreeAbilities::TreeType _tree = TreeAbilities::TreeType::All;
    bool _opened = false;
    std::int32_t _level = 0;
    std::int32_t _maxLevel = 0;
};

}  // namespace game
