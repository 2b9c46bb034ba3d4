#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Core/App/Definitions/DefinitionReference.h"
#include "game/Core/App/ResourceSystem/AssetReference.h"
// Complete, so that references to it read their ids the same in every file.
#include "game/Data/Booster/Abstractions/BoosterEffectData.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/GameResources/Grade.h"
#include "game/Data/GameResources/IWithPowerEquipmentDef.h"
#include "game/Data/Weapons/WeaponTagSet.h"

namespace engine {
class SceneObject;
}

namespace game {

class BaseWeaponCharacteristics;

// The object template of a weapon (a scene object with a Weapon), loaded through the resource provider.
using WeaponReference = AssetReference<engine::SceneObject>;

// A weapon as a resource the player owns: its card, its combat data, its template, and per grade the
// boosters it grants and its power.
class WeaponDataConfig : public GameResourceBase,
                         public IDefinitionWithReferences,
                         public IWithPowerEquipmentDef {
public:
    static constexpr std::string_view TypeName = "Data.Weapons.WeaponDataConfig";

    struct GradeSettings {
        Grade grade = Grade::Common;
        std::vector<DefinitionReference<BoosterEffectData>> mainBoosters;
        std::vector<DefinitionReference<BoosterEffectData>> perLevelStackableBoosters;
        std::int32_t startPerLevelStacksCount = 1;
        std::string description = "mainDesc";
        std::int32_t basePower = 1;
        std::int32_t powerPerLevel = 1;

        const std::vector<DefinitionReference<BoosterEffectData>>& MainBoosters() const {
            return mainBoosters;
        }
        const std::vector<DefinitionReference<BoosterEffectData>>& PerLevelStackableBoosters() const {
            return perLevelStackableBoosters;
        }

        template <class V>
        void Visit(V& v) {
            v("grade", grade);
            v("mainBoosters", mainBoosters);
            v("perLevelStackableBoosters", perLevelStackableBoosters);
            v("startPerLevelStacksCount", startPerLevelStacksCount);
            v("description", description);
            v("basePower", basePower);
            v("powerPerLevel", powerPerLevel);
        }
    };

    struct PerLevelData {
        std::string title;
        std::string desc;

        template <class V>
        void Visit(V& v) {
            v("title", title);
            v("desc", desc);
        }
    };

    std::vector<std::string> weaponTags;
    DefinitionRef<GameResourceBase> cardResource;
    DefinitionReference<BaseWeaponCharacteristics> weaponCharacteristics;
    WeaponReference weaponReference;
    std::string nameOf;
    engine::SpritePtr sprite;
    engine::SpritePtr progressionSprite;
    std::string perLevelDescription;
    bool canUpgradeByTalentTree = true;
    bool canUpgradeBySimpleProgression = true;
    std::vector<GradeSettings> perGradeSettings;

    const WeaponTagSet& WeaponTags() const;
    const GameResourceBase* CardResource() const { return cardResource.Get(); }
    const BaseWeaponCharacteristics* Characteristics() const { return weaponCharacteristics.Get(); }
    const WeaponReference& GetWeaponReference() const { return weaponReference; }
    engine::SpritePtr Icon() const override { return sprite; }
    bool CanUpgradeByTalentTree() const { return canUpgradeByTalentTree; }
    bool CanUpgradeBySimpleProgression() const { return canUpgradeBySimpleProgression; }
    const std::vector<GradeSettings>& PerGradeSettings() const { return perGradeSettings; }

    // The first settings of that grade; throws KeyNotFoundException("Not found settings for grade {0}").
    const GradeSettings& GetSettingsForGrade(Grade grade) const;
    // basePower + level × powerPerLevel of the grade's settings; the same error.
    virtual std::int32_t GetPowerForLevel(std::int32_t level, Grade grade) const;
    std::int32_t GetPowerForLevel(std::int32_t level, Grade grade, IDefinitionsProvider&) const override {
        return GetPowerForLevel(level, grade);
    }
    // Logs "{0} check" with the grade; whether settings of that grade exist.
    bool CanMergeTo(Grade grade) const;
    // The per-level bonuses of the grade before against this grade's, one line per parameter, then the
    // grade's description; needs the settings of both grades (the same error).
    std::string GetGradeInfoString(Grade grade, std::int32_t lvl) const;

    void LinkReferences(IDefinitionsProvider& definitions) override;

    template <class V>
    void Visit(V& v) {
        GameResourceBase::Visit(v);
        v("weaponTags", weaponTags);
        v("cardResource", cardResource);
        v("weaponCharacteristics", weaponCharacteristics);
        v("weaponReference", weaponReference);
        v("nameOf", nameOf);
        v("sprite", sprite);
        v("progressionSprite", progressionSprite);
        v("perLevelDescription", perLevelDescription);
        v("canUpgradeByTalentTree", canUpgradeByTalentTree);
        v("canUpgradeBySimpleProgression", canUpgradeBySimpleProgression);
        v("perGradeSettings", perGradeSettings);
    }

private:
    mutable WeaponTagSet _weaponTagsHashSet;
    mutable bool _weaponTagsBuilt = false;
};

}  // namespace game
