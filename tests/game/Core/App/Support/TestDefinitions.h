#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/TypeList.h"
#include "game/Core/App/Definitions/DataAssetById.h"
#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Core/App/ResourceSystem/IAssetClearCacheOnSceneChanged.h"

// Record types of the resource and definition tests.
namespace definitions_test {

// An interface some records of several types implement.
class ITagged {
public:
    virtual ~ITagged() = default;
    virtual std::string Tag() const = 0;
};

// A single record read from a table.
struct SingleConfig final : game::IDefinitionSingle {
    static constexpr std::string_view TypeName = "Tests.SingleConfig";
    std::int32_t Value = 0;
    template <class V>
    void Visit(V& v) {
        v("Value", Value);
    }
};

// A table record with an id.
struct Item : game::IDefinitionById {
    static constexpr std::string_view TypeName = "Tests.Item";
    std::string id;
    std::int32_t Cost = 0;
    const std::string& Id() const override { return id; }
    template <class V>
    void Visit(V& v) {
        v("Id", id);
        v("Cost", Cost);
    }
};

// Another table record type sharing the id namespace, implementing ITagged.
struct TaggedItem final : Item, ITagged {
    static constexpr std::string_view TypeName = "Tests.TaggedItem";
    std::string Label;
    std::string Tag() const override { return Label; }
    template <class V>
    void Visit(V& v) {
        Item::Visit(v);
        v("Label", Label);
    }
};

// A table record kind with a polymorphic member ("$type" tags).
struct Effect {
    virtual ~Effect() = default;
    static constexpr std::string_view TypeName = "Tests.Effect";
    float Power = 0;
    template <class V>
    void Visit(V& v) {
        v("Power", Power);
    }
};
struct BurnEffect final : Effect {
    static constexpr std::string_view TypeName = "Tests.BurnEffect";
    float Seconds = 0;
    template <class V>
    void Visit(V& v) {
        Effect::Visit(v);
        v("Seconds", Seconds);
    }
};
struct EffectRow final : virtual game::IDefinition {
    static constexpr std::string_view TypeName = "Tests.EffectRow";
    std::string Name;
    std::unique_ptr<Effect> Extra;
    template <class V>
    void Visit(V& v) {
        v("Name", Name);
        v("Extra", Extra);
    }
};

// A data asset with an id (its asset name), registered in the container with ITagged.
struct TaggedAsset final : game::DataAssetById, ITagged, game::IAssetClearCacheOnSceneChanged {
    static constexpr std::string_view TypeName = "Tests.TaggedAsset";
    using Interfaces = engine::TypeList<ITagged, game::IAssetClearCacheOnSceneChanged>;
    std::string Label;
    int Clears = 0;
    std::string Tag() const override { return Label; }
    void ClearCache() override { ++Clears; }
    template <class V>
    void Visit(V& v) {
        v("Label", Label);
    }
};

// A single data asset.
struct SingleAsset final : game::IDefinitionSingle {
    static constexpr std::string_view TypeName = "Tests.SingleAsset";
    std::vector<float> Steps;
    template <class V>
    void Visit(V& v) {
        v("Steps", Steps);
    }
};

// A table record that refers to a data asset and to a row of another table.
struct RefRow final : virtual game::IDefinition {
    static constexpr std::string_view TypeName = "Tests.RefRow";
    game::DefinitionRef<TaggedAsset> Asset;
    game::DefinitionRef<Item> Row;
    template <class V>
    void Visit(V& v) {
        v("Asset", Asset);
        v("Row", Row);
    }
};

// Registers every type above and the engine's asset kinds (once per process).
void RegisterTestTypes();

}  // namespace definitions_test
