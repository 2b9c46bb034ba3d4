/*
 * Shows one part kind's mastery as a pooled ladder of level rows and dividers, and sells the buff
 * choices on it. ShowKind and Move set the kind and group index, then Rebuild fetches the groups
 * again from the module, redraws the header and rows and sets the scroll target. A tap on a row
 * comes back through TrySelect, which pays first, then tells the module, then rebuilds. Inject has
 * to run before Awake and ShowKind, because both read the pointers it stores.
 */
#include "game/UI/CombatMastership/CombatMasteryPartWindow.h"

#include <algorithm>
#include <string>
#include <variant>

#include "engine/core/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Data/Idle/Parts/BodyPartTiersGroup.h"
#include "game/Data/Idle/Parts/GadgetPartTiersGroup.h"
#include "game/Data/Idle/Parts/PartDataConfig.h"
#include "game/Data/Idle/Parts/WeaponPartTiersGroup.h"
#include "game/Data/LevelMode.h"
#include "game/Progress/CombatMastership/Core/CombatMasteryModule.h"
#include "game/Progress/Equipment/Parts/PartsModule.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/Levels/Statistic/ILevelPassStatistic.h"
#include "game/UI/CombatMastership/CombatMasteryWindow.h"
#include "game/Utils/Formatting/StringFormat.h"
#include "game/Utils/TransformUtils.h"

