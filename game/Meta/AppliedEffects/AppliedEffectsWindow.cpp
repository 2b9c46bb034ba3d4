/*
 * Fills the window with one row per effect left after the break-down, and supplies the rows' icon
 * and tint steps. Start hides the template and wires the close buttons. SetParameters rebuilds
 * _effects, hides the old rows, then fills them again and clones the template when they run out.
 * _views only grows, so surplus rows wait hidden for a longer list.
 */
#include "game/Meta/AppliedEffects/AppliedEffectsWindow.h"

#include <span>

#include "engine/di_scene/SceneInjection.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "game/Data/Idle/IdleParamsConfig.h"
#include "game/Meta/AppliedEffects/AppliedEffectsExtension.h"

namespace game {

void AppliedEffectsWindow::Start() {
    if (AppliedEffectView* row = _template.Get()) row->GetObject().SetActive(false);
    // The listener captures this, so it is tied to the component's destruction token and does not
    // outlive the window.
    for (const engine::Ref<engine::Button>& button : _closeButtons)
        if (engine::Button* b = button.Get())
            b->OnClick().AddListener([this] { Close(); }).AddTo(DestroyCancellationToken());
}

void AppliedEffectsWindow::SetParameters(ShowData data) {
    // With no locks resolver injected the list stays empty and no row is shown.
    _effects.clear();
    if (_locksResolver)
        _effects = AppliedEffectsExtension::BreakDownToSeparateEffects(
            std::span<const IAppliedEffectInfo* const>(data.Effects), *_locksResolver);
    // Hiding every row first takes care of a shorter list: with 5 rows made and 3 effects, the
    // last 2 stay hidden.
    for (const engine::Ref<AppliedEffectView>& view : _views)
        if (view) view->GetObject().SetActive(false);
    AppliedEffectView* prototype = _template.Get();
    std::size_t index = 0;
    for (const auto& effect : _effects) {
        // Reached once every existing row is used. Without a template no more can be made, so the
        // loop ends there.
        if (index == _views.size()) {
            if (!prototype) break;
            engine::Transform* parent = _holder ? &_holder->GetTransform() : nullptr;
            AppliedEffectView& made = _objectResolver
                                          ? engine::Instantiate(*_objectResolver, *prototype, parent)
                                          : engine::Instantiate(*prototype, parent);
            _views.emplace_back(&made);
        }
        AppliedEffectView* view = _views[index].Get();
        // Advanced before the null check, so skipping a dead reference still moves on to the next
        // row.
        ++index;
        if (!view) continue;
        view->SetUp(*effect);
        view->GetObject().SetActive(true);
    }
    // Clears any offset the holder was left with, so it does not carry over to the new list.
    if (engine::RectTransform* holder = _holder.Get()) holder->SetAnchoredPosition({0, 0});
}

// The record's own icon wins; otherwise the first stat of the same parameter type supplies its
// small or colourful one. On false, icon is left untouched.
bool ParamEffectView::GetIcon(const ParamModificatorEffectInfo& info, engine::SpritePtr& icon) const {
    if (info.Icon) {
        icon = info.Icon;
        return true;
    }
    if (!_paramConfig) return false;
    for (const StatParamConfig& stat : _paramConfig->Stats) {
        if (stat.Type != info.ParamType) continue;
        icon = info.UseSmallIcon ? stat.SmallIcon : stat.ColorfulIcon;
        return true;
    }
    return false;
}

// Both outcomes set a colour because rows are re-used: one tinted for synergy has to turn back for
// a record without it.
void TreeEffectView::SetAppliedEffectInfo(const TreeParamModificatorEffectInfo& info) {
    TypedAppliedEffectView::SetAppliedEffectInfo(info);
    if (engine::Image* background = _background.Get())
        background->SetColor(info.Synergy ? _synergyColor : _regularColor);
}

// Unlike the parameter row, this has no stat icon to fall back on.
bool TreeEffectView::GetIcon(const TreeParamModificatorEffectInfo& info, engine::SpritePtr& icon) const {
    if (!info.Icon) return false;
    icon = info.Icon;
    return true;
}

}  // namespace game
