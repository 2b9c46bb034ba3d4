#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Exceptions.h"
#include "engine/serialization/Visitor.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"

namespace game {

// A definition named by its id in another configuration record or data asset (a booster's conditions,
// the boosters an effect applies). Stored as the id, null for none; linked to the record once the
// definitions are installed (IDefinitionWithReferences), or set to a record directly by code that
// builds definitions itself. Read-only once linked; main thread.
template <class T>
class DefinitionReference {
public:
    DefinitionReference() = default;
    DefinitionReference(const T* target) : _target(target) {}
    explicit DefinitionReference(std::string id) : _id(std::move(id)) {}

    // The id (the target's when it was set directly); empty for none. T must be complete wherever this is
    // used: whether it has an id must not differ between the files that read it.
    const std::string& Id() const {
        static_assert(sizeof(T) > 0,
                      "the referenced definition's class must be complete where its id is read");
        if constexpr (requires(const T& t) { t.Id(); }) {
            if (_id.empty() && _target) return _target->Id();
        }
        return _id;
    }
    bool IsSet() const { return _target != nullptr || !_id.empty(); }
    // The record; null for none and until linked.
    const T* Get() const { return _target; }
    const T* operator->() const { return _target; }
    explicit operator bool() const { return _target != nullptr; }

    // Finds the record of the id. Throws InvalidOperationException naming `owner`, `field` and the id
    // when there is no record of that id or it is not a T. Nothing happens for none.
    void Link(IDefinitionsProvider& definitions, std::string_view owner, std::string_view field) {
        if (_target || _id.empty()) return;
        T* found = nullptr;
        if (!definitions.TryGet<T>(_id, found)) {
            throw engine::InvalidOperationException(std::string(owner) + ": the field " + std::string(field) +
                                                    " names \"" + _id + "\", which is no " +
                                                    std::string(T::TypeName) + " of the definitions");
        }
        _target = found;
    }

private:
    std::string _id;
    const T* _target = nullptr;
};

// A definition that names other definitions: linked once every definition is installed, so that a
// missing id fails the start with the asset and field it stands in.
class IDefinitionWithReferences {
public:
    virtual ~IDefinitionWithReferences() = default;
    // Links every reference; throws what DefinitionReference::Link throws.
    virtual void LinkReferences(IDefinitionsProvider& definitions) = 0;

    // Links every definition of `definitions` that has references, in install order.
    static void LinkAll(IDefinitionsProvider& definitions);
};

}  // namespace game

namespace engine {

template <class T>
struct SerializedAs<game::DefinitionReference<T>> {
    using Form = std::optional<std::string>;
    static Form Save(const game::DefinitionReference<T>& value, const SerializationContext&) {
        if (!value.IsSet()) return std::nullopt;
        return value.Id();
    }
    static void Load(Form&& form, game::DefinitionReference<T>& value, const SerializationContext&) {
        value = form && !form->empty() ? game::DefinitionReference<T>(std::move(*form))
                                       : game::DefinitionReference<T>();
    }
};

}  // namespace engine
