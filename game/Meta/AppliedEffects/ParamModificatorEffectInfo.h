#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/Data/Booster/ModifyingParameters/ModificatorType.h"
#include "game/Data/Booster/ModifyingParameters/ParamType.h"
#include "game/Data/Units/EnemyTag.h"
#include "game/Data/Units/Faction.h"
#include "game/Data/Weapons/WeaponType.h"
#include "game/Meta/AppliedEffects/IAppliedEffectInfo.h"

namespace game {

class Lock;

// The display record of a parameter effect: what it changes, for whom, by how much, and when. Its lists
// are shared between a record and its clones.
class ParamModificatorEffectInfo : public IAppliedEffectInfo {
public:
    using Locks = std::vector<std::shared_ptr<Lock>>;

    game::ParamType ParamType = game::ParamType::MoveSpeed;
    game::ModificatorType ModificatorType = game::ModificatorType::Abs;
    // Player for effects on the player, Enemy for effects on enemies.
    Faction UnitFaction = Faction::Player;
    // Empty: every enemy kind.
    std::shared_ptr<std::vector<EnemyTag>> EnemyTags = std::make_shared<std::vector<EnemyTag>>();
    // Empty: not limited to weapons.
    std::shared_ptr<std::vector<WeaponType>> WeaponTypes = std::make_shared<std::vector<WeaponType>>();
    std::shared_ptr<Locks> ApplyConditions = std::make_shared<Locks>();
    // A fraction for the percentage kinds.
    float Value = 0;
    bool DisplayAsPct = false;
    // The localisation key of a name shown instead of the parameter's.
    std::optional<std::string> OverrideDisplayedParamType;
    bool UseSmallIcon = false;
    engine::SpritePtr Icon;

    ParamModificatorEffectInfo() = default;
    ParamModificatorEffectInfo(const ParamModificatorEffectInfo&) = default;
    ParamModificatorEffectInfo& operator=(const ParamModificatorEffectInfo&) = default;
    ~ParamModificatorEffectInfo() override = default;

    // A copy of the same kind, sharing the lists.
    virtual std::unique_ptr<ParamModificatorEffectInfo> Clone() const {
        return std::make_unique<ParamModificatorEffectInfo>(*this);
    }
    // The name with the enemies' faction and tags, the weapons and the conditions in the no-value pattern;
    // and the signed value, ×100 with "%" for the percentage kinds, "%" also with DisplayAsPct.
    std::pair<std::string, std::string> ToString(ILocalizationManager& localization) const override;
    bool IsPercentage() const { return ModificatorType != game::ModificatorType::Abs; }
};

// The talent tree's record: whether the bonus matches the current equipment.
class TreeParamModificatorEffectInfo final : public ParamModificatorEffectInfo {
public:
    // The object template of the tree variant of the window.
    static constexpr std::string_view WindowName = "TreeAppliedEffectsWindow";

    bool Synergy = false;

    std::unique_ptr<ParamModificatorEffectInfo> Clone() const override {
        return std::make_unique<TreeParamModificatorEffectInfo>(*this);
    }
    // Every field of a parameter record but its icon (Synergy false); none for another kind of record.
    static std::unique_ptr<TreeParamModificatorEffectInfo> CreateFrom(const IAppliedEffectInfo& info);
};

}  // namespace game
