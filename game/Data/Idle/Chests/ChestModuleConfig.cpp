/*
 * Looks up chest templates by kind and checks the settings. Both lookups and the check for unset
 * templates go through one ordered table of field names and pointers, so a template's place in
 * that table decides which chest kind it serves. Validate stops at the first problem it meets.
 */
#include "game/Data/Idle/Chests/ChestModuleConfig.h"

#include "engine/core/Exceptions.h"

namespace game {

namespace {
// Builds messages such as "Data.Idle.Chests.ChestModuleConfig: MegaChestPrefab is not set".
[[noreturn]] void Fail(std::string_view field, const std::string& problem) {
    throw engine::InvalidOperationException(std::string(ChestModuleConfig::TypeName) + ": " +
                                            std::string(field) + " " + problem);
}
// Lives as long as the program, so the lookups can return a reference to it.
const std::string kNone;
}  // namespace

// The order must follow ChestType: kind k has its widget at 2k and its plain object at 2k + 1.
// SuperExp is 4, so its pair sits at 8 and 9. The pointers lead to this object's own fields, so
// they stay valid after the array is gone.
std::array<std::pair<std::string_view, const std::string*>, 12> ChestModuleConfig::Templates() const {
    return {{{"CommonChestPrefab", &CommonChestPrefab},
             {"CommonChestPrefabSimple", &CommonChestPrefabSimple},
             {"SuperChestPrefab", &SuperChestPrefab},
             {"SuperChestPrefabSimple", &SuperChestPrefabSimple},
             {"MegaChestPrefab", &MegaChestPrefab},
             {"MegaChestPrefabSimple", &MegaChestPrefabSimple},
             {"CommonExpChestPrefab", &CommonExpChestPrefab},
             {"CommonExpChestPrefabSimple", &CommonExpChestPrefabSimple},
             {"SuperExpChestPrefab", &SuperExpChestPrefab},
             {"SuperExpChestPrefabSimple", &SuperExpChestPrefabSimple},
             {"MegaExpChestPrefab", &MegaExpChestPrefab},
             {"MegaExpChestPrefabSimple", &MegaExpChestPrefabSimple}}};
}

const std::string& ChestModuleConfig::ChestPrefab(ChestType type) const {
    // A negative value turns into a huge index here, so the single upper bound below rejects it
    // too.
    const auto index = static_cast<std::size_t>(type);
    return index < 6 ? *Templates()[index * 2].second : kNone;
}

const std::string& ChestModuleConfig::SimpleChestPrefab(ChestType type) const {
    const auto index = static_cast<std::size_t>(type);
    return index < 6 ? *Templates()[index * 2 + 1].second : kNone;
}

void ChestModuleConfig::Validate() const {
    // A price per minute of 0 or less would make every early opening free or divide by zero.
    if (!(TimeDecreasePerCurrency > 0)) {
        Fail("TimeDecreasePerCurrency", "must be above 0, is " + std::to_string(TimeDecreasePerCurrency));
    }
    if (!TimeDecreaseResource.TryGet()) {
        Fail("TimeDecreaseResource", "names no resource (\"" + TimeDecreaseResource.Id() + "\")");
    }
    // Checked apart from the loop, which would pass an empty list without complaint.
    if (LoseScreenChest.empty()) Fail("LoseScreenChest", "must hold at least one chest");
    for (const DefinitionRef<ChestResourceData>& chest : LoseScreenChest) {
        if (!chest.TryGet()) Fail("LoseScreenChest", "names no chest (\"" + chest.Id() + "\")");
    }
    if (!HomeScreenAdChest.TryGet()) {
        Fail("HomeScreenAdChest", "names no chest (\"" + HomeScreenAdChest.Id() + "\")");
    }
    for (const auto& [field, value] : Templates()) {
        if (value->empty()) Fail(field, "is not set");
    }
}

}  // namespace game
