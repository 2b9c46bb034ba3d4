/*
 * Turns a record type's fields into its readers, writers and container registration, and puts the
 * result in the type registry. A table is read into one shared vector of T, and the
 * DefinitionTable handed back holds that vector together with pointers to its elements. Writing
 * goes the other way, with each row cast back to T first. Data assets, shipped or not, pass
 * through the private Read, which makes a single record. The readers share the context from
 * ReadContext, so a lookup has to be set before reading for references to resolve.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/TypeId.h"
#include "engine/scene/AssetRegistry.h"
#include "engine/serialization/Binary.h"
#include "engine/serialization/Json.h"
#include "game/Core/App/Definitions/DataAssetById.h"
#include "game/Core/App/Definitions/DefinitionTable.h"
#include "game/Core/App/Definitions/DefinitionType.h"
#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Core/App/Definitions/InstanceWithInterfacesRegistrationBuilder.h"
#include "game/Core/App/Definitions/LazyDefinition.h"
#include "game/Core/App/ResourceSystem/AssetHandle.h"
#include "game/Core/App/ResourceSystem/TypeRegistry.h"

namespace game {

// The readers and writers of configuration record type T, made from its field visitor (JSON, the
// compact binary form, data assets, the container registration). Only the code that registers record
// types includes this header; users of the records see DefinitionType.h.
template <class T>
class DefinitionTypeOf final : public DefinitionType {
    static_assert(std::is_base_of_v<IDefinition, T>, "a definition type implements IDefinition");
    // ReadBinaryTable resizes a vector of T and Prototype makes one T, both without arguments.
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
        engine::JsonReadReport report;
        engine::JsonReadOptions options;
        options.report = &report;
        options.context = &ReadContext();
        engine::ReadJson(document.Root(), *records, options);
        ReportUnknownMembers(tableName, report.unknownMembers);
        // The table points into the vector's elements, so the vector must not change size from
        // here on.
        return DefinitionTable::Of(std::move(records));
    }

    DefinitionTable ReadBinaryTable(std::string_view bytes, std::string_view tableName) const override {
        auto records = std::make_shared<std::vector<T>>();
        // Row by row, so that an error names the row.
        engine::BinaryReader reader(
            std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), &ReadContext());
        // Declared outside the try so that the handler can tell which row failed.
        std::size_t row = 0;
        try {
            const std::int32_t count = reader.ReadCount();
            // Refusing a count above the bytes left keeps a corrupt count from causing a huge
            // allocation: 1000 with 12 bytes left throws before the resize. This takes a record to
            // need at least one byte.
            if (count > 0 && static_cast<std::size_t>(count) > reader.Remaining())
                throw engine::BinaryFormatException("Binary data at offset " +
                                                    std::to_string(reader.Offset()) + ": the count " +
                                                    std::to_string(count) + " runs past the data");
            // A count of zero or less gives an empty table.
            records->resize(count > 0 ? static_cast<std::size_t>(count) : 0);
            for (; row < records->size(); ++row) reader.Read((*records)[row]);
            if (reader.Remaining() != 0) {
                throw engine::BinaryFormatException(
                    "Binary data at offset " + std::to_string(reader.Offset()) + ": " +
                    std::to_string(reader.Remaining()) + " bytes follow the value");
            }
        } catch (const engine::BinaryFormatException& e) {
            // A failure while reading the third record gives "row 2". When the count itself fails
            // the vector is still empty, and when bytes are left over the row has reached the end,
            // so neither names a row.
            const std::string where =
                row < records->size() ? ": row " + std::to_string(row) + ": " : std::string(": ");
            throw engine::BinaryFormatException(std::string(tableName) + where + e.what());
        }
        return DefinitionTable::Of(std::move(records));
    }

    std::string WriteJsonTable(const DefinitionTable& table, int indent) const override {
        engine::JsonWriteOptions options;
        options.indent = indent;
        std::string text = "[";
        // Two rows with an indent give "[", then "{...},", "{...}" and "]" on their own lines; an
        // empty table gives "[]" at any indent.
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
        // The count goes first because ReadBinaryTable sizes its vector from it.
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
        // A missing asset gives an empty handle, while text that is present but cannot be read as
        // a T throws from Read.
        if (!text) return {};
        return AssetHandle::Of(Read(text->text, name, text->path), this);
    }

    void RegisterDataAsset(engine::ContainerBuilder& builder, LazyDefinition& definition) const override {
        // A record that exists already is registered as the instance itself. If it turns out not
        // to be a T, the lazy registration below is used.
        if (definition.IsCreated()) {
            if (T* created = dynamic_cast<T*>(definition.GetOrCreate())) {
                InstanceWithInterfacesRegistrationBuilder<T>(*created).Build(builder);
                return;
            }
        }
        // The lambda keeps a reference, so the definition must outlive the registration. It gives
        // null when the record cannot be made or is not a T.
        InstanceWithInterfacesRegistrationBuilder<T>([&definition]() -> T* {
            return dynamic_cast<T*>(definition.GetOrCreate());
        }).Build(builder);
    }

protected:
    const IDefinition& Prototype() const override {
        // Built on the first type test and shared by later ones.
        static const T prototype{};
        return prototype;
    }

private:
    // Members the record type does not have are dropped at read (a polymorphic member without its
    // "$type" loses its subtype's fields so); one warning per table names them.
    static void ReportUnknownMembers(std::string_view tableName, const std::vector<std::string>& paths) {
        if (paths.empty()) return;
        std::string message = std::string(tableName) + ": members that " + std::string(T::TypeName) +
                              " does not have were skipped: " + paths.front();
        if (paths.size() > 1) message += " and " + std::to_string(paths.size() - 1) + " more";
        engine::Log::Warning(message);
    }

    const T& Row(const DefinitionTable& table, std::size_t index) const {
        // A static_cast cannot go down from a virtual base, which IDefinition is for records found
        // by id or by type. A null row fails here too.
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
            // Anything from the first comma on is ignored: "Data.A, B" is compared as "Data.A".
            // With no comma the whole tag counts.
            if (name.substr(0, name.find(',')) != FullName()) {
                tag->Fail("the asset is a " + std::string(name) + ", not a " + FullName());
            }
        }
        auto record = std::make_shared<T>();
        engine::JsonReadOptions options;
        options.context = &ReadContext();
        engine::ReadJson(root, *record, options);
        // Set after the fields are read, so that a value from the text cannot replace it.
        if constexpr (std::is_base_of_v<DataAssetById, T>) record->SetAssetName(std::string(assetName));
        return record;
    }
};

// Registers T, a configuration record type, under its TypeName (with the subtypes of its polymorphic
// members, when it declares `static void RegisterSubtypes()`); registering it again does nothing.
template <class T>
const DefinitionType& RegisterDefinitionType() {
    // This runs at each call, even for a type registered before, so RegisterSubtypes must allow
    // being repeated.
    if constexpr (requires { T::RegisterSubtypes(); }) T::RegisterSubtypes();
    return static_cast<const DefinitionType&>(TypeRegistry::Add(std::make_unique<DefinitionTypeOf<T>>()));
}

// What FeatureTypes::Record<T>() (game/Utils/Installation/FeatureTypes.h) calls.
template <class T>
struct RecordTypeRegistration {
    static void Register() { RegisterDefinitionType<T>(); }
};

}  // namespace game
