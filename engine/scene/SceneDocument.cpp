/*
 * Turns a JSON document into scene objects in two passes. Build() creates the tree of objects,
 * transforms and components recursively and queues the "fields" of each component; ReadFields()
 * later fills them, with this builder resolving the references they hold. A template resolves
 * paths from its own root and is attached to the storage last, whereas a scene resolves them
 * through the scene and so attaches its roots between the passes. Errors are reported as
 * exceptions.
 */
#include "engine/scene/SceneDocument.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/scene/AssetRegistry.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldCopy.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/Transform.h"
#include "engine/scene/detail/SceneSystemAccess.h"
#include "engine/serialization/JsonErrors.h"
#include "engine/serialization/JsonReader.h"

namespace engine {
namespace {

// The values held before reading serve as the defaults for keys the JSON leaves out, which is why
// Build() fills them from the template first.
struct ObjectHeader {
    std::string name;
    bool active = true;
    int layer = 0;
    std::string tag = "Untagged";
    template <class V>
    void Visit(V& v) {
        v("name", name);
        v("active", active);
        v("layer", layer);
        v("tag", tag);
    }
};

// Rotation is in Euler angles. These defaults suit a new object only; for an instance,
// ReadTransform() applies just the keys that are present.
struct TransformForm {
    Vector3 position{0.0f};
    Vector3 rotation{0.0f};
    Vector3 scale{1.0f};
    template <class V>
    void Visit(V& v) {
        v("position", position);
        v("rotation", rotation);
        v("scale", scale);
    }
};

// The defaults match those of a fresh RectTransform. ReadTransform() overwrites all but the
// rotation with the object's current values before reading.
struct RectTransformForm {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector2 anchoredPosition{0.0f};
    float z = 0;
    Vector3 rotation{0.0f};
    Vector3 scale{1.0f};
    template <class V>
    void Visit(V& v) {
        v("anchorMin", anchorMin);
        v("anchorMax", anchorMax);
        v("pivot", pivot);
        v("sizeDelta", sizeDelta);
        v("anchoredPosition", anchoredPosition);
        v("z", z);
        v("rotation", rotation);
        v("scale", scale);
    }
};

// A component is enabled unless the document says otherwise.
struct ComponentHeader {
    std::string type;
    bool enabled = true;
    template <class V>
    void Visit(V& v) {
        v("type", type);
        v("enabled", enabled);
    }
};

// Builds the objects of one document, then reads the component fields once every object exists, so
// that references may point forward.
class DocumentBuilder final : public DocumentReferences {
public:
    DocumentBuilder(Scene& scene, AssetRegistry* assets) : _scene(scene), _assets(assets) {
        // The context refers to this builder and the options point to the member context, so a
        // builder must stay where it was constructed; a copy would still use the first one's
        // context.
        _context.Set<DocumentReferences>(this);
        _options.context = &_context;
    }

    std::unique_ptr<SceneObject> Build(const JsonValue& json, std::string_view defaultName) {
        if (!json.IsObject()) json.FailExpected("an object");
        std::unique_ptr<SceneObject> object;
        ObjectHeader header;
        header.name = std::string(defaultName);
        const std::optional<JsonValue> templateName = json.Find("template");
        if (templateName) {
            object = Instance(*templateName);
            // Keys the document leaves out keep the copy's values: for a template on layer 8 and a
            // document that gives only "template" and "name", the name changes and the layer stays
            // 8.
            header.name = object->Name();
            header.active = object->ActiveSelf();
            header.layer = object->Layer();
            header.tag = object->Tag();
        }
        JsonReader(_options).Read(json, header);
        // A new object is made only now because it needs the name from the header; an instance
        // already exists and is renamed below.
        if (!object) object = SceneSystemAccess::NewObject(_scene, header.name);
        object->SetName(header.name);
        // Checked before SetFlags() stores it; the failure is reported at the "layer" value.
        if (header.layer < 0 || header.layer >= SceneObject::kLayerCount) {
            json.Get("layer").Fail("a layer must be between 0 and 31, got " + std::to_string(header.layer));
        }
        SceneSystemAccess::SetFlags(*object, header.active, header.layer, header.tag);
        ReadTransform(json, *object, templateName.has_value());
        if (auto components = json.Find("components")) {
            if (!components->IsArray()) components->FailExpected("an array");
            // On an instance these come on top of the components copied from the template; the
            // entries do not replace or edit the copied ones. Children below are added in the same
            // way.
            for (JsonValue entry : components->Elements()) AddComponent(entry, *object);
        }
        if (auto children = json.Find("children")) {
            if (!children->IsArray()) children->FailExpected("an array");
            for (JsonValue child : children->Elements()) {
                // Each child is complete, with its own descendants, before it is attached. If one
                // throws, the unique pointers on the way up free the partial tree.
                SceneSystemAccess::AttachChild(*object, Build(child, "New Object"));
            }
        }
        return object;
    }

