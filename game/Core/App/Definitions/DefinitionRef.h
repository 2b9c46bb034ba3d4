#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Exceptions.h"
#include "engine/di/TypeId.h"
#include "engine/serialization/Visitor.h"
#include "game/Core/App/Definitions/DefinitionLookup.h"
#include "game/Core/App/Definitions/IDefinition.h"

namespace game {

// A reference from one configuration record to another (a resource, a part, a pet...), stored as the
// referenced record's id. Read from content, it finds its record through the installation's
// DefinitionLookup on first use, so every reference to one id gives the same object and the order in
// which tables and data assets are read does not matter. Made in code, it holds the record itself.
// Records are read-only once loaded, so the reference gives a const T.
template <class T>
class DefinitionRef {
public:
    DefinitionRef() = default;
    // The record itself (null: no reference).
    DefinitionRef(const T* definition) : _resolved(definition) {
        if (definition) _id = IdOf(*definition);
    }
    DefinitionRef(const T& definition) : DefinitionRef(&definition) {}
    // An id to find through `lookup` (null: the id resolves to nothing).
    DefinitionRef(std::string id, const DefinitionLookup* lookup) : _id(std::move(id)), _lookup(lookup) {}

    // The id of the referenced record; empty when none is set.
    const std::string& Id() const { return _id; }
    bool IsSet() const { return _resolved != nullptr || !_id.empty(); }
    explicit operator bool() const { return IsSet(); }

    // The record; null when none is set. Throws KeyNotFoundException when the id names no record of
    // the installation (or the record was read without one), InvalidCastException when it is no T.
    const T* Get() const {
        if (_resolved || _id.empty()) return _resolved;
        const IDefinition* found = _lookup ? _lookup->Find(_id) : nullptr;
        if (!found) DefinitionLookup::ThrowMissing(_id);
        const T* typed = dynamic_cast<const T*>(found);
        if (!typed) DefinitionLookup::ThrowNotA(_id, *found, engine::TypeNameOf<T>());
        _resolved = typed;
        return _resolved;
    }
    // The same, null instead of the errors.
    const T* TryGet() const noexcept {
        try {
            return Get();
        } catch (const engine::Exception&) {
            return nullptr;
        }
    }
    const T* operator->() const { return Get(); }
    const T& operator*() const { return *Get(); }

    // References are equal when they name the same id (or hold the same record without an id).
    friend bool operator==(const DefinitionRef& a, const DefinitionRef& b) {
        if (a._id.empty() && b._id.empty()) return a._resolved == b._resolved;
        return a._id == b._id;
    }

private:
    static std::string IdOf(const T& definition) {
        if constexpr (std::is_base_of_v<IDefinitionById, T>) {
            return definition.Id();
        } else if (const auto* byId = dynamic_cast<const IDefinitionById*>(&definition)) {
            return byId->Id();
        } else {
            return {};
        }
    }

    std::string _id;
    mutable const T* _resolved = nullptr;
    const DefinitionLookup* _lookup = nullptr;
};

}  // namespace game

// Stored as the id ("" for none).
template <class T>
struct engine::SerializedAs<game::DefinitionRef<T>> {
    using Form = std::string;
    static std::string Save(const game::DefinitionRef<T>& value, const engine::SerializationContext&) {
        return value.Id();
    }
    static void Load(std::string&& id, game::DefinitionRef<T>& value,
                     const engine::SerializationContext& context) {
        value = id.empty() ? game::DefinitionRef<T>()
                           : game::DefinitionRef<T>(std::move(id), game::DefinitionLookup::Of(context));
    }
};
