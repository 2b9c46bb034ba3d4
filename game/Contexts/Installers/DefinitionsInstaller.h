#pragma once

#include <string_view>

#include "engine/di/ContainerBuilder.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/ByResourcesResourceProvider.h"

namespace game {

class TypeDescriptor;

// Reads the configuration tables and wraps the data assets at start, while the root scope is being
// configured: every data asset is registered in the container (as its type and its declared
// interfaces, loaded when first resolved), and one DefinitionsProvider answers IDefinitionsProvider.
// The record types come from TypeRegistry (GameTypes::Register).
class DefinitionsInstaller {
public:
    // The content folder of the tables, one per record type, named by its full type name.
    static constexpr std::string_view DefinitionsFolder = "Configs/Definitions";
    // The extensions of the two forms of a table.
    static constexpr std::string_view JsonExtension = ".json";
    static constexpr std::string_view BinaryExtension = ".bytes";

    // Logs "INSTALL DEFINITIONS: from Google in {0} ms" after the tables and "INSTALL DEFINITIONS:
    // from Resources in {0} ms" after the data assets. A table named by no record type, a table that is
    // not a valid list of its records, a duplicate id or a second single record stops the installation
    // with an error naming the table (and the id); a missing table is simply not installed.
    static void InstallDefinitions(engine::ContainerBuilder& containerBuilder,
                                   ByResourcesResourceProvider& byResourcesResourceProvider,
                                   bool useBinarySerialization);

    // The type named `fullTypeName`, else `typeName` without a module qualifier; null, with the error
    // "Cant find type <typeName>" logged, when there is none.
    static const TypeDescriptor* GetTypeSmart(std::string_view fullTypeName, std::string_view typeName);
};

}  // namespace game
