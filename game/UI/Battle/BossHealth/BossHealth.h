#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/Utils/Event.h"

namespace game {

class UiWindowsManager;
class Unit;

// A named bar over the summed health of the bosses added to it; it closes itself afterDeathDelay
// seconds of game time after they are all dead.
class BossHealth : public engine::Component,
                   public IUiWindow<BossHealth>,
                   public engine::Injectable<BossHealth> {
public:
    static constexpr std::string_view TypeName = "BossHealth";

    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Image> image;
    float startFillSpeed = 0.5f;
    float onDeathFillSpeed = 1.0f;
    float fillSpeed = 0.1f;
    float afterDeathDelay = 3.0f;

    void Inject(UiWindowsManager& ui) { _ui = &ui; }

    engine::Component& WindowComponent() override { return *this; }
    void Start() override;
    void OnDestroy() override;

    // Follows `boss` from the next frame on: its health adds to the bar, its death takes its share away.
    void AddBoss(Unit& boss);
    void UpdateBar(float changeValue, float duration);
    void Animate(float value, float duration);
    void TurnOff();

    float TotalHealth() const { return _totalHealth; }
    float CurrentHealth() const { return _currentHealth; }

    template <class V>
    void Visit(V& v) {
        v("nameText", nameText);
        v("image", image);
        v("startFillSpeed", startFillSpeed);
        v("onDeathFillSpeed", onDeathFillSpeed);
        v("fillSpeed", fillSpeed);
        v("afterDeathDelay", afterDeathDelay);
    }

private:
    struct Followed {
        Event<float, float, float>::Subscription changed;
        Event<>::Subscription died;
        // The boss's health the bar holds now.
        float counted = 0;
    };
    engine::Task<void> AddBossNextFrame(engine::Ref<Unit> boss, engine::CancellationToken token);
    engine::Task<void> TurnOffAfterDelay(std::uint64_t generation, engine::CancellationToken token);
    void OnBossDied(std::size_t index, float maxHealth);

    UiWindowsManager* _ui = nullptr;
    float _totalHealth = 0;
    float _currentHealth = 0;
    engine::Tween _fillTween;
    bool _turningOff = false;
    std::uint64_t _turnOffGeneration = 0;
    std::vector<Followed> _bosses;
};

}  // namespace game
