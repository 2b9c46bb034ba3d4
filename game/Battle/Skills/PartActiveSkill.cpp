/*
 * Carries the steps shared by the active skills: cooldown, choice of effects, spawning and the
 * announcement of a use. Initialize picks the effect entry and the spawn point once, and each
 * Activate reads them, so it has to run first for any effect to show. Activate also stamps the
 * time from which the remaining cooldown is counted. Spawned effects come from a pool when there
 * is one and are instantiated otherwise.
 */
#include "game/Battle/Skills/PartActiveSkill.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Instantiate.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Battle/Units/Unit.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/IResourceProvider.h"
#include "game/Utils/Pool/ObjectPool.h"

namespace game {

PartActiveSkillBase::PartActiveSkillBase(const PartActiveSkillData& data, float cooldown, Unit& player,
                                         PartTier tier, EquipType source)
    : _defaultCooldown(cooldown), _tier(tier), _data(data), _player(player), _source(source) {}

void PartActiveSkillBase::Inject(engine::IPublisher<SkillUsedEvent>& skillPub, ObjectPool* pool,
                                 IResourceProvider* resources) {
    _skillPub = &skillPub;
    _objectPool = pool;
    _resources = resources;
}

float PartActiveSkillBase::Cooldown() const {
    // Modifiers that change after this first read don't show until Activate clears the cache.
    if (!_cooldown) _cooldown = _player.Parameters().GetSkillCooldown(&_data, _defaultCooldown, _source);
    return *_cooldown;
}

engine::TimeSpan PartActiveSkillBase::RemainingCooldown() const {
    // The usage time starts at 0, so an unused skill with a cooldown of 10 still has 6 seconds
    // left when the clock reads 4. The result never drops below zero.
    const double passed = engine::Time::TimeSinceStart() - static_cast<double>(_lastUsageTime);
    return engine::TimeSpan::FromSeconds(std::max(0.0, static_cast<double>(Cooldown()) - passed));
}

void PartActiveSkillBase::Initialize() {
    _visualEffect = GetVisualEffects();
    SetEffectSpawnPoint(_visualEffect);
}

void PartActiveSkillBase::Activate() {
    // The cache is cleared and the time stamped before the event goes out, so a listener that asks
    // for the cooldown gets a fresh value counted from this use.
    _cooldown.reset();
    SpawnEffectOnGadget(_visualEffect);
    SpawnEffectOnPlayer(_visualEffect);
    _lastUsageTime = static_cast<float>(engine::Time::TimeSinceStart());
    if (_skillPub) _skillPub->Publish(SkillUsedEvent{this});
}

const TierVisualEffect* PartActiveSkillBase::LastAtOrBelow(const PartActiveSkillData& data, PartTier tier) {
    const TierVisualEffect* found = nullptr;
    for (const TierVisualEffect& effect : data.VisualEffects) {
        // The walk doesn't stop at a match or compare the matches, so list order decides: for tier
        // value 2, entries 0, 2, 3 give the second, but 2, 0, 3 would give the entry for 0. The
        // list should therefore ascend by tier.
        if (static_cast<int>(effect.Tier) <= static_cast<int>(tier)) found = &effect;
    }
    return found;
}

const TierVisualEffect* PartActiveSkillBase::GetVisualEffects() const {
    return LastAtOrBelow(_data, _tier);
}

void PartActiveSkillBase::SetEffectSpawnPoint(const TierVisualEffect* visualEffect) {
    // A point that is already set, for instance through SetGadgetEffectSpawnPoint, wins over the
    // definition's transform name.
    if (_gadgetEffectSpawnPoint.Get()) return;
    const std::string name = visualEffect ? visualEffect->EffectTransformName : std::string();
    engine::Transform* point = name.empty() ? nullptr : _player.GetTransform().FindDeep(name);
    // An empty name, or no effect entry at all, ends here too, with the warning and the player's
    // booster transform as the point.
    if (!point) {
        engine::Log::Warning("Couldn't find transform with name " + name);
        point = &_player.BoosterEffectsTransform();
    }
    _gadgetEffectSpawnPoint = point;
}

void PartActiveSkillBase::SpawnEffectOnGadget(const TierVisualEffect* visualEffect) {
    if (!visualEffect || visualEffect->GadgetEffect.ObjectName().empty()) return;
    // An override that answers true keeps the effect already held. With the default false each use
    // spawns another one, and the field refers only to the latest.
    if (ReuseEffectIfPossible() && _effectOnGadget.Get()) return;
    engine::Transform* parent = _gadgetEffectSpawnPoint.Get();
    if (!parent) parent = &_player.BoosterEffectsTransform();
    _effectOnGadget = SpawnEffect(visualEffect->GadgetEffect, *parent);
}

void PartActiveSkillBase::SpawnEffectOnPlayer(const TierVisualEffect* visualEffect) {
    if (!visualEffect || visualEffect->PlayerEffect.ObjectName().empty()) return;
    if (ReuseEffectIfPossible() && _effectOnPlayer.Get()) return;
    _effectOnPlayer = SpawnEffect(visualEffect->PlayerEffect, _player.GetTransform());
}

void PartActiveSkillBase::SpawnEffectsVFX() {
    SpawnEffectOnGadget(_visualEffect);
    SpawnEffectOnPlayer(_visualEffect);
}

void PartActiveSkillBase::ReleaseEffectsVFX() {
    // Without a pool the effects are not released here; only the references are dropped.
    if (ObjectPool* pool = Pool()) {
        pool->Release(_effectOnPlayer.Get());
        pool->Release(_effectOnGadget.Get());
    }
    _effectOnPlayer = nullptr;
    _effectOnGadget = nullptr;
}

ObjectPool* PartActiveSkillBase::Pool() const {
    return _objectPool ? _objectPool : _player.Pool();
}

engine::SceneObject* PartActiveSkillBase::SpawnEffect(const AssetReference<engine::SceneObject>& effect,
                                                      engine::Transform& parent) {
    // Without a way to load the template the skill still works, only unseen.
    if (!_resources && !effect.Object()) return nullptr;
    // An object already held by the reference is used first, and the provider is asked only when
    // there is none. The shared pointer keeps the template alive while it is being copied.
    const std::shared_ptr<engine::SceneObject> prototype =
        effect.Object() ? effect.Object() : effect.Load(*_resources);
    if (!prototype) return nullptr;
    ObjectPool* pool = Pool();
    engine::SceneObject& instance =
        pool ? pool->Get(prototype.get(), &parent) : engine::Instantiate(*prototype, &parent, false);
    // A pooled instance may still have the pose of its last use, so it is moved to the parent
    // before it is activated.
    instance.GetTransform().SetPositionAndRotation(parent.Position(), parent.Rotation());
    instance.SetActive(true);
    return &instance;
}

}  // namespace game
