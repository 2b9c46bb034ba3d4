/*
 * Drives one health bar from the sum of several bosses. AddBoss waits a frame, then adds the
 * boss's maximum and current health to the totals and subscribes to its changes and death. Each of
 * those events ends in UpdateBar, which moves the current sum, animates the fill and, once nothing
 * is left, starts the delayed closing. A boss added during that delay calls the closing off.
 */
#include "game/UI/Battle/BossHealth/BossHealth.h"

#include <cmath>

#include "engine/async/Delay.h"
#include "engine/async/FrameAwaiters.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/GraphicTweens.h"
#include "game/Battle/Units/Health.h"
#include "game/Battle/Units/Unit.h"
#include "game/Core/App/UI/UiWindowsManager.h"

namespace game {

void BossHealth::Start() {
    if (engine::Text* text = nameText.Get()) text->GetObject().SetActive(false);
    if (engine::Image* bar = image.Get()) bar->SetFillAmount(0);
}

void BossHealth::OnDestroy() {
    _fillTween.Kill();
    _bosses.clear();
}

void BossHealth::AddBoss(Unit& boss) {
    AddBossNextFrame(engine::Ref<Unit>(&boss), DestroyCancellationToken()).Forget();
}

engine::Task<void> BossHealth::AddBossNextFrame(engine::Ref<Unit> boss, engine::CancellationToken token) {
    const bool waited = co_await engine::NextFrame(token).SuppressCancellationThrow();
    if (!waited) co_return;
    // The reference is read again after the wait, and a boss or health component that is null by
    // then adds nothing to the bar.
    Unit* unit = boss.Get();
    Health* health = unit ? unit->Health() : nullptr;
    if (!health) co_return;
    if (engine::Text* text = nameText.Get()) {
        text->SetText(unit->GetObject().Name());
        text->GetObject().SetActive(true);
    }
    // Read once and handed to the death handler, so the total falls by the same amount it rose by,
    // even if the maximum changes in between.
    const float maxHealth = health->MaxValue();
    _totalHealth += maxHealth;
    // A boss added while the bar was closing keeps it open.
    _turningOff = false;
    const std::size_t index = _bosses.size();
    Followed& followed = _bosses.emplace_back();
    // The handlers hold an index, not a reference, because emplace_back can move the elements.
    // Entries of dead bosses stay in the vector so that later indexes remain valid.
    followed.changed = health->OnValueChanged.Subscribe([this, index](float, float, float difference) {
        _bosses[index].counted += difference;
        UpdateBar(difference, fillSpeed);
    });
    followed.died = health->OnDied.Subscribe([this, index, maxHealth] { OnBossDied(index, maxHealth); });
    followed.counted = health->Value();
    UpdateBar(health->Value(), startFillSpeed);
}

void BossHealth::OnBossDied(std::size_t index, float maxHealth) {
    // Once per boss: a pooled boss's next life is not this bar's.
    if (index >= _bosses.size()) return;
    Followed& followed = _bosses[index];
    followed.changed.Dispose();
    followed.died.Dispose();
    _totalHealth -= maxHealth;
    // A boss put to death without a last hit still had health on the bar; it goes with it.
    const float left = followed.counted;
    followed.counted = 0;
    UpdateBar(-left, onDeathFillSpeed);
}

void BossHealth::UpdateBar(float changeValue, float duration) {
    _currentHealth += changeValue;
    // Two bosses of 100 and 50 with 40 and 50 left give 90 / 150 = 0.6. If the first then dies
    // outright, its 100 and its 40 both go, and the bar refills to 50 / 50 = 1.
    const float fraction = _totalHealth <= 0 ? 0.0f : _currentHealth / _totalHealth;
    Animate(fraction, duration);
    if (fraction <= 0) TurnOff();
}

void BossHealth::Animate(float value, float duration) {
    _fillTween.Kill();
    if (engine::Image* bar = image.Get()) _fillTween = engine::TweenFillAmount(*bar, value, duration);
}

void BossHealth::TurnOff() {
    if (_turningOff) return;
    _turningOff = true;
    TurnOffAfterDelay(++_turnOffGeneration, DestroyCancellationToken()).Forget();
}

engine::Task<void> BossHealth::TurnOffAfterDelay(std::uint64_t generation, engine::CancellationToken token) {
    // Rounds the delay to whole milliseconds: 0.3336 seconds becomes 0.334.
    const double delay = std::nearbyint(static_cast<double>(afterDeathDelay) * 1000.0) / 1000.0;
    const bool waited =
        co_await engine::Delay(delay, engine::DelayType::Scaled, token).SuppressCancellationThrow();
    // A boss added during wait 1 clears the flag, and its death starts wait 2 and sets the flag
    // again. The generation stops wait 1 from closing the bar too early.
    if (!waited || !_turningOff || generation != _turnOffGeneration) co_return;
    if (_ui)
        _ui->Destroy(this);
    else
        engine::Destroy(GetObject());
}

}  // namespace game
