#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/di/TypeId.h"
#include "game/Core/App/Definitions/DefinitionTable.h"
#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Core/App/ResourceSystem/TypeDescriptor.h"

namespace engine {
class ContainerBuilder;
class SerializationContext;
struct TextAsset;
}  // namespace engine

namespace game {

class DefinitionLookup;
class LazyDefinition;

// A configuration record type with its readers: the rows of a table in JSON (and the compact binary
// form), a single data asset, and its registration in the container. Made for each record type by
// RegisterDefinitionType<T>() (DefinitionTypeOf.h; FeatureTypes::Record<T>() in the registration of the
// feature that reads it); what users of the records need of it is here.
class DefinitionType : public TypeDescriptor {
public:
    DefinitionType(std::string fullName, engine::TypeId id, const std::type_info& type, bool single,
                   bool byId)
        : TypeDescriptor(std::move(fullName), id, type), _single(single), _byId(byId) {}

    // Whether the type is an IDefinitionSingle (one record, found by type) or an IDefinitionById.
    bool IsSingle() const { return _single; }
    bool IsById() const { return _byId; }

    // Whether records of this type are a T (T itself, a base class or an interface), without making one.
    template <class T>
    bool IsA() const {
        return dynamic_cast<const T*>(&Prototype()) != nullptr;
    }

    // The rows of a table: a JSON list of records (or {"$values": [...]}), "$type" tags honoured.
    // Throws JsonException naming `tableName` and the row for text that is not such a list.
    virtual DefinitionTable ReadJsonTable(std::string_view text, std::string_view tableName) const = 0;
    // The rows of a table in the compact binary form (engine/serialization/BinaryWriter.h: the list
    // of records). Throws BinaryFormatException naming `tableName` for bytes that are not such a list.
    virtual DefinitionTable ReadBinaryTable(std::string_view bytes, std::string_view tableName) const = 0;
    // The JSON list of the table's rows, which must be of this type.
    virtual std::string WriteJsonTable(const DefinitionTable& table, int indent) const = 0;
    // The compact binary form of the table's rows, which must be of this type. Throws
    // BinaryFormatException for rows the form cannot hold.
    virtual std::vector<std::uint8_t> WriteBinaryTable(const DefinitionTable& table) const = 0;

    // One data asset: a JSON object of the record's fields, with an optional "$type" that must name
    // this type. A DataAssetById gets `assetName` as its id. Errors name `documentName`.
    virtual std::shared_ptr<IDefinition> ReadDataAsset(std::string_view text, std::string_view assetName,
                                                       std::string_view documentName) const = 0;
    // Registers `definition` in the container as this type and its declared interfaces; the asset is
    // loaded when first resolved.
    virtual void RegisterDataAsset(engine::ContainerBuilder& builder, LazyDefinition& definition) const = 0;

    bool ShippedExists(const ShippedContent& content, std::string_view path) const override;

    // The context every reading of configuration records gets (tables, data assets, from the shipped
    // resources and from bundles): the DefinitionLookup of the installation being read, once the
    // installer has set one, so that references inside the records find what they name.
    static const engine::SerializationContext& ReadContext();
    // Makes `lookup` the read context's lookup (null: none).
    static void SetReadLookup(const DefinitionLookup* lookup);
    // Removes `lookup` from the read context when it is the one set there.
    static void ClearReadContext(const DefinitionLookup* lookup);

protected:
    // A default-made record of this type, for type tests.
    virtual const IDefinition& Prototype() const = 0;
    // The text of a shipped data asset (the file `path`, `path`.json or `path`.txt), or nothing.
    static std::shared_ptr<const engine::TextAsset> ShippedText(const ShippedContent& content,
                                                                std::string_view path);

private:
    bool _single;
    bool _byId;
};

}  // namespace game
