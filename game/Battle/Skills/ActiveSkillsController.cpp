/*
 * Builds the battle player's active skills from their definitions. CreateSkill finds the upgrade
 * row for the definition, level and tier, picks the skill class by the definition's runtime type
 * and reads that kind's numbers from the same row. The finished skill is injected, initialized and
 * handed to the caller, who owns it; a null result means there is no skill to use.
 */
#include "game/Battle/Skills/ActiveSkillsController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/serialization/EnumNames.h"
#include "engine/serialization/MemberKinds.h"
#include "game/Battle/Skills/AoeDamageActiveSkill.h"
#include "game/Battle/Skills/AttachBoosterActiveSkill.h"
#include "game/Battle/Skills/DiscoActiveSkill.h"
#include "game/Battle/Skills/HealActiveSkill.h"
#include "game/Battle/Skills/ProjectileActiveSkill.h"
#include "game/Battle/Skills/PushbackActiveSkill.h"
#include "game/Battle/Skills/SpawnUnitActiveSkill.h"
#include "game/Battle/Units/EnemiesContainer.h"
#include "game/Battle/Units/Unit.h"
#include "game/Data/Idle/SkillUpgradesConfig.h"
#include "game/Data/Skills/ActiveSkillsData.h"
#include "game/Data/Skills/AttachBoosterActiveSkillData.h"

