#pragma once

#include <cstddef>
#include <string_view>
#include <type_traits>

#include "engine/serialization/SerializationContext.h"

// The field-visitor protocol. A record states its serialised fields once, in order, with their
// stored names, and that one list drives every form (JSON, Json.h; the compact binary table form,
// Binary.h; further forms such as the wire's are more visitor kinds):
//
//     struct ShopModuleState : StateBase {
//         static constexpr std::string_view TypeName = "Meta.Shop.ShopModuleState";
//         static constexpr std::int32_t Version = 1;
//         std::int64_t Coins = 0;
//         std::vector<Purchase> Purchases;
//         template <class V> void Visit(V& v) {
//             StateBase::Visit(v);            // base fields first
//             v("Version", Version);          // const: written, never read back
//             v("Coins", Coins);
//             v("Purchases", Purchases);
//         }
//     };
//
// - `TypeName` (optional): the record's full type name, for saved and configuration records and for
//   subtypes of polymorphic members (their "$type" tag). A subtype may also declare
//   `static constexpr std::string_view ModuleName`; its tag is then "TypeName, ModuleName".
// - A field passed as const or as a temporary (`v("Total", Total())`) is written but skipped by readers.
// - `v({"Name", 2}, Name)` also gives a field its position, for forms that store records by index;
//   forms keyed by name ignore it.
// - `void OnDeserialized(const engine::SerializationContext&)`, when a record has it, is called after
//   a reader has filled the record, to rebuild derived data with services of the context.
// - Renaming a C++ member never changes a stored form: the stored names are the strings given here.
//
// Member kinds every visitor kind supports (MemberKinds.h names them): bool; every integer width
// (64-bit in full); float; double; std::string; enumerations (integers; names where declared with
// ENGINE_ENUM_NAMES, see EnumNames.h); std::vector, std::array, std::set, std::unordered_set;
// std::optional; std::map and std::unordered_map keyed by strings, integers or named enumerations
// (and classes derived from these containers); records with Visit; std::unique_ptr / std::shared_ptr
// (nullable; a polymorphic pointee resolves through SubtypeRegistry.h, and may itself be a list, set
// or map type derived from the declared base); glm vectors and quaternions; DateTime and TimeSpan
// (CoreKinds.h); and any type with a SerializedAs specialisation (below).
//
// What a visitor kind V implements:
// - `static constexpr bool IsReader`: true when it fills records, false when it reads them out;
// - `template <class T> void operator()(FieldName name, T&& field)`: one call per visited field; a
//   reader leaves the field alone when IsWriteOnlyField<T>;
// - `const SerializationContext& Context() const`;
// - every member kind above in its own form: records by calling `Visit(*this)` (a writer casts const
//   away to do so and never changes the record), user kinds through SerializedAs<T> (a form may
//   handle a type natively first, such as the wire's timestamps);
// - polymorphic members: `template <class R> void VisitSubtype(R& object)`, visiting the fields of an
//   object whose subtype the registry resolved, and an entry in PolymorphicVisitorKinds
//   (SubtypeRegistry.h), with its header included by Subtypes.h. Visitor kinds live in this module.

namespace engine {

// The stored name of a field, and its position for index-keyed forms (-1 when it has none).
struct FieldName {
    template <std::size_t N>
    constexpr FieldName(const char (&literal)[N]) : name(literal, N - 1) {}
    constexpr FieldName(std::string_view fieldName) : name(fieldName) {}
    constexpr FieldName(std::string_view fieldName, int fieldIndex) : name(fieldName), index(fieldIndex) {}

    std::string_view name;
    int index = -1;
};

// Whether a visited field is write-only (a const lvalue or a temporary).
template <class T>
inline constexpr bool IsWriteOnlyField =
    std::is_const_v<std::remove_reference_t<T>> || !std::is_lvalue_reference_v<T>;

// Stores T through a stand-in form of a supported kind; specialise it for types that are neither
// records nor one of the kinds above (dates, scene references, asset references):
//
//     template <> struct engine::SerializedAs<AssetRef> {
//         using Form = std::string;
//         static Form Save(const AssetRef& value, const engine::SerializationContext& context);
//         static void Load(Form&& form, AssetRef& value, const engine::SerializationContext& context);
//     };
//
// Load may take the form by value, const reference or rvalue reference (a text form also as a
// std::string_view, which lets a reader hand over the text where it stands), and throws an
// engine::Exception (usually FormatException) on a form it cannot use; readers add the document and
// the path to the message.
template <class T>
struct SerializedAs;

template <class T>
concept HasSerializedForm = requires {
    typename SerializedAs<T>::Form;
};

// Records that visitor kind V can visit.
template <class T, class V>
concept VisitableBy = requires(T& record, V& visitor) {
    record.Visit(visitor);
};

template <class T>
concept HasAfterReadHook = requires(T& record, const SerializationContext& context) {
    record.OnDeserialized(context);
};

}  // namespace engine