    // Call once, after every Build() of the document and while the built objects are alive, since
    // the queue holds plain component pointers. Entries are read in document order, a parent's
    // before its children's, and the first failure stops the pass.
    void ReadFields() {
        for (auto& [component, fields] : _fields) component->Type().readFields(*component, fields, _options);
    }

    // Selects template mode for ResolvePath(), so it has to come before ReadFields(). Without it,
    // paths are looked up in the scene.
    void SetRoot(SceneObject* root) { _root = root; }

    SceneObject& ResolvePath(std::string_view path) override {
        SceneObject* found = nullptr;
        // With a root set, "Body/Muzzle" is searched below that root. Without one, the first name
        // must be a scene root, as in "Player/Body/Muzzle".
        if (_root) {
            if (path.empty() || path == ".") {
                found = _root;
            } else if (Transform* t = _root->GetTransform().Find(path)) {
                found = &t->GetObject();
            }
        } else {
            found = _scene.FindByPath(path);
        }
        if (!found) throw FormatException("no object at \"" + std::string(path) + "\" in this document");
        return *found;
    }

    SceneObject& ResolveAsset(std::string_view name) override {
        if (!_assets)
            throw FormatException("no asset registry to find the template \"" + std::string(name) + "\"");
        // Returns the shared template root itself, not a copy as Instance() does, so the reference
        // names the asset.
        SceneObject* asset = _assets->TryLoadTemplate(name);
        if (!asset) throw FormatException("no template asset named \"" + std::string(name) + "\"");
        return *asset;
    }

private:
    // A detached copy of the template named by `name`, whose callbacks have not run. Its inner
    // references point to the copy; those to other assets are kept.
    std::unique_ptr<SceneObject> Instance(const JsonValue& name) {
        if (!name.IsString()) name.FailExpected("a template name");
        const std::string templateName(name.AsString());
        if (!_assets) name.Fail("no asset registry to find the template \"" + templateName + "\"");
        SceneObject* original = nullptr;
        // Loading may build the other template from its own document. A JSON error in there is
        // reported again at the name in this document, with the inner message kept.
        try {
            original = _assets->TryLoadTemplate(templateName);
        } catch (const JsonException& e) {
            name.Fail(std::string("the template does not build: ") + e.what());
        }
        if (!original) name.Fail("no template asset named \"" + templateName + "\"");
        ReferenceRemap remap;
        SceneSystemAccess::Pairs pairs;
        // The whole tree is cloned before any field is copied, because a field may refer to an
        // object anywhere in the template and the remap must know its copy by then.
        std::unique_ptr<SceneObject> copy = SceneSystemAccess::Clone(*original, _scene, remap, pairs);
        for (const auto& [from, to] : pairs) {
            // Types without a copyFields function are skipped, so their components keep the state
            // the clone gave them.
            if (from->Type().copyFields) from->Type().copyFields(*from, *to, remap);
        }
        return copy;
    }

    // Members left out keep what the object has: defaults for a new object, the template's
    // placement for an instance.
    void ReadTransform(const JsonValue& json, SceneObject& object, bool instance) {
        auto plain = json.Find("transform");
        auto rect = json.Find("rectTransform");
        if (plain && rect) rect->Fail("an object has either \"transform\" or \"rectTransform\"");
        // For a new object every value is applied, defaults included. For an instance only the
        // keys present count: with "position" alone, the template's rotation and scale stay, where
        // the form's defaults would have reset them to 0 and 1.
        auto given = [instance](const JsonValue& form, std::string_view key) {
            return !instance || form.Find(key).has_value();
        };
        if (plain) {
            TransformForm form;
            JsonReader(_options).Read(*plain, form);
            Transform& t = object.GetTransform();
            if (given(*plain, "position")) t.SetLocalPosition(form.position);
            if (given(*plain, "rotation")) t.SetLocalRotation(Euler(form.rotation));
            if (given(*plain, "scale")) t.SetLocalScale(form.scale);
        } else if (rect) {
            // Only a new object may gain a rect transform here; an instance must already have one
            // from its template.
            if (instance && !object.GetRectTransform())
                rect->Fail("the template's root has a plain transform, not a rect transform");
            RectTransform& r = object.AddRectTransform();
            RectTransformForm form;
            // Loading the current values first lets the setters below run unconditionally, as a
            // missing key just writes back what was there. Rotation is left out because the form
            // holds Euler angles, so it is guarded by given() instead.
            form.anchorMin = r.AnchorMin();
            form.anchorMax = r.AnchorMax();
            form.pivot = r.Pivot();
            form.sizeDelta = r.SizeDelta();
            form.anchoredPosition = r.AnchoredPosition();
            form.z = r.LocalPosition().z;
            form.scale = r.LocalScale();
            JsonReader(_options).Read(*rect, form);
            r.SetAnchorMin(form.anchorMin);
            r.SetAnchorMax(form.anchorMax);
            r.SetPivot(form.pivot);
            r.SetSizeDelta(form.sizeDelta);
            r.SetAnchoredPosition(form.anchoredPosition);
            // Local x and y follow from the anchors and the anchored position, so they are passed
            // back as they are and only z changes. This must follow the setters above; older x and
            // y would overwrite the anchored position just read.
            r.SetLocalPosition({r.LocalPosition().x, r.LocalPosition().y, form.z});
            if (given(*rect, "rotation")) r.SetLocalRotation(Euler(form.rotation));
            r.SetLocalScale(form.scale);
        }
    }