namespace game {

namespace {

// Gives null when the row is of another kind. Most branches below then fall back to zeros, so a
// mismatched row still yields a skill, but one without strength or duration.
template <class TRow>
const TRow* As(const SkillUpgradesConfig* row) {
    return dynamic_cast<const TRow*>(row);
}

// Only logs; the caller must still return null itself.
void LogLeftOut(const PartActiveSkillData& data, std::string_view what, int level, PartTier tier) {
    engine::Log::Error("The skill " + data.Id() + " is left out: its definition has no " + std::string(what) +
                       " for tier " + std::string(engine::EnumName(tier)) + " at level " +
                       std::to_string(level));
}

// A table's damage as the turret's whole number, cut towards zero; values past the int range (or not a
// number) are held at its ends instead of overflowing the conversion.
int WholeDamage(float damage) {
    // NaN needs its own test: std::clamp would pass it through, and converting it to int is
    // undefined.
    if (std::isnan(damage)) return 0;
    // The clamp works in double because it holds both int limits exactly, while float would round
    // the upper one up out of range. 12.9 gives 12, -12.9 gives -12 and 1e12 gives 2147483647.
    const double cut = std::trunc(static_cast<double>(damage));
    return static_cast<int>(std::clamp(cut, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

}  // namespace

ActiveSkillsController::ActiveSkillsController(EquipmentModule& equipmentModule,
                                               IDefinitionsProvider& definitionsProvider,
                                               PartsUpgradeModule& upgradeModule,
                                               engine::Container& objectResolver, Unit& player)
    : SkillsControllerBase(equipmentModule, definitionsProvider, upgradeModule, objectResolver, player) {
    // Called from this constructor's body because the CreateSkill override can be reached only
    // once the base part is complete.
    UpdateSkills();
}

std::unique_ptr<IPartActiveSkill<PartActiveSkillData>> ActiveSkillsController::CreateSkill(
    const PartActiveSkillData& data, int level, PartTier tier, EquipType source) {
    const SkillUpgradesConfig* row = RowFor(data, level, tier);
    if (!row) return nullptr;
    const auto* active = As<ActiveSkillUpgradesConfig>(row);
    // A row that is not an active-skill row gives a cooldown of 0.
    const float cooldown = active ? active->Cooldown : 0;
    engine::Container& resolver = *ObjectResolver;
    Unit& player = *Player;
    // May be null when the container has no enemies container; the pushback and area skills are
    // handed the pointer as it is.
    EnemiesContainer* enemies = resolver.TryResolve<EnemiesContainer>();
    std::unique_ptr<PartActiveSkillBase> skill;
    // The first matching cast wins, so a definition type derived from another one listed here has
    // to be tested before its parent.
    if (const auto* attach = dynamic_cast<const AttachBoosterActiveSkillData*>(&data)) {
        const auto* numbers = As<AttachBoosterSkillUpgradesConfigBase>(row);
        // The look can follow another tier than the numbers: with the option enabled and a tier
        // found for its slot, that tier picks the effects. Otherwise the skill's own tier stays.
        // The skill still receives its own tier separately.
        PartTier visualTier = tier;
        if (attach->EffectTierByEquipType.Enabled()) {
            PartTier slotTier = tier;
            if (TryGetTierIn(attach->EffectTierByEquipType.Value(), slotTier)) visualTier = slotTier;
        }
        skill = std::make_unique<AttachBoosterActiveSkill>(
            *attach, cooldown, player, numbers ? numbers->Stacks : 0, numbers ? numbers->Duration : 0, tier,
            source, visualTier);
    } else if (const auto* pushback = dynamic_cast<const PushbackActiveSkillData*>(&data)) {
        const auto* numbers = As<ImpulseSkillUpgradesConfig>(row);
        skill = std::make_unique<PushbackActiveSkill>(
            *pushback, cooldown, player, numbers ? numbers->PushDistance : 0,
            numbers ? numbers->PushHeight : 0, tier, source,
            resolver.TryResolve<engine::IPublisher<PushbackUsedEvent>>(), enemies);
    } else if (const auto* spawn = dynamic_cast<const SpawnUnitActiveSkillData*>(&data)) {
        // Checked before construction, so a definition without a unit for this tier never becomes
        // a skill.
        if (!spawn->Units.contains(tier)) {
            LogLeftOut(data, "unit", level, tier);
            return nullptr;
        }
        const auto* numbers = As<TurretSkillUpgradesConfig>(row);
        skill = std::make_unique<SpawnUnitActiveSkill>(
            *spawn, cooldown, player, resolver, numbers ? numbers->Duration : 0,
            numbers ? WholeDamage(numbers->Damage) : 0, tier, source);
    } else if (const auto* aoe = dynamic_cast<const AoeDamageActiveSkillData*>(&data)) {
        const auto* numbers = As<BaseAoeDamageSkillProgressionConfig>(row);
        skill = std::make_unique<AoeDamageActiveSkill>(*aoe, cooldown, player, numbers ? numbers->Radius : 0,
                                                       numbers ? numbers->Damage : 0, tier, source, enemies);
    } else if (const auto* projectile = dynamic_cast<const ProjectileActiveSkillData*>(&data)) {
        // Asks the skill class itself for the tier's weapon, so this check and the skill share one
        // lookup.
        if (!ProjectileActiveSkill::WeaponFor(*projectile, tier)) {
            LogLeftOut(data, "weapon", level, tier);
            return nullptr;
        }
        const auto* numbers = As<BaseAoeDamageSkillProgressionConfig>(row);
        skill = std::make_unique<ProjectileActiveSkill>(*projectile, cooldown, player,
                                                        numbers ? numbers->Radius : 0,
                                                        numbers ? numbers->Damage : 0, tier, source);
    } else if (const auto* heal = dynamic_cast<const HealActiveSkillData*>(&data)) {
        const auto* numbers = As<HealSkillUpgradesConfig>(row);
        // The heal skill takes the whole row by reference, so there is no zero fallback here: a
        // row of another kind means no skill.
        if (!numbers) return nullptr;
        skill = std::make_unique<HealActiveSkill>(*heal, cooldown, player, *numbers, tier, source);
    } else if (const auto* disco = dynamic_cast<const DiscoActiveSkillData*>(&data)) {
        const auto* numbers = As<DiscoSkillUpgradesConfig>(row);
        skill = std::make_unique<DiscoActiveSkill>(*disco, cooldown, player, numbers ? numbers->Duration : 0,
                                                   resolver, tier, source);
    } else {
        throw engine::ArgumentOutOfRangeException(
            "Specified argument was out of the range of valid values. (" +
            engine::serialization::DemangledTypeName(typeid(data)) + ")");
    }
    // Injection comes first so that Initialize can already use what it supplied.
    resolver.Inject(*skill);
    skill->Initialize();
    return skill;
}

}  // namespace game
