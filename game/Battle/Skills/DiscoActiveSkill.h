#pragma once

#include <optional>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/scene/Ref.h"
#include "game/Battle/Skills/PartActiveSkill.h"
#include "game/Data/Skills/ActiveSkillsData.h"

namespace game {

class EnemiesContainer;

// For Duration seconds, every enemy near the player that is not under a state booster takes the disco
// booster; one that leaves the radius loses it. A use while it runs starts the run again.
class DiscoActiveSkill final : public PartActiveSkill<DiscoActiveSkillData> {
public:
    // The resolver gives the window manager (none: no screen effect) and the enemies (none: no one).
    DiscoActiveSkill(const DiscoActiveSkillData& data, float cooldown, Unit& player, float duration,
                     engine::Container& resolver, PartTier tier, EquipType source);
    ~DiscoActiveSkill() override;

    // The row's duration through the player's skill-duration modifiers, in seconds.
    float Duration() const;
    bool IsRunning() const { return _cts && !_cts->IsCancellationRequested(); }
    // The reach: DefaultRadius times the main weapon's attack distance, or times 2.5 without one.
    float Radius() const;

    void Activate() override;
    void Dispose() override;
    // Ends the run: the booster leaves every enemy and the screen effect goes back to the pool.
    void Deactivate();

private:
    engine::Task<void> Run(engine::CancellationToken token);
    void ApplySkillToEnemies(float deltaTime);

    float _duration;
    engine::Container& _resolver;
    float _passedTime = 0;
    std::optional<engine::CancellationTokenSource> _cts;
    engine::Ref<engine::SceneObject> _uiVFX;
    EnemiesContainer* _enemies = nullptr;
};

}  // namespace game