    void AddComponent(const JsonValue& entry, SceneObject& object) {
        if (!entry.IsObject()) entry.FailExpected("an object");
        ComponentHeader header;
        JsonReader(_options).Read(entry, header);
        // Kept so that the errors below point at the "type" value and not at the whole entry.
        const JsonValue typeValue = entry.Get("type");
        const ComponentType* type = ComponentRegistry::Find(header.type);
        if (!type) typeValue.Fail("unknown component type \"" + header.type + "\"");
        if (!type->create)
            typeValue.Fail("component type \"" + header.type + "\" has no default constructor");
        if (type->type == &typeid(Transform) || type->type == &typeid(RectTransform)) {
            typeValue.Fail(
                "the transform is given by \"transform\" or \"rectTransform\", not as a component");
        }
        Component& component = object.AddComponent(*type);
        // Set while the object is still detached, so a disabled component is already marked when
        // BuildTemplate() activates the tree.
        SceneSystemAccess::SetEnabledFlag(component, header.enabled);
        if (auto fields = entry.Find("fields")) {
            if (!fields->IsObject()) fields->FailExpected("an object");
            if (type->readFields) {
                // Only queued here, since a reference in these fields may name an object that has
                // not been built yet.
                _fields.emplace_back(&component, *fields);
            } else if (fields->Size() > 0) {
                fields->Fail("component type \"" + header.type + "\" has no serialised fields");
            }
        }
    }

    Scene& _scene;
    // May be null; then a "template" key or an asset reference fails with an error, while
    // documents without either still build.
    AssetRegistry* _assets;
    // Null while building and for scene documents; not owned.
    SceneObject* _root = nullptr;
    SerializationContext _context;
    JsonReadOptions _options;
    std::vector<std::pair<Component*, JsonValue>> _fields;
};

}  // namespace

SceneObject& SceneDocument::BuildTemplate(const JsonValue& document, Scene& storage,
                                          std::string_view defaultName, AssetRegistry* assets) {
    DocumentBuilder builder(storage, assets);
    std::unique_ptr<SceneObject> root = builder.Build(document, defaultName);
    // The pointer stays valid after the move below, because moving the unique pointer does not
    // move the object.
    builder.SetRoot(root.get());
    builder.ReadFields();
    // Attached only once the fields are read. If anything above throws, `root` frees the tree and
    // the storage never held it.
    SceneObject& attached = SceneSystemAccess::AttachRoot(storage, std::move(root));
    SceneSystemAccess::Activate(attached);
    return attached;
}

void SceneDocument::BuildScene(const JsonValue& document, Scene& scene, AssetRegistry* assets) {
    if (!document.IsObject()) document.FailExpected("an object");
    DocumentBuilder builder(scene, assets);
    std::vector<std::unique_ptr<SceneObject>> roots;
    if (auto objects = document.Find("objects")) {
        if (!objects->IsArray()) objects->FailExpected("an array");
        // All roots are built detached first, so an error in the third object leaves none of the
        // first two in the scene.
        for (JsonValue object : objects->Elements()) roots.push_back(builder.Build(object, "New Object"));
    }
    // Paths resolve against the scene, so the roots are attached before the fields are read; the
    // scene does not run yet, so nothing awakes.
    std::vector<SceneObject*> attached;
    // Ownership passes to the scene here; the plain pointers are kept for the cleanup below.
    for (auto& root : roots) attached.push_back(&SceneSystemAccess::AttachRoot(scene, std::move(root)));
    try {
        builder.ReadFields();
    } catch (...) {
        // The scene owns the roots by now, so unwinding would not free them. Each is destroyed by
        // hand before the error goes on to the caller, who gets the scene without this document's
        // objects.
        for (SceneObject* root : attached) DestroyImmediate(*root);
        throw;
    }
}

}  // namespace engine