namespace game {

// Keeps plain pointers that this window does not own. A null module leaves the group list empty,
// and a null wave statistic counts as zero waves reached.
void CombatMasteryPartWindow::Inject(CombatMasteryModule* module, GameResourcesModule* resources,
                                     UiWindowsManager* windows, ILocalizationManager* localization,
                                     ILevelPassStatistic* levelPass, PartsModule* parts,
                                     engine::Container* container) {
    _module = module;
    _resources = resources;
    _windows = windows;
    _localization = localization;
    _levelPass = levelPass;
    _parts = parts;
    _container = container;
}

// Each listener is tied to the destroy token, so no button can call into a destroyed window.
void CombatMasteryPartWindow::Awake() {
    if (engine::Button* close = _closeButton.Get())
        close->OnClick().AddListener([this] { Close(); }).AddTo(DestroyCancellationToken());
    if (engine::Button* previous = _previous.Get())
        previous->OnClick().AddListener([this] { Move(-1); }).AddTo(DestroyCancellationToken());
    if (engine::Button* next = _next.Get())
        next->OnClick().AddListener([this] { Move(1); }).AddTo(DestroyCancellationToken());
    // The templates are only sources for the row views, so they are hidden to keep them from
    // appearing as extra rows.
    if (CombatMasteryPartMasteryStep* level = _levelTemplate.Get()) level->GetObject().SetActive(false);
    if (CombatMasteryPartMasteryStepDivider* divider = _dividerTemplate.Get())
        divider->GetObject().SetActive(false);
    // The manager is checked once, here. If it is injected later, the window never hears of a
    // language change.
    if (_localization)
        _languageChanges.emplace(_localization->SubscribeChanges(
            MessageHandler<LocalizationChanged>::Bind<&CombatMasteryPartWindow::OnLanguageChanged>(*this)));
}

// Setting the flag here as well covers a window destroyed without Close, so whoever watches
// IsShown still learns that it is gone.
void CombatMasteryPartWindow::OnDestroy() {
    _languageChanges.reset();
    _isShown.SetValue(false);
}

// The flag drops before the object is destroyed, so watchers react while the window still exists.
void CombatMasteryPartWindow::Close() {
    _isShown.SetValue(false);
    engine::Destroy(GetObject());
}

void CombatMasteryPartWindow::ShowKind(PartType kind) {
    // Checked before any field changes, so a refused kind leaves the shown one intact. LoadGroups
    // relies on this: its last branch takes whatever is neither body nor weapon as gadget.
    if (kind != PartType::Body && kind != PartType::Weapon && kind != PartType::Gadget)
        throw engine::ArgumentOutOfRangeException("kind: combat mastery has bodies, weapons and gadgets");
    _kind = kind;
    _groupIndex = 0;
    if (engine::Text* title = _title.Get(); title && _localization) {
        const char* key = kind == PartType::Body     ? "CombatMastery_Chairs"
                          : kind == PartType::Weapon ? "CombatMastery_Weapons"
                                                     : "CombatMastery_Gadgets";
        title->SetText(_localization->Localize(key));
    }
    Rebuild();
}

void CombatMasteryPartWindow::Move(std::int32_t delta) {
    const auto count = static_cast<std::int32_t>(_groups.size());
    // Without groups the wrap below would give index -1.
    if (count == 0) return;
    std::int32_t target = _groupIndex + delta;
    // A step past either end lands on the opposite end, whatever its size. With 3 groups, index 2
    // and delta 1 give 3, which becomes 0; index 0 and delta -1 give -1, which becomes 2.
    if (target >= count) target = 0;
    if (target < 0) target = count - 1;
    // With a single group both arrows wrap back to it, and the rebuild is skipped.
    if (target == _groupIndex) return;
    _groupIndex = target;
    Rebuild();
}

// The pointer leads into _groups and is valid only until the next LoadGroups, so it must not be
// kept across a Rebuild. It is null when there are no groups.
const CombatMasteryPartMasteryProgressData* CombatMasteryPartWindow::ShownGroup() const {
    const auto index = static_cast<std::size_t>(_groupIndex);
    return index < _groups.size() ? &_groups[index] : nullptr;
}

// Fetches the groups anew instead of patching the old ones, so that progress and choices changed
// in the module show up.
void CombatMasteryPartWindow::LoadGroups() {
    _groups.clear();
    if (!_module) return;
    if (_kind == PartType::Body)
        _groups = _module->GetPartTypeMasteryProgress<BodyPartTiersGroup>();
    else if (_kind == PartType::Weapon)
        _groups = _module->GetPartTypeMasteryProgress<WeaponPartTiersGroup>();
    else
        _groups = _module->GetPartTypeMasteryProgress<GadgetPartTiersGroup>();
    // The new list may be shorter than the one the index was set for; the first group is shown
    // then.
    if (_groupIndex >= static_cast<std::int32_t>(_groups.size())) _groupIndex = 0;
}

void CombatMasteryPartWindow::ShowGroupHeader(const CombatMasteryPartMasteryProgressData& group) {
    if (engine::Text* level = _groupLevel.Get()) {
        // Without localization the bare pattern prints just the number.
        const std::string format = _localization ? _localization->Localize("Lv") : std::string("{0}");
        level->SetText(StringFormat::Format(format, {group.MasteryLevel}));
    }
    if (!group.PartGroup) return;
    if (engine::Text* title = _groupTitle.Get(); title && _localization)
        title->SetText(_localization->Localize(*group.PartGroup).first);
    if (engine::Image* icon = _groupIcon.Get(); icon && _parts) {
        const PartDataConfig* config = nullptr;
        // The icon comes from the Tier2 config if there is one, otherwise from Tier1. A failed
        // lookup throws, and the empty catch turns that into a try at the next tier. If both fail,
        // the icon keeps its sprite.
        for (PartTier tier : {PartTier::Tier2, PartTier::Tier1}) {
            try {
                config = &_parts->GetPartDataConfig(*group.PartGroup, tier);
                break;
            } catch (const engine::Exception&) {
            }
        }
        if (config && config->ContainerIcon()) icon->SetSprite(config->ContainerIcon());
    }
}

// Reuses the row views made earlier and makes new ones only when the ladder is longer than before.
// When the group, a template or the scroll content is absent, both view counters stay at 0 and the
// loops below hide every row.
void CombatMasteryPartWindow::Rebuild() {
    LoadGroups();
    const CombatMasteryPartMasteryProgressData* group = ShownGroup();
    CombatMasteryPartMasteryStep* levelTemplate = _levelTemplate.Get();
    CombatMasteryPartMasteryStepDivider* dividerTemplate = _dividerTemplate.Get();
    engine::ScrollRect* scroll = _scroll.Get();
    engine::Transform* holder = scroll && scroll->Content() ? scroll->Content() : nullptr;
    std::int32_t levelIndex = 0;
    std::int32_t dividerIndex = 0;
    std::int32_t currentRow = -1;
    std::int32_t row = 0;
    if (group && levelTemplate && dividerTemplate && holder) {
        ShowGroupHeader(*group);
        const std::int32_t wavesCount = _levelPass ? _levelPass->WavesCount(LevelMode::Main) : 0;
        auto tap = [this](const CombatMasteryPartStepData& step, MasteryPartBuffSelection side) {
            TrySelect(step, side);
        };
        // The highest level at the top: the ladder is walked from its end.
        for (auto entry = group->Steps.rbegin(); entry != group->Steps.rend(); ++entry, ++row) {
            // If several entries count as current, the last one walked, which is the lowest on
            // screen, wins.
            if (IsCurrentStep(*entry)) currentRow = row;
            if (const auto* level = std::get_if<CombatMasteryPartStepData>(&*entry)) {
                CombatMasteryPartMasteryStep& view = TransformUtils::GetOrCreateViewInChildren(
                    *holder, *levelTemplate, _levels, levelIndex, _container);
                // Levels and dividers live in two separate pools under one parent, so the sibling
                // index is what interleaves them. Steps of level, divider, level get rows 2, 1 and
                // 0.
                view.GetTransform().SetSiblingIndex(row);
                view.SetUp(*level, _localization, tap);
            } else {
                CombatMasteryPartMasteryStepDivider& view = TransformUtils::GetOrCreateViewInChildren(
                    *holder, *dividerTemplate, _dividers, dividerIndex, _container);
                view.GetTransform().SetSiblingIndex(row);
                view.SetUp(std::get<CombatMasteryPartDividerStepData>(*entry), wavesCount, _localization);
            }
        }
    }
    // Views left over from a longer ladder are hidden, not destroyed, so a later rebuild can use
    // them again.
    for (std::size_t i = static_cast<std::size_t>(levelIndex); i < _levels.size(); ++i)
        if (CombatMasteryPartMasteryStep* view = _levels[i].Get()) view->GetObject().SetActive(false);
    for (std::size_t i = static_cast<std::size_t>(dividerIndex); i < _dividers.size(); ++i)
        if (CombatMasteryPartMasteryStepDivider* view = _dividers[i].Get())
            view->GetObject().SetActive(false);
    // The current place in view; without one the ladder is shown from its top.
    _scrollTarget = currentRow < 0 || row < 2
                        ? 1.0f
                        : 1.0f - static_cast<float>(currentRow) / static_cast<float>(row - 1);
    // The position is applied twice: at once by the call below, and again in the next LateUpdate.
    // With 5 rows and the current one at row 1, the target is 1 - 1/4 = 0.75, where 1 is the top
    // and 0 the bottom. Fewer than 2 rows would make the divisor zero, so they get 1.
    _scrollFrames = 2;
    LateUpdate();
}

// The layout is rebuilt before the position is set, because a normalized position depends on the
// content's height. Once the count reaches zero the player scrolls freely.
void CombatMasteryPartWindow::LateUpdate() {
    if (_scrollFrames <= 0) return;
    --_scrollFrames;
    engine::ScrollRect* scroll = _scroll.Get();
    if (!scroll) return;
    if (engine::RectTransform* content = scroll->Content())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    scroll->SetVerticalNormalizedPosition(_scrollTarget);
}

bool CombatMasteryPartWindow::TrySelect(const CombatMasteryPartStepData& step, MasteryPartBuffSelection tap) {
    const CombatMasteryPartMasteryProgressData* group = ShownGroup();
    if (!_module || !_resources || !group || !group->PartGroup || !step.Config) return false;
    // A level not reached yet offers its buffs to look at only.
    if (step.Progress < 1.0f) return false;
    // A step without a selection callback counts as not chosen yet.
    const MasteryPartBuffSelection current =
        step.BuffSelection ? step.BuffSelection() : MasteryPartBuffSelection::NotSelected;
    const bool chosen = current != MasteryPartBuffSelection::NotSelected;
    const PriceData::PriceElement& price =
        chosen ? _module->Config().SwitchBuffPrice : step.Config->BuffActivationPrice;
    // Payment comes before the change, so a failed one leaves the selection untouched. The shop
    // opens only if the mastery window exists and is shown; otherwise this window stays open and
    // the call just returns false.
    if (!_resources->TrySpend(price, SpendSource)) {
        if (_windows) {
            if (CombatMasteryWindow* mastery = _windows->Get<CombatMasteryWindow>();
                mastery && mastery->IsShown().Value()) {
                mastery->OpenShop();
                Close();
            }
        }
        return false;
    }
    // The tapped side matters only for a first choice. With Left chosen, a tap on Left or on Right
    // pays the switch price and gives Right.
    const MasteryPartBuffSelection selection =
        !chosen ? tap
                : (current == MasteryPartBuffSelection::Left ? MasteryPartBuffSelection::Right
                                                             : MasteryPartBuffSelection::Left);
    _module->ChangeBuffSelection(group->PartGroup->Id(), step, selection);
    // This replaces _groups, so the group pointer above is dead from here on.
    Rebuild();
    return true;
}

std::vector<CombatMasteryPartMasteryStep*> CombatMasteryPartWindow::ShownLevels() const {
    std::vector<CombatMasteryPartMasteryStep*> shown;
    for (const auto& ref : _levels) {
        if (CombatMasteryPartMasteryStep* view = ref.Get(); view && view->GetObject().ActiveSelf())
            shown.push_back(view);
    }
    // Pool order need not be screen order, so the rows are sorted by the sibling index Rebuild
    // gave them. Dividers take indexes too, which leaves harmless gaps.
    std::sort(shown.begin(), shown.end(),
              [](CombatMasteryPartMasteryStep* a, CombatMasteryPartMasteryStep* b) {
                  return a->GetTransform().GetSiblingIndex() < b->GetTransform().GetSiblingIndex();
              });
    return shown;
}

}  // namespace game
