#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/Idle/Chests/ChestResourceData.h"
#include "game/Data/Idle/Chests/ChestType.h"
#include "game/Data/Locks/Lock.h"

namespace game {

// The chest queue's settings: the currency that opens a queued chest early and how many minutes one
// unit buys, the templates of each chest kind (the slot widget and the plain object of the reveal), the
// lose-screen chests, the home screen's ad chest and how many openings still reveal chests one by one.
class ChestModuleConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Data.Idle.Chests.ChestModuleConfig";

    float TimeDecreasePerCurrency = 1;
    DefinitionRef<GameResourceBase> TimeDecreaseResource;
    std::string CommonChestPrefab;
    std::string CommonChestPrefabSimple;
    std::string SuperChestPrefab;
    std::string SuperChestPrefabSimple;
    std::string MegaChestPrefab;
    std::string MegaChestPrefabSimple;
    std::string CommonExpChestPrefab;
    std::string CommonExpChestPrefabSimple;
    std::string SuperExpChestPrefab;
    std::string SuperExpChestPrefabSimple;
    std::string MegaExpChestPrefab;
    std::string MegaExpChestPrefabSimple;
    std::shared_ptr<Lock> AutoLoseChests;
    std::vector<DefinitionRef<ChestResourceData>> LoseScreenChest;
    DefinitionRef<ChestResourceData> HomeScreenAdChest;
    std::int32_t ChestFullAnimationCount = 0;

    // The widget template of a kind, and its plain object template; empty for a value outside the six.
    const std::string& ChestPrefab(ChestType type) const;
    const std::string& SimpleChestPrefab(ChestType type) const;
    // Throws InvalidOperationException naming the table and the field: TimeDecreasePerCurrency of 0 or
    // less, an empty LoseScreenChest or one naming no chest, a template not set, an unknown currency.
    void Validate() const;

    template <class V>
    void Visit(V& v) {
        v("TimeDecreasePerCurrency", TimeDecreasePerCurrency);
        v("TimeDecreaseResource", TimeDecreaseResource);
        v("CommonChestPrefab", CommonChestPrefab);
        v("CommonChestPrefabSimple", CommonChestPrefabSimple);
        v("SuperChestPrefab", SuperChestPrefab);
        v("SuperChestPrefabSimple", SuperChestPrefabSimple);
        v("MegaChestPrefab", MegaChestPrefab);
        v("MegaChestPrefabSimple", MegaChestPrefabSimple);
        v("CommonExpChestPrefab", CommonExpChestPrefab);
        v("CommonExpChestPrefabSimple", CommonExpChestPrefabSimple);
        v("SuperExpChestPrefab", SuperExpChestPrefab);
        v("SuperExpChestPrefabSimple", SuperExpChestPrefabSimple);
        v("MegaExpChestPrefab", MegaExpChestPrefab);
        v("MegaExpChestPrefabSimple", MegaExpChestPrefabSimple);
        v("AutoLoseChests", AutoLoseChests);
        v("LoseScreenChest", LoseScreenChest);
        v("HomeScreenAdChest", HomeScreenAdChest);
        v("ChestFullAnimationCount", ChestFullAnimationCount);
    }

private:
    // (field name, value) of the twelve templates, widget then plain object, by kind.
    std::array<std::pair<std::string_view, const std::string*>, 12> Templates() const;
};

}  // namespace game
