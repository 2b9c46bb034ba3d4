/*
 * Presents one talent node and buys its levels. SetUp stores the node, reads its progress from the
 * module, builds the title and then calls UpdateState, which switches the state objects, fills the
 * stat rows and, for an Active node, the prices. Upgrade wraps the purchase in before and after
 * messages and runs SetUp again on success. A language change also repeats SetUp. The injected
 * services may be null; the steps that need them are skipped or fall back.
 */
#include "game/UI/TreeProgression/TreeAbilityUpgradePanel.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "game/Core/App/Localization/LocalizationExtensions.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Data/Booster/Abstractions/BoosterEffectInterfaces.h"
#include "game/Data/Booster/ModifyingParameters/ModifyingParametersBoosterData.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorExtensions.h"
#include "game/UI/Framework/Shop/ReplenishWindow.h"
#include "game/UI/Framework/TextStyles.h"
#include "game/Utils/Extensions/FormatExtensions.h"
#include "game/Utils/Formatting/StringFormat.h"

namespace game {

void TreeAbilityUpgradePanel::Inject(TreeProgressionModule* module, ILocalizationManager* localization,
                                     UiWindowsManager* windows, engine::IPublisher<BeforeStatChanged>* before,
                                     engine::IPublisher<AfterStatChanged>* after) {
    _module = module;
    _localization = localization;
    _windows = windows;
    _before = before;
    _after = after;
    if (_localization)
        _languageChanges.emplace(_localization->SubscribeChanges(
            MessageHandler<LocalizationChanged>::Bind<&TreeAbilityUpgradePanel::OnLanguageChanged>(*this)));
}

void TreeAbilityUpgradePanel::Awake() {
    for (const auto& close : _closeButtons)
        if (engine::Button* button = close.Get())
            button->OnClick().AddListener([this] { CloseUpgradePanel(); }).AddTo(DestroyCancellationToken());
    if (engine::Button* button = _upgradeMax.Button.Get())
        button->OnClick().AddListener([this] { Upgrade(true); }).AddTo(DestroyCancellationToken());
    if (engine::Button* button = _upgradeOnce.Button.Get())
        button->OnClick().AddListener([this] { Upgrade(false); }).AddTo(DestroyCancellationToken());
}

void TreeAbilityUpgradePanel::OnLanguageChanged(const LocalizationChanged&) {
    // Before the first SetUp there is no node to redraw.
    if (_nodeData) SetUp(_tree, *_nodeData);
}

void TreeAbilityUpgradePanel::SetUp(TreeAbilities::TreeType tree, const TreeAbilityData& node) {
    _tree = tree;
    // Kept by address, not copied: the node must outlive its use here, since language changes,
    // price refreshes and upgrades read it later.
    _nodeData = &node;
    if (_module) {
        const TreeProgressionModule::NodeInfo info = _module->GetInfo(tree, node);
        _opened = info.Opened;
        _level = info.Level;
        _maxLevel = info.MaxLevel;
    }
    if (engine::Text* title = _title.Get()) {
        std::string text;
        // Joins the parameter names with commas, then adds faction text and number: parameters A
        // and B on node 3 give "A, B #3" when the faction text is empty.
        for (const TreeEffect& effect : node.Effect) {
            const auto* parameters =
                dynamic_cast<const ModifyingParametersBoosterData*>(effect.BoosterEffectData.Get());
            if (!parameters) continue;
            if (!text.empty()) text += ", ";
            text += _localization
                        ? LocalizationExtensions::Localize(parameters->parameterType, *_localization)
                        : std::string(engine::EnumToString(parameters->parameterType));
        }
        if (_localization) text += node.GetLocalizedFactionInfo(*_localization);
        text += " " + StringFormat::Format(NumberFormat, {node.AbilityNumber});
        title->SetText(text);
    }
    // No tap action: the widget just displays the node here.
    if (TreeAbilityUI* widget = _node.Get())
        widget->SetUp(node.ActiveState, node.InactiveState, _opened, _level, _maxLevel, nullptr);
    UpdateState();
}

// Effects of other kinds give no row, so result indexes can differ from those in node.Effect.
std::vector<StatInfo> TreeAbilityUpgradePanel::StatInfos(const TreeAbilityData& node, std::int32_t level,
                                                         ILocalizationManager* localization) {
    std::vector<StatInfo> infos;
    const std::int32_t maximum = node.MaxLevel;
    for (const TreeEffect& effect : node.Effect) {
        const auto* config =
            dynamic_cast<const ModifyingParametersBoosterData*>(effect.BoosterEffectData.Get());
        if (!config) continue;
        const float v = config->GetValue();
        const float m = config->GetValueModifier();
        // AppliedCount holds one count per level, with level 1 at index 0; an index outside it
        // counts as 0.
        const auto stacksAt = [&](std::int32_t index) {
            return index >= 0 && static_cast<std::size_t>(index) < effect.AppliedCount.size()
                       ? static_cast<float>(effect.AppliedCount[static_cast<std::size_t>(index)])
                       : 0.0f;
        };
        // With v 5, m 1 and counts 1, 2, 4, level 2 of 3 gives 5 * 2 = 10 now and 5 * 4 = 20 next.
        // At level 0 the current value is 0; at the maximum the next one is.
        const float current = level >= 1 ? v * stacksAt(level - 1) * m : 0.0f;
        const float next = level < maximum ? v * stacksAt(level) * m : 0.0f;
        StatInfo info;
        const auto* equipment = dynamic_cast<const IEquipmentBoosterData*>(config);
        const bool someWeapons = equipment && equipment->ApplyToWeapons() == WeaponSelectionType::Some;
        // A value of 0 takes the same format choice as a positive one.
        const ParamModificatorFormat format = ParamModificatorExtensions::GetFormatTypeWithNoValue(
            someWeapons, !config->applyConditions.empty(), v >= 0.0f);
        if (localization) {
            const std::string name = LocalizationExtensions::Localize(config->parameterType, *localization) +
                                     node.GetLocalizedFactionInfo(*localization);
            const auto [first, second] = config->GetDescription(*localization);
            const std::string key = LocalizationExtensions::GetLocalizationKey(format);
            const std::array<FormatArg, 3> values{FormatArg(name), FormatArg(first), FormatArg(second)};
            info.Description =
                LocalizationExtensions::FormatLocalized(key, localization->Localize(key), values);
        }
        // Differences under 0.02 count as no change, so 0.50 to 0.51 gives 0. A next value of 0,
        // as at the maximum level, takes the sign of the current value instead: 20 gives 1, which
        // lets a completed row still be styled.
        if (std::abs(next - current) < 0.02f)
            info.ValueDiff = 0;
        else if (next != 0.0f)
            info.ValueDiff = next - current >= 0.0f ? 1 : -1;
        else
            info.ValueDiff = current >= 0.0f ? 1 : -1;
        info.ValueCurrent =
            FormatExtensions::AddPctSign(FormatExtensions::FixedStyleFloat(current), config->AddPctSign());
        info.ValueNext =
            FormatExtensions::AddPctSign(FormatExtensions::FixedStyleFloat(next), config->AddPctSign());
        info.Icon = effect.Icon;
        infos.push_back(std::move(info));
    }
    return infos;
}

void TreeAbilityUpgradePanel::ShowRow(TreeAbilityUpgradeStats::Stat& row, const StatInfo& info,
                                      bool completed) {
    auto styled = [&](const std::string& text) {
        if (info.ValueDiff == 1) return TextStyles::DiffStyle(text);
        if (info.ValueDiff == -1) return TextStyles::NegativeStyle(text);
        return text;
    };
    // On a completed node the next value is hidden, so the current one takes over its style.
    if (engine::Text* current = row.Current.Get())
        current->SetText(completed && info.ValueDiff != 0 ? styled(info.ValueCurrent) : info.ValueCurrent);
    if (engine::Text* next = row.Next.Get()) {
        next->SetText(styled(info.ValueNext));
        next->GetObject().SetActive(!completed);
    }
    if (engine::SceneObject* arrow = row.Arrow.Get()) arrow->SetActive(!completed);
    if (engine::Image* icon = row.Icon.Get()) icon->SetSprite(info.Icon);
    if (engine::Text* description = row.Description.Get()) description->SetText(info.Description);
}

void TreeAbilityUpgradePanel::UpdateState() {
    if (!_nodeData) return;
    const TreeProgressionModule::AbilityState state =
        _module ? _module->GetAbilityState(_tree, *_nodeData, _nodeData->MaxLevel)
                : TreeProgressionModule::AbilityState::Inactive;
    // An object listed in two entries ends up as the later one sets it, so the order of entries
    // matters.
    for (const UpgradeViewState& view : _viewStates)
        for (const auto& object : view.Objects)
            if (engine::SceneObject* shown = object.Get()) shown->SetActive(view.State == state);
    const std::vector<StatInfo> infos = StatInfos(*_nodeData, _level, _localization);
    const bool completed = state == TreeProgressionModule::AbilityState::Completed;
    if (!infos.empty()) ShowRow(_stats.First, infos[0], completed);
    if (infos.size() >= 2) ShowRow(_stats.Second, infos[1], completed);
    if (engine::SceneObject* root = _stats.First.Root.Get()) root->SetActive(!infos.empty());
    if (engine::SceneObject* root = _stats.Second.Root.Get()) root->SetActive(infos.size() == 2);
    // Other states leave the price lines as they were, without asking the module for prices.
    if (state == TreeProgressionModule::AbilityState::Active) FillButtons();
}

void TreeAbilityUpgradePanel::FillButtons() {
    FillButton(_upgradeOnce, false);
    FillButton(_upgradeMax, true);
}

// Shows as many price lines as CanUpgrade supplies and hides the rest: one price and three views
// leave two hidden. The call's result is not used, so the lines depend on the prices alone, and no
// module or node means no lines.
void TreeAbilityUpgradePanel::FillButton(UpgradeButton& button, bool max) {
    std::optional<std::vector<TreePriceEntry>> prices;
    if (_module && _nodeData) _module->CanUpgrade(_tree, *_nodeData, prices, max);
    const std::size_t count = prices ? prices->size() : 0;
    for (std::size_t i = 0; i < button.Prices.size(); ++i) {
        PriceElementView* view = button.Prices[i].Get();
        if (!view) continue;
        view->GetObject().SetActive(i < count);
        if (i < count) view->Setup((*prices)[i].first, (*prices)[i].second);
    }
}

void TreeAbilityUpgradePanel::Upgrade(bool max) {
    if (!_module || !_nodeData) return;
    // Published before the purchase, so listeners can still read the old values.
    if (_before) _before->Publish(BeforeStatChanged{});
    if (_module->UpgradeAbility(_tree, *_nodeData, max)) {
        // The closing message goes first, then the panel is redrawn, and AbilityUpgrade comes
        // last, so its handlers run with the panel already showing the new level.
        if (_after) _after->Publish(AfterStatChanged{});
        SetUp(_tree, *_nodeData);
        AbilityUpgrade.Invoke(_tree);
        return;
    }
    // A failed upgrade changed nothing: the stat displays get their closing notice all the same.
    if (_after) _after->Publish(AfterStatChanged{});
    // The callback refreshes just the price lines, as the level has not changed.
    if (_windows)
        _windows->Show<ReplenishCPUWindow>(ReplenishWindowShowData{[this] { FillButtons(); }}, true);
}

}  // namespace game
