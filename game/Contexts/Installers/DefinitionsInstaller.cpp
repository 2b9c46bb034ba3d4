/*
 * Turns two sources of configuration into one provider: table files are parsed at once, while data
 * assets become lazy wrappers whose factories load them on demand. Both go into a single
 * DefinitionsList, tables first, which is then moved into the provider. The read lookup has to be
 * set before the tables are parsed but can be attached only once the provider exists, so it has no
 * provider behind it while the tables are read.
 */
#include "game/Contexts/Installers/DefinitionsInstaller.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/scene/AssetRegistry.h"
#include "game/Core/App/Definitions/DefinitionLookup.h"
#include "game/Core/App/Definitions/DefinitionType.h"
#include "game/Core/App/Definitions/DefinitionsList.h"
#include "game/Core/App/Definitions/DefinitionsProvider.h"
#include "game/Core/App/Definitions/InvalidCastException.h"
#include "game/Core/App/Definitions/LazyDefinition.h"
#include "game/Core/App/ResourceSystem/TypeRegistry.h"
#include "game/Utils/Benchmarking/BenchmarkTimer.h"

namespace game {
namespace {

// The result is a view into the argument, so it is valid only while that path string lives. For
// "a/b.json" the slash is at 1 and the view starts at 2, giving "b.json"; a path without a slash
// comes back whole.
std::string_view FileName(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Appends every table of the chosen form, in the order the content lists them.
void ReadTables(DefinitionsList& definitions, bool useBinarySerialization) {
    const std::string_view extension =
        useBinarySerialization ? DefinitionsInstaller::BinaryExtension : DefinitionsInstaller::JsonExtension;
    for (const auto& asset :
         engine::AssetRegistry::Current().LoadAllTexts(DefinitionsInstaller::DefinitionsFolder)) {
        const std::string_view file = FileName(asset->path);
        // Files of the other form are skipped rather than rejected, so both forms can lie side by
        // side in the folder.
        if (!file.ends_with(extension)) continue;
        // Only the final extension is cut, so dots in the type name survive: "A.B.json" has 8
        // characters, minus 5 leaves "A.B".
        const std::string_view typeName = file.substr(0, file.size() - extension.size());
        // A file name yields one name, so it serves as both the full and the short one. A miss has
        // already been logged when the exception below is thrown.
        const TypeDescriptor* descriptor = DefinitionsInstaller::GetTypeSmart(typeName, typeName);
        if (!descriptor) {
            throw engine::InvalidOperationException("The table " + asset->path +
                                                    " is named by no known record type");
        }
        const auto* type = dynamic_cast<const DefinitionType*>(descriptor);
        if (!type) {
            throw engine::InvalidOperationException("The table " + asset->path + " is named by " +
                                                    descriptor->FullName() +
                                                    ", which is not a configuration record type");
        }
        DefinitionTable table = useBinarySerialization ? type->ReadBinaryTable(asset->Bytes(), asset->path)
                                                       : type->ReadJsonTable(asset->text, asset->path);
        definitions.AddTable(asset->name, std::move(table));
    }
}

// Appends a lazy definition per data asset of the resources map, in map order, and registers each.
void WrapDataAssets(DefinitionsList& definitions, engine::ContainerBuilder& builder,
                    ByResourcesResourceProvider& provider) {
    for (const auto& [name, info] : provider.Mapping().Entries()) {
        const auto* type = dynamic_cast<const DefinitionType*>(info.AssetType);
        if (!type) continue;
        // The factory copies the name, so it does not depend on the map entry, but it refers to
        // the provider and the type, which must both outlive the lazy definition.
        auto factory = [&provider, name = name, type]() -> std::shared_ptr<IDefinition> {
            AssetHandle asset = provider.Load(name, *type);
            if (!asset) return nullptr;
            IDefinition* definition = asset.Definition();
            if (!definition)
                throw InvalidCastException("The asset " + name + " is not a configuration record");
            // The aliasing constructor points at the definition while sharing ownership of the
            // asset object, so the object lives as long as the definition is held.
            return std::shared_ptr<IDefinition>(asset.Object(), definition);
        };
        auto lazy = std::make_unique<LazyDefinition>(*type, std::move(factory), info.ExtraInfo);
        // Registration needs the wrapper before ownership moves to the list. Moving the unique_ptr
        // does not relocate the wrapper itself.
        type->RegisterDataAsset(builder, *lazy);
        definitions.AddAsset(name, std::move(lazy));
    }
}

}  // namespace

void DefinitionsInstaller::InstallDefinitions(engine::ContainerBuilder& containerBuilder,
                                              ByResourcesResourceProvider& byResourcesResourceProvider,
                                              bool useBinarySerialization) {
    std::int64_t ticks = 0;
    BenchmarkTimer::Start(ticks);
    // References inside the records resolve through this installation's provider, once it exists; the
    // root owns the lookup and outlives the records with it.
    auto ownedLookup = std::make_unique<DefinitionLookup>();
    DefinitionLookup& lookup = *ownedLookup;
    DefinitionType::SetReadLookup(&lookup);
    DefinitionsList definitions;
    ReadTables(definitions, useBinarySerialization);
    BenchmarkTimer::Stop(ticks);
    engine::Log::Info("INSTALL DEFINITIONS: from Google in " +
                      std::to_string(BenchmarkTimer::ToMilliseconds(ticks)) + " ms");
    BenchmarkTimer::Start(ticks);
    WrapDataAssets(definitions, containerBuilder, byResourcesResourceProvider);
    auto provider = std::make_unique<DefinitionsProvider>(std::move(definitions), 0);
    // The raw pointer is taken while the unique_ptr still owns the provider; after the move into
    // the container, get() would return null.
    lookup.Attach(provider.get());
    containerBuilder.RegisterInstance(std::move(ownedLookup));
    containerBuilder.RegisterInstance(std::move(provider)).AsInterfaces();
    BenchmarkTimer::Stop(ticks);
    engine::Log::Info("INSTALL DEFINITIONS: from Resources in " +
                      std::to_string(BenchmarkTimer::ToMilliseconds(ticks)) + " ms");
}

// Makes one registry lookup with both names and logs only on a miss. Callers must handle null;
// ReadTables turns it into an exception.
const TypeDescriptor* DefinitionsInstaller::GetTypeSmart(std::string_view fullTypeName,
                                                         std::string_view typeName) {
    if (const TypeDescriptor* type = TypeRegistry::FindEither(fullTypeName, typeName)) return type;
    engine::Log::Error("Cant find type " + std::string(typeName));
    return nullptr;
}

}  // namespace game
