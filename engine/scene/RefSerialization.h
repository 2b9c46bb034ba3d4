#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Exceptions.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/serialization/SerializationContext.h"
#include "engine/serialization/Visitor.h"

// The stored form of a Ref field in scene and template documents:
//     {"ref": "Body/Muzzle"}     an object of the same document, by path of names from the document's
//                                root ("." is the template root itself; a scene's paths start with a
//                                root object's name);
//     {"ref": "Body/Muzzle#1"}   the second matching component there;
//     {"asset": "Bullet"}        the root of the template asset named "Bullet";
//     null                       no target.
// The declared type of the field picks the target: the object for Ref<SceneObject>, else the first
// component of that type (or the one of the given index) on the object.
namespace engine {

struct RefForm {
    std::optional<std::string> ref;
    std::optional<std::string> asset;
    template <class V>
    void Visit(V& v) {
        v("ref", ref);
        v("asset", asset);
    }
};

// What a document reader puts in the serialisation context to resolve references.
class DocumentReferences {
public:
    virtual ~DocumentReferences() = default;
    // The object at `path` in the document; throws FormatException when there is none.
    virtual SceneObject& ResolvePath(std::string_view path) = 0;
    // The root of the template asset `name`; throws FormatException when there is none.
    virtual SceneObject& ResolveAsset(std::string_view name) = 0;
};

namespace detail {

// "path#index" -> path and index (0 without a suffix). Throws FormatException for a bad index.
std::pair<std::string_view, int> SplitComponentIndex(std::string_view ref);
// The stored form of a reference to `object` (component number `index` of its type when >= 0).
RefForm DescribeReference(const SceneObject& object, int index);
[[noreturn]] void ThrowMissingComponent(const SceneObject& object, std::string_view typeName, int index);

}  // namespace detail

template <class T>
struct SerializedAs<Ref<T>> {
    using Form = std::optional<RefForm>;

    static Form Save(const Ref<T>& value, const SerializationContext&) {
        T* target = value.Get();
        if (!target) return std::nullopt;
        if constexpr (std::is_same_v<std::remove_cv_t<T>, SceneObject>) {
            return detail::DescribeReference(*target, -1);
        } else {
            const auto* component = dynamic_cast<const Component*>(target);
            const SceneObject& object = component->GetObject();
            int index = 0;
            for (T* candidate : object.template GetComponents<T>()) {
                if (candidate == target) break;
                ++index;
            }
            return detail::DescribeReference(object, index);
        }
    }

    static void Load(Form&& form, Ref<T>& value, const SerializationContext& context) {
        value.Reset();
        if (!form) return;
        if (form->ref.has_value() == form->asset.has_value()) {
            throw FormatException("a reference names either \"ref\" or \"asset\"");
        }
        auto* references = context.Find<DocumentReferences>();
        if (!references)
            throw FormatException("references are read only inside scene and template documents");
        const auto [path, index] = form->ref ? detail::SplitComponentIndex(*form->ref)
                                             : std::pair<std::string_view, int>(*form->asset, 0);
        SceneObject& object = form->ref ? references->ResolvePath(path) : references->ResolveAsset(path);
        if constexpr (std::is_same_v<std::remove_cv_t<T>, SceneObject>) {
            value = Ref<T>(object);
        } else {
            const auto candidates = object.template GetComponents<T>();
            if (index >= static_cast<int>(candidates.size())) {
                detail::ThrowMissingComponent(object, DemangledTypeName(typeid(T)), index);
            }
            value = Ref<T>(candidates[static_cast<std::size_t>(index)]);
        }
    }
};

}  // namespace engine
