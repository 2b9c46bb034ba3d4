#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "game/Data/Idle/Parts/EquipType.h"
#include "game/Data/Idle/Parts/PartTier.h"

namespace engine {
class Container;
}

namespace game {

class BasePartSkillData;
class EquipmentModule;
class IDefinitionsProvider;
class IPartInventoryData;
class PartsUpgradeModule;
class Unit;
class SkillUpgradesConfig;

// What the two skill controllers share: one skill per skill-carrying equipped part, the gamepad's first
// and then the gadgets' in equipment order, each with the numbers of its part's tier and level.
class SkillsControllerCore {
public:
    virtual ~SkillsControllerCore() = default;

protected:
    // An empty controller: it builds nothing (a player outside a battle made without equipment).
    SkillsControllerCore() = default;
    SkillsControllerCore(EquipmentModule& equipmentModule, IDefinitionsProvider& definitionsProvider,
                         PartsUpgradeModule& upgradeModule, engine::Container& objectResolver, Unit& player)
        : DefinitionsProvider(&definitionsProvider),
          ObjectResolver(&objectResolver),
          Player(&player),
          _equipmentModule(&equipmentModule),
          _upgradeModule(&upgradeModule) {}

    // Calls add(definition, level, tier, slot) for the gamepad's skill, then for each gadget's.
    template <class F>
    void ForEachEquippedSkill(F&& add) const;
    // The row of the definition's table for the tier and level, or null after logging an error naming
    // them (the skill is then left out).
    const SkillUpgradesConfig* RowFor(const BasePartSkillData& data, int level, PartTier tier) const;
    // The tier of the part in `slot`, when one is equipped there.
    bool TryGetTierIn(EquipType slot, PartTier& tier) const;

    IDefinitionsProvider* DefinitionsProvider = nullptr;
    engine::Container* ObjectResolver = nullptr;
    Unit* Player = nullptr;

private:
    void VisitSkills(void (*add)(void*, const BasePartSkillData&, int, PartTier, EquipType),
                     void* context) const;

    EquipmentModule* _equipmentModule = nullptr;
    PartsUpgradeModule* _upgradeModule = nullptr;
};

template <class F>
void SkillsControllerCore::ForEachEquippedSkill(F&& add) const {
    VisitSkills([](void* context, const BasePartSkillData& data, int level, PartTier tier,
                   EquipType slot) { (*static_cast<F*>(context))(data, level, tier, slot); },
                &add);
}

// The skills of TSkillData's kind; TSkill is their interface. Main thread only.
template <class TSkill, class TSkillData>
class SkillsControllerBase : public SkillsControllerCore {
public:
    ~SkillsControllerBase() override { ClearSkills(); }

    // In build order.
    const std::vector<std::unique_ptr<TSkill>>& Skills() const { return _skills; }

    // The first skill of kind T, or false and null.
    template <class T>
    bool TryGetSkill(T*& skill) const {
        for (const auto& held : _skills) {
            if (auto* match = dynamic_cast<T*>(held.get())) {
                skill = match;
                return true;
            }
        }
        skill = nullptr;
        return false;
    }

    // Rebuilds from the current equipment, disposing the previous skills. A kind without a branch
    // throws ArgumentOutOfRangeException; the skills built before it stay.
    void UpdateSkills() {
        ClearSkills();
        if (!DefinitionsProvider) return;
        ForEachEquippedSkill([this](const BasePartSkillData& data, int level, PartTier tier, EquipType slot) {
            AddSkill(data, level, tier, slot);
        });
    }

    virtual void Dispose() { ClearSkills(); }
    // Appends a skill built elsewhere (a controller made without equipment); it is disposed with the rest.
    void AddSkill(std::unique_ptr<TSkill> skill) { _skills.push_back(std::move(skill)); }

protected:
    using SkillsControllerCore::SkillsControllerCore;

    virtual std::unique_ptr<TSkill> CreateSkill(const TSkillData& data, int level, PartTier tier,
                                                EquipType source) = 0;

private:
    void AddSkill(const BasePartSkillData& data, int level, PartTier tier, EquipType source) {
        const auto* typed = dynamic_cast<const TSkillData*>(&data);
        if (!typed) return;
        if (std::unique_ptr<TSkill> skill = CreateSkill(*typed, level, tier, source))
            _skills.push_back(std::move(skill));
    }
    void ClearSkills() {
        for (auto& skill : _skills) skill->Dispose();
        _skills.clear();
    }

    std::vector<std::unique_ptr<TSkill>> _skills;
};

}  // namespace game
