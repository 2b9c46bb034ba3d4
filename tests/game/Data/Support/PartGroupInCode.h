/*
 * Lets a test hand its own part tiers and characteristics to code that expects a
 * game::PartTiersGroup, by filling public fields that the overrides expose.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/Data/Idle/Parts/PartTiersGroup.h"

namespace economy_test {

// A part group made in code: the tiers and presets it is given.
class PartGroupInCode final : public game::PartTiersGroup {
public:
    static constexpr std::string_view TypeName = "Tests.PartGroupInCode";

    game::PartType type = game::PartType::Weapon;
    std::vector<game::PartTierResource> tiers;
    std::vector<std::shared_ptr<game::PartCharacteristics>> presets;

    // Returns the field itself, so later changes to `tiers` show through the reference.
    const std::vector<game::PartTierResource>& Tiers() const override { return tiers; }

    game::PartType GetPartType() const override { return type; }
    const std::vector<std::shared_ptr<game::PartCharacteristics>>& Characteristics() const override {
        return presets;
    }
    template <class V>
    void Visit(V&) {}
};

}  // namespace economy_test
