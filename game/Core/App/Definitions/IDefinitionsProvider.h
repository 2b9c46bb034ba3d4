#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/di/TypeId.h"
#include "game/Core/App/Definitions/DefinitionType.h"
#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Core/App/Definitions/InvalidCastException.h"

namespace game {

// The lookup of every definition: single records by type, records by id, all records of a kind.
// Records are made on first use (data assets); lookups run on the main thread.
class IDefinitionsProvider {
public:
    virtual ~IDefinitionsProvider() = default;

    // The data version (0).
    virtual std::int32_t Version() const = 0;

    // The single record of exactly type T (asking by a base or an interface finds nothing). Throws
    // KeyNotFoundException when there is none, InvalidOperationException when it cannot be loaded.
    template <class T>
    T& Get() {
        return Created<T>(FindSingle(engine::TypeIdOf<T>(), engine::TypeNameOf<T>()),
                          engine::TypeNameOf<T>());
    }

    // The record with that id, as a T. Throws KeyNotFoundException for an unknown id,
    // InvalidCastException when the record is of another type, InvalidOperationException when it
    // cannot be loaded.
    template <class T>
    T& Get(std::string_view id) {
        return Created<T>(FindById(id), id);
    }

    // Whether a record with that id exists and is a T; `result` is it, or null. Never throws for an
    // unknown id.
    template <class T>
    bool TryGet(std::string_view id, T*& result) {
        result = nullptr;
        ILazyDefinition* definition = TryFindById(id);
        if (!definition) return false;
        result = dynamic_cast<T*>(definition->GetOrCreate());
        return result != nullptr;
    }

    // Every record whose type is T or derives from or implements T, in install order (table rows first,
    // then the data assets in resources-map order), made on the first call for T; later calls return
    // the same list.
    template <class T>
    const std::vector<T*>& GetAllOf() {
        const engine::TypeId key = engine::TypeIdOf<T>();
        if (const std::shared_ptr<void>& cached = CachedRequest(key))
            return *static_cast<const std::vector<T*>*>(cached.get());
        auto list = std::make_shared<std::vector<T*>>();
        const DefinitionType* lastType = nullptr;
        bool lastMatches = false;
        for (ILazyDefinition* definition : GetAll()) {
            const DefinitionType& type = definition->Type();
            if (&type != lastType) {
                lastType = &type;
                lastMatches = type.IsA<T>();
            }
            if (!lastMatches) continue;
            if (T* record = dynamic_cast<T*>(definition->GetOrCreate())) list->push_back(record);
        }
        const std::vector<T*>& result = *list;
        CachedRequest(key) = std::move(list);
        return result;
    }

    // Every definition, in install order, not created.
    virtual const std::vector<ILazyDefinition*>& GetAll() const = 0;

    // The extra data of the definition with that id (empty for table records). Throws
    // KeyNotFoundException for an unknown id.
    virtual const ExtraDataMap& GetExtraData(std::string_view defId) = 0;

    // The T whose id the extra data of `defId` keeps under T's short type name (the group of a
    // record). Throws KeyNotFoundException for an unknown id or a missing entry.
    template <class T>
    T& GetFromExtraData(std::string_view defId) {
        const std::string_view key = ShortTypeName<T>();
        const ExtraDataMap& extraData = GetExtraData(defId);
        auto found = extraData.find(key);
        if (found == extraData.end()) {
            throw engine::KeyNotFoundException("The definition \"" + std::string(defId) +
                                               "\" has no extra data \"" + std::string(key) + "\"");
        }
        return Get<T>(found->second);
    }

    // "EnemyProgressionConfig" of "Data.Idle.EnemyProgressionConfig".
    template <class T>
    static std::string_view ShortTypeName() {
        const std::string_view name = T::TypeName;
        const std::size_t dot = name.rfind('.');
        return dot == std::string_view::npos ? name : name.substr(dot + 1);
    }

protected:
    // The single definition of exactly that type; throws KeyNotFoundException.
    virtual ILazyDefinition& FindSingle(engine::TypeId type, std::string_view typeName) = 0;
    // The definition with that id; throws KeyNotFoundException.
    virtual ILazyDefinition& FindById(std::string_view id) = 0;
    virtual ILazyDefinition* TryFindById(std::string_view id) = 0;
    // The slot of the list GetAllOf keeps for a requested type (empty until it is made).
    virtual std::shared_ptr<void>& CachedRequest(engine::TypeId type) = 0;

private:
    template <class T>
    static T& Created(ILazyDefinition& definition, std::string_view name) {
        IDefinition* created = definition.GetOrCreate();
        if (!created) {
            throw engine::InvalidOperationException("The definition " + std::string(name) +
                                                    " could not be loaded");
        }
        T* record = dynamic_cast<T*>(created);
        if (!record) {
            throw InvalidCastException("The definition " + std::string(name) + " is a " +
                                       created->Type().FullName() + ", not a " +
                                       std::string(engine::TypeNameOf<T>()));
        }
        return *record;
    }
};

}  // namespace game
