#pragma once

#include <string>
#include <string_view>
#include <typeindex>

#include "engine/di/TypeId.h"
#include "game/Core/App/ResourceSystem/ShippedContent.h"

namespace game {

class AssetHandle;

// A type that the content names by its full name ("Core.Localization.AvailableLanguagesConfig",
// "Engine.TextAsset"): an asset kind or a configuration record type. It knows how to load a shipped
// resource of its kind. Descriptors are made once, registered in TypeRegistry and never destroyed
// before the process ends.
class TypeDescriptor {
public:
    TypeDescriptor(std::string fullName, engine::TypeId id, std::type_index type);
    virtual ~TypeDescriptor() = default;
    TypeDescriptor(const TypeDescriptor&) = delete;
    TypeDescriptor& operator=(const TypeDescriptor&) = delete;

    // The namespace and the class: "Data.Idle.EnemyProgressionConfig".
    const std::string& FullName() const { return _fullName; }
    // The class alone: "EnemyProgressionConfig".
    std::string_view Name() const { return _name; }
    engine::TypeId Id() const { return _id; }
    std::type_index Type() const { return _type; }

    template <class T>
    bool Is() const {
        return _id == engine::TypeIdOf<T>();
    }

    // Loads the shipped resource `name` stored at `path` (a content path without extension) of
    // `content` as this type; an empty handle when the content has no such file. Throws on a file that
    // does not hold this type (naming the resource).
    virtual AssetHandle LoadShipped(const ShippedContent& content, std::string_view name,
                                    std::string_view path) const = 0;
    // Whether `content` has a file for `path` of this kind, without loading it.
    virtual bool ShippedExists(const ShippedContent& content, std::string_view path) const = 0;

private:
    std::string _fullName;
    std::string_view _name;
    engine::TypeId _id;
    std::type_index _type;
};

}  // namespace game
