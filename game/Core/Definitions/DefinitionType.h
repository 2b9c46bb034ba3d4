#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/di/ContainerBuilder.h"
#include "engine/di/TypeId.h"
#include "engine/scene/AssetRegistry.h"
#include "engine/serialization/Binary.h"
#include "engine/serialization/Json.h"
#include "game/Core/Definitions/DataAssetById.h"
#include "game/Core/Definitions/DefinitionTable.h"
#include "game/Core/Definitions/IDefinition.h"
#include "game/Core/Definitions/InstanceWithInterfacesRegistrationBuilder.h"
#include "game/Core/Definitions/LazyDefinition.h"
#include "game/Core/ResourceSystem/AssetHandle.h"
#include "game/Core/ResourceSystem/TypeDescriptor.h"
#include "game/Core/ResourceSystem/TypeRegistry.h"

namespace game {

class DefinitionLookup;

// A configuration record type with its readers: the rows of a table in JSON (and the compact binary
// form), a single data asset, and its registration in the container. Made for each record type by
// RegisterDefinitionType<T>() (FeatureTypes::Record<T>() in the registration of the feature that reads it).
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

template <class T>
class DefinitionTypeOf final : public DefinitionType {
    static_assert(std::is_base_of_v<IDefinition, T>, "a definition type implements IDefinition");
    static_assert(std::is_default_constructible_v<T>,
                  "a definition type is default-constructible to be read");
    static_assert(
        requires { std::string_view(T::TypeName); }, "a definition type declares its full TypeName");

public:
    DefinitionTypeOf()
        : DefinitionType(std::string(T::TypeName), engine::TypeIdOf<T>(), typeid(T),
                         std::is_base_of_v<IDefinitionSingle, T>, std::is_base_of_v<IDefinitionById, T>) {}

    DefinitionTable ReadJsonTable(std::string_view text, std::string_view tableName) const override {
        const engine::JsonDocument document = engine::JsonDocument::Parse(text, tableName);
        if (document.Root().IsNull())
            throw engine::FormatException(std::string(tableName) + ": the table holds no list");
        auto records = std::make_shared<std::vector<T>>();
        engine::JsonReadOptions options;
        options.context = &ReadContext();
        engine::ReadJson(document.Root(), *records, options);
        return DefinitionTable::Of(std::move(records));
    }

    DefinitionTable ReadBinaryTable(std::string_view bytes, std::string_view tableName) const override {
        auto records = std::make_shared<std::vector<T>>();
        try {
            engine::ReadBinary(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
                               *records, &ReadContext());
        } catch (const engine::BinaryFormatException& e) {
            throw engine::BinaryFormatException(std::string(tableName) + ": " + e.what());
        }
        return DefinitionTable::Of(std::move(records));
    }

    std::string WriteJsonTable(const DefinitionTable& table, int indent) const override {
        engine::JsonWriteOptions options;
        options.indent = indent;
        std::string text = "[";
        for (std::size_t i = 0; i < table.rows.size(); ++i) {
            text += i == 0 ? "" : ",";
            if (indent > 0) text += "\n";
            text += engine::ToJson(Row(table, i), options);
        }
        if (indent > 0 && !table.rows.empty()) text += "\n";
        return text + "]";
    }

    std::vector<std::uint8_t> WriteBinaryTable(const DefinitionTable& table) const override {
        engine::BinaryWriter writer;
        writer.WriteCount(table.rows.size(), "list");
        for (std::size_t i = 0; i < table.rows.size(); ++i) writer.Write(Row(table, i));
        return writer.Take();
    }

    std::shared_ptr<IDefinition> ReadDataAsset(std::string_view text, std::string_view assetName,
                                               std::string_view documentName) const override {
        return Read(text, assetName, documentName);
    }

    AssetHandle LoadShipped(const ShippedContent& content, std::string_view name,
                            std::string_view path) const override {
        auto text = ShippedText(content, path);
        if (!text) return {};
        return AssetHandle::Of(Read(text->text, name, text->path), this);
    }

    void RegisterDataAsset(engine::ContainerBuilder& builder, LazyDefinition& definition) const override {
        if (definition.IsCreated()) {
            if (T* created = dynamic_cast<T*>(definition.GetOrCreate())) {
                InstanceWithInterfacesRegistrationBuilder<T>(*created).Build(builder);
                return;
            }
        }
        InstanceWithInterfacesRegistrationBuilder<T>([&definition]() -> T* {
            return dynamic_cast<T*>(definition.GetOrCreate());
        }).Build(builder);
    }

protected:
    const IDefinition& Prototype() const override {
        static const T prototype{};
        return prototype;
    }

private:
    const T& Row(const DefinitionTable& table, std::size_t index) const {
        const T* row = dynamic_cast<const T*>(table.rows[index]);
        if (!row) throw engine::ArgumentException("A row of the table is not a " + FullName());
        return *row;
    }

    std::shared_ptr<T> Read(std::string_view text, std::string_view assetName,
                            std::string_view documentName) const {
        const engine::JsonDocument document = engine::JsonDocument::Parse(text, documentName);
        const engine::JsonValue root = document.Root();
        if (!root.IsObject()) root.FailExpected("an object");
        if (auto tag = root.Find("$type")) {
            const std::string_view name = tag->AsString();
            if (name.substr(0, name.find(',')) != FullName()) {
                tag->Fail("the asset is a " + std::string(name) + ", not a " + FullName());
            }
        }
        auto record = std::make_shared<T>();
        engine::JsonReadOptions options;
        options.context = &ReadContext();
        engine::ReadJson(root, *record, options);
        if constexpr (std::is_base_of_v<DataAssetById, T>) record->SetAssetName(std::string(assetName));
        return record;
    }
};

// Registers T, a configuration record type, under its TypeName (with the subtypes of its polymorphic
// members, when it declares `static void RegisterSubtypes()`); registering it again does nothing.
template <class T>
const DefinitionType& RegisterDefinitionType() {
    if constexpr (requires { T::RegisterSubtypes(); }) T::RegisterSubtypes();
    return static_cast<const DefinitionType&>(TypeRegistry::Add(std::make_unique<DefinitionTypeOf<T>>()));
}

// What FeatureTypes::Record<T>() (game/Utils/Installation/FeatureTypes.h) calls.
template <class T>
struct RecordTypeRegistration {
    static void Register() { RegisterDefinitionType<T>(); }
};

}  // namespace game
