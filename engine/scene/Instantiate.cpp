/*
 * Copies an object tree in two passes, then links and activates it. Clone builds the objects and
 * components, recording each original with its copy in a remap and a pair list; the second pass
 * copies serialised fields over those pairs. The result is linked under the parent or into the
 * scene's roots, placed, passed to beforeActivation and finally activated, in that order.
 */
#include "engine/scene/Instantiate.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/scene/FieldCopy.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/detail/SceneSystemAccess.h"

namespace engine {

namespace {

// The remap and the component pairs of an Instantiate, kept per thread so that copies reuse their room.
// A copy made while another is in progress (a constructor that instantiates) gets its own.
struct CopyScratch {
    ReferenceRemap remap;
    SceneSystemAccess::Pairs pairs;
    bool inUse = false;
};

// Lends the thread's scratch to one copy, or a private one when that is already in use. The
// destructor empties the shared scratch and gives it back, also when the copy throws.
class ScratchLease {
public:
    ScratchLease() : _shared(Shared()) {
        if (_shared.inUse) {
            _own = std::make_unique<CopyScratch>();
            _scratch = _own.get();
        } else {
            _shared.inUse = true;
            _scratch = &_shared;
        }
    }
    ~ScratchLease() {
        if (_scratch != &_shared) return;
        _shared.remap.Clear();
        _shared.pairs.clear();
        _shared.inUse = false;
    }
    ScratchLease(const ScratchLease&) = delete;
    ScratchLease& operator=(const ScratchLease&) = delete;

    CopyScratch& operator*() { return *_scratch; }

private:
    static CopyScratch& Shared() {
        thread_local CopyScratch scratch;
        return scratch;
    }

    CopyScratch& _shared;
    std::unique_ptr<CopyScratch> _own;
    CopyScratch* _scratch = nullptr;
};

}  // namespace

// Copies `original` into a detached tree: nothing in it is active in the hierarchy, so no callback runs.
std::unique_ptr<SceneObject> SceneSystemAccess::Clone(const SceneObject& original, Scene& scene,
                                                      ReferenceRemap& remap, Pairs& pairs) {
    std::unique_ptr<SceneObject> copy = NewObject(scene, original.Name());
    copy->_activeSelf = original._activeSelf;
    copy->_layer = original._layer;
    copy->_tag = original._tag;
    // Comes before the placement copy and the remap entry, since both use `copy->_transform`.
    if (original._transform->IsRect()) copy->AddRectTransform();
    copy->_transform->CopyPlacementFrom(*original._transform);
    remap.Add(original, *copy);
    remap.Add(*original._transform, *copy->_transform);
    copy->_components.reserve(original._components.size());
    copy->_children.reserve(original._children.size());
    // Index 0 is left out: the transform has been copied and mapped above.
    for (std::size_t i = 1; i < original._components.size(); ++i) {
        const Component& component = *original._components[i];
        if (component._destroyed) continue;
        const ComponentType& type = *component._type;
        // A throw here drops the partial tree through `copy`, before anything is linked to the
        // parent or the scene's roots.
        if (!type.create) {
            throw NotSupportedException("Component " + type.name + " of '" + original.Name() +
                                        "' has no default constructor and cannot be instantiated");
        }
        Component& added = copy->Attach(type.create(), type);
        added._enabled = component._enabled;
        remap.Add(component, added);
        pairs.emplace_back(&component, &added);
    }
    for (const auto& child : original._children) {
        std::unique_ptr<SceneObject> childCopy = Clone(*child, scene, remap, pairs);
        childCopy->_parent = copy.get();
        copy->_children.push_back(std::move(childCopy));
    }
    return copy;
}

SceneObject& SceneSystemAccess::Instantiate(const SceneObject& original, Transform* parent,
                                            bool worldPositionStays, const InstantiateOptions& options) {
    if (!original.IsAlive()) throw ArgumentException("The object to instantiate was destroyed");
    if (parent && !parent->IsAlive())
        throw ArgumentException("The parent to instantiate under was destroyed");
    SceneSystem& system = original.GetScene().System();
    // Without a parent the copy goes to the active scene, which can differ from the original's own
    // scene.
    Scene& scene = parent ? parent->GetObject().GetScene() : system.ActiveScene();

    std::unique_ptr<SceneObject> root;
    {
        // The lease ends before beforeActivation and the activation below, so an Instantiate
        // called from either can take the shared scratch again.
        ScratchLease lease;
        ReferenceRemap& remap = (*lease).remap;
        Pairs& pairs = (*lease).pairs;
        root = Clone(original, scene, remap, pairs);
        // Only the root is renamed: "Crate" becomes "Crate(Clone)", while its children keep their
        // names.
        root->_name += "(Clone)";
        // Fields wait until the whole tree is mapped; otherwise a reference from the first child
        // to the second would still lead to the original.
        for (const auto& [from, to] : pairs) {
            if (from->_type->copyFields) from->_type->copyFields(*from, *to, remap);
        }
    }

    // Moving the unique_ptr does not move the object, so this reference stays valid after `root`
    // is given away.
    SceneObject& copy = *root;
    if (parent) {
        root->_parent = &parent->GetObject();
        parent->GetObject()._children.push_back(std::move(root));
    } else {
        scene._roots.push_back(std::move(root));
    }
    Transform& transform = copy.GetTransform();
    transform.Invalidate();
    // When this is skipped, the local placement that Clone copied stands, now relative to the new
    // parent.
    if (!parent || worldPositionStays) {
        const Transform& source = original.GetTransform();
        transform.SetPosition(source.Position());
        transform.SetRotation(source.Rotation());
        const Vector3 worldScale = source.LossyScale();
        const Vector3 parentScale = parent ? parent->LossyScale() : Vector3(1.0f);
        // The local scale is the world scale divided by the parent's, per axis: 6 under a parent
        // of 2 gives 3. A parent axis of 0 gives 0 instead of infinity or NaN.
        auto divide = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
        transform.SetLocalScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                                 divide(worldScale.z, parentScale.z)});
    }
    if (options.beforeActivation) options.beforeActivation(copy);
    // beforeActivation may destroy the copy, in which case activation is skipped.
    if (copy.IsAlive()) system.RefreshActivation(copy, true);
    return copy;
}

void SceneSystemAccess::Activate(SceneObject& root) {
    root.GetScene().System().RefreshActivation(root, true);
}

SceneObject& Instantiate(const SceneObject& original, Transform* parent, bool worldPositionStays,
                         const InstantiateOptions& options) {
    return SceneSystemAccess::Instantiate(original, parent, worldPositionStays, options);
}

}  // namespace engine
