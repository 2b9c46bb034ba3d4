/*
 * Converts between references and their stored text: SplitComponentIndex() takes the component
 * suffix off a path when loading, and DescribeReference() builds the asset name or path when
 * saving.
 */
#include "engine/scene/RefSerialization.h"

#include <charconv>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine::detail {

std::pair<std::string_view, int> SplitComponentIndex(std::string_view ref) {
    // The last '#' counts, so "A#B#2" gives "A#B" and 2. The returned path is a view into `ref`
    // and must not outlive its text.
    const std::size_t hash = ref.rfind('#');
    if (hash == std::string_view::npos) return {ref, 0};
    const std::string_view digits = ref.substr(hash + 1);
    int index = -1;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // from_chars stops at the first non-digit without an error, so the end check is what rejects
    // "1x".
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || index < 0) {
        throw FormatException("\"" + std::string(ref) + "\" has no valid component index after '#'");
    }
    return {ref.substr(0, hash), index};
}

RefForm DescribeReference(const SceneObject& object, int index) {
    RefForm form;
    const Scene& scene = object.GetScene();
    if (!scene.IsRunning() && !object.Parent()) {
        form.asset = object.Name();
        return form;
    }
    std::vector<const SceneObject*> chain;
    // The chain runs from the object up to its root, so the loop below walks it backwards to write
    // the root end first.
    for (const SceneObject* o = &object; o; o = o->Parent()) chain.push_back(o);
    std::string path;
    // Inside a template the path starts below its root; in a scene it starts with the root's name.
    const std::size_t top = scene.IsRunning() ? chain.size() : chain.size() - 1;
    for (std::size_t i = top; i-- > 0;) {
        if (!path.empty()) path += '/';
        path += chain[i]->Name();
    }
    if (path.empty()) path = ".";
    // Index 0 and the -1 passed for a plain object both leave the suffix out, which loads as index
    // 0.
    if (index > 0) path += "#" + std::to_string(index);
    form.ref = std::move(path);
    return form;
}

void ThrowMissingComponent(const SceneObject& object, std::string_view typeName, int index) {
    std::string message = "'" + object.Name() + "' has no ";
    if (index > 0) message += "component number " + std::to_string(index) + " of type ";
    message += std::string(typeName);
    throw FormatException(message);
}

}  // namespace engine::detail
