/*
 * Animates rows of changed stats and closes their window when the last one is gone. The window
 * finds a row by name and passes it the numbers; the row plays one sequence that ends by hiding it
 * and setting its hidden flag. The window listens to that flag on its rows and checks them all
 * whenever one changes.
 */
#include "game/Meta/StatChange/StatChangeWindow.h"

#include <algorithm>

#include "engine/math/Quaternions.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/GraphicTweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/Utils/Extensions/FormatExtensions.h"

namespace game {

std::string StatChangeView::Stat() const {
    if (_type == StatChangeViewType::String) return _statName;
    return std::string(engine::EnumName(_stat));
}

void StatChangeView::Awake() {
    if (engine::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(0);
    _hiddenRow = true;
    GetObject().SetActive(false);
}

void StatChangeView::SetValues(std::int64_t value, std::int64_t delta) {
    // Zero counts as an increase here, in the colour as in the arrow's direction.
    const engine::Color& color = delta < 0 ? _decreaseColor : _increaseColor;
    if (engine::Text* text = _valueText.Get())
        text->SetText(FormatExtensions::Prettify(value, true, false, true));
    if (engine::Text* text = _deltaText.Get())
        text->SetText(FormatExtensions::Colorize(
            FormatArg(FormatExtensions::Prettify(delta, true, true, true)), color));
    if (engine::Image* arrow = _arrow.Get()) {
        arrow->SetColor(color);
        arrow->GetTransform().SetLocalEulerAngles({0, 0, delta >= 0 ? 90.0f : -90.0f});
    }
}

// The flag is set last because its subscriber may close the window at once; by then the row is
// already inactive and marked hidden.
void StatChangeView::Hidden() {
    _hiddenRow = true;
    GetObject().SetActive(false);
    _isHidden.SetValue(true);
}

void StatChangeView::ShowChange(std::int64_t value, std::int64_t delta) {
    engine::CanvasGroup* group = _canvasGroup.Get();
    // Must be read before the row is activated and unmarked below, since both conditions would be
    // lost.
    const bool wasHidden = _hiddenRow || !GetObject().ActiveSelf();
    // The old sequence still ends in Hidden(), which would switch the row off in the middle of the
    // new change.
    if (_animation.IsActive()) _animation.Kill();
    GetObject().SetActive(true);
    _hiddenRow = false;
    _animation = engine::Sequence::Create(this);
    _animation.SetUnscaled().SetLink(GetObject(), engine::LinkBehaviour::KillOnDestroy);
    if (wasHidden) {
        SetValues(value, delta);
        // From here the row counts as visible, so another row that finishes first cannot close the
        // window.
        _isHidden.SetValue(false);
        if (group) _animation.Append(engine::TweenFade(*group, 1.0f, _fadeTime));
        _animation.AppendInterval(_waitTime);
    } else {
        const float alpha = group ? group->Alpha() : 1.0f;
        // A half-faded row covers just the missing part: at alpha 0.6 with a fade time of 0.25
        // this takes 0.4 * 0.25 = 0.1 seconds.
        if (group) _animation.Append(engine::TweenFade(*group, 1.0f, (1 - alpha) * _fadeTime));
        const float at = group ? (1 - alpha) * _fadeTime : 0.0f;
        // The numbers change after the fade-in, at the moment the texts start to grow.
        _animation.AppendCallback([this, value, delta] { SetValues(value, delta); });
        _animation.AppendInterval(_waitTime);
        for (engine::Text* text : {_valueText.Get(), _deltaText.Get()}) {
            if (!text) continue;
            // Inserted at a fixed time, so the pulse overlaps the wait: with the default times and
            // alpha 0.6 it grows from 0.1 to 0.25 and shrinks until 0.4, while the wait lasts
            // until 1.6.
            _animation.Insert(at, engine::TweenScale(text->GetTransform(), 1.2f, _scaleTime));
            _animation.Insert(at + _scaleTime, engine::TweenScale(text->GetTransform(), 1.0f, _scaleTime));
        }
    }
    if (group) _animation.Append(engine::TweenFade(*group, 0.0f, _fadeTime));
    _animation.AppendCallback([this] { Hidden(); });
}

void StatChangeWindow::Start() {
    _rowSubscriptions.clear();
    for (const engine::Ref<StatChangeView>& row : _stats) {
        if (StatChangeView* view = row.Get())
            _rowSubscriptions.push_back(view->IsHidden().Subscribe([this](const bool&) { OnRowHidden(); }));
    }
}

// Also runs when a row becomes visible; that row then fails the test, so the window stays open. An
// unset row counts as hidden.
void StatChangeWindow::OnRowHidden() {
    const bool allHidden =
        std::all_of(_stats.begin(), _stats.end(),
                    [](const engine::Ref<StatChangeView>& row) { return !row || row->IsHidden().Value(); });
    if (allHidden) Close();
}

void StatChangeWindow::DisplayStatChange(const std::string& stat, std::int64_t value, std::int64_t delta) {
    for (const engine::Ref<StatChangeView>& row : _stats) {
        if (row && row->Stat() == stat) {
            row->ShowChange(value, delta);
            return;
        }
    }
}

}  // namespace game
