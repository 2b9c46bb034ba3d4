#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/Core/App/Definitions/DataAssetById.h"
#include "game/Core/App/Definitions/DefinitionReference.h"
#include "game/Core/App/ResourceSystem/AssetReference.h"
#include "game/Data/Locks/Lock.h"
#include "game/Utils/BallisticsSettings.h"

namespace game {

class DropSet;

// What a kill of one enemy kind (or a loot booster) can drop: weighted drop sets, picked dropCount
// times or each once (dropAll), and how the items fly out.
class DropData final : public DataAssetById, public IDefinitionWithReferences {
public:
    static constexpr std::string_view TypeName = "Units.Drop.DropData";

    // `item` is a DropItem template, found by its name.
    struct DropElement {
        std::int32_t dropCount = 0;
        AssetReference<engine::SceneObject> item;

        template <class V>
        void Visit(V& v) {
            v("dropCount", dropCount);
            v("item", item);
        }
    };

    struct DropVariant {
        std::int32_t weight = 0;
        std::vector<DropElement> items;
        // Scales the outer radius of the landing ring.
        std::int32_t spawnDistanceMultiplier = 1;

        std::int32_t Weight() const { return weight; }

        template <class V>
        void Visit(V& v) {
            v("weight", weight);
            v("items", items);
            v("spawnDistanceMultiplier", spawnDistanceMultiplier);
        }
    };

    // The lock is not consulted by the drops.
    struct DropSetSettings {
        std::int32_t weight = 0;
        DefinitionReference<DropSet> dropSet;
        std::shared_ptr<Lock> lock;

        std::int32_t Weight() const { return weight; }

        template <class V>
        void Visit(V& v) {
            v("weight", weight);
            v("dropSet", dropSet);
            v("lock", lock);
        }
    };

    float dropChance = 0;
    std::int32_t dropCount = 0;
    bool dropAll = false;
    game::BallisticsSettings ballisticsSettings;
    std::vector<DropSetSettings> dropSettings;

    float DropChance() const { return dropChance; }
    std::int32_t DropCount() const { return dropCount; }
    bool DropAll() const { return dropAll; }
    const std::vector<DropSetSettings>& DropSettings() const { return dropSettings; }
    const game::BallisticsSettings& BallisticsSettings() const { return ballisticsSettings; }

    void LinkReferences(IDefinitionsProvider& definitions) override;

    template <class V>
    void Visit(V& v) {
        v("dropChance", dropChance);
        v("dropCount", dropCount);
        v("dropAll", dropAll);
        v("ballisticsSettings", ballisticsSettings);
        v("dropSettings", dropSettings);
    }
};

// The weighted variants of one drop set.
class DropSet final : public DataAssetById {
public:
    static constexpr std::string_view TypeName = "Units.Drop.DropSet";

    std::vector<DropData::DropVariant> variants;

    template <class V>
    void Visit(V& v) {
        v("variants", variants);
    }
};

// The ring around a death point in which dropped items land.
class DropSpawnSettings final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Units.Drop.DropSpawnSettings";

    float minRadiusFromCenter = 0.5f;
    float maxRadiusFromCenter = 1.5f;

    template <class V>
    void Visit(V& v) {
        v("minRadiusFromCenter", minRadiusFromCenter);
        v("maxRadiusFromCenter", maxRadiusFromCenter);
    }
};

}  // namespace game
