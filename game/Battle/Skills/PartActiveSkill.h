#pragma once

#include <optional>

#include "engine/di/Injectable.h"
#include "engine/messaging/IPublisher.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/Battle/Units/IPartActiveSkill.h"
#include "game/Battle/Units/SkillEvents.h"
#include "game/Data/Idle/Parts/PartTier.h"

namespace game {

class IResourceProvider;
class ObjectPool;
class Unit;

// What every active skill shares: the cooldown through the player's modifiers, cached until the next
// use; the tier's effects on the gadget and on the player; the use's time and announcement. The kinds
// override Activate and call the base step from it. Main thread only.
class PartActiveSkillBase : public IPartActiveSkill<PartActiveSkillData>,
                            public engine::Injectable<PartActiveSkillBase> {
public:
    // `data` must outlive the skill (definitions live as long as the game).
    PartActiveSkillBase(const PartActiveSkillData& data, float cooldown, Unit& player, PartTier tier,
                        EquipType source);

    // Filled by the container right after creation; without a pool the player's is used, without a
    // resource provider no effect is spawned.
    void Inject(engine::IPublisher<SkillUsedEvent>& skillPub, ObjectPool* pool, IResourceProvider* resources);

    float Cooldown() const override;
    // On the game clock (scaled time since the start): a skill never used is ready once the clock
    // passes its cooldown.
    engine::TimeSpan RemainingCooldown() const override;
    EquipType Source() const override { return _source; }
    void Initialize() override;
    // The base step: forgets the cached cooldown, spawns the effects, records the time and announces
    // the use.
    void Activate() override;
    const PartActiveSkillData& Data() const override { return _data; }
    // The last entry whose tier is at or below the skill's, or null.
    const TierVisualEffect* GetVisualEffects() const override;
    void Dispose() override {}

    PartTier Tier() const { return _tier; }
    Unit& Player() const { return _player; }
    engine::Transform* GadgetEffectSpawnPoint() const { return _gadgetEffectSpawnPoint.Get(); }
    void SetGadgetEffectSpawnPoint(engine::Transform* point) { _gadgetEffectSpawnPoint = point; }
    engine::SceneObject* EffectOnPlayer() const { return _effectOnPlayer.Get(); }
    void SetEffectOnPlayer(engine::SceneObject* effect) { _effectOnPlayer = effect; }
    engine::SceneObject* EffectOnGadget() const { return _effectOnGadget.Get(); }

protected:
    virtual bool ReuseEffectIfPossible() const { return false; }
    virtual void SpawnEffectOnGadget(const TierVisualEffect* visualEffect);
    virtual void SpawnEffectOnPlayer(const TierVisualEffect* visualEffect);
    // Both spawns of the chosen effects, nothing else (no clock, no announcement).
    void SpawnEffectsVFX();
    // Returns both kept effects to the pool.
    void ReleaseEffectsVFX();
    // The last entry of `visualEffects` at or below `tier`, or null.
    static const TierVisualEffect* LastAtOrBelow(const PartActiveSkillData& data, PartTier tier);
    const TierVisualEffect* VisualEffect() const { return _visualEffect; }
    ObjectPool* Pool() const;

private:
    void SetEffectSpawnPoint(const TierVisualEffect* visualEffect);
    engine::SceneObject* SpawnEffect(const AssetReference<engine::SceneObject>& effect,
                                     engine::Transform& parent);

    engine::IPublisher<SkillUsedEvent>* _skillPub = nullptr;
    ObjectPool* _objectPool = nullptr;
    IResourceProvider* _resources = nullptr;
    float _defaultCooldown;
    PartTier _tier;
    float _lastUsageTime = 0;
    mutable std::optional<float> _cooldown;
    const TierVisualEffect* _visualEffect = nullptr;
    engine::Ref<engine::SceneObject> _effectOnGadget;
    engine::Ref<engine::Transform> _gadgetEffectSpawnPoint;
    engine::Ref<engine::SceneObject> _effectOnPlayer;
    const PartActiveSkillData& _data;
    Unit& _player;
    EquipType _source;
};

// An active skill whose definition is of kind T.
template <class T>
class PartActiveSkill : public PartActiveSkillBase {
public:
    PartActiveSkill(const T& data, float cooldown, Unit& player, PartTier tier, EquipType source)
        : PartActiveSkillBase(data, cooldown, player, tier, source), _typed(data) {}

    const T& SkillData() const { return _typed; }

private:
    const T& _typed;
};

}  // namespace game
