#pragma once

namespace game {

class IDefinitionsProvider;

// The start-up check of the parts' configuration: what the catalog, the upgrade and the rarity roll
// take for granted. Each failure names the record, its id and the field.
class PartsConfigValidator {
public:
    // Throws InvalidOperationException for a preset stat without a value for every level its experience
    // row reaches, a parameter twice in one preset, a preset without an experience row, a tier whose
    // rarity pool has an empty list for a step from Uncommon up, and roll weights missing a rarity.
    static void Validate(IDefinitionsProvider& definitions);
};

}  // namespace game
