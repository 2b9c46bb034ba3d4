/*
 * Teaches the type registry to find and load text assets, object templates and audio clips in the
 * shipped content. Each kind is a TypeDescriptor that works on a content path: ShippedExists only
 * looks for a file, while LoadShipped wraps the loaded object in an AssetHandle, which is empty
 * when nothing was found. Register has to run before resource entries naming these kinds are
 * constructed, since an entry resolves its type name only at that moment.
 */
#include "game/Core/App/ResourceSystem/EngineAssetTypes.h"

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Exceptions.h"
#include "engine/scene/AssetRegistry.h"
#include "engine/scene/SceneObject.h"
#include "game/Core/App/ResourceSystem/AssetHandle.h"
#include "game/Core/App/ResourceSystem/TypeRegistry.h"

namespace game {
namespace {

constexpr std::string_view TemplatesFolder = "Templates/";

// Extensions are appended as given, so each carries its own dot, and an empty one tests the path
// itself.
bool AnyExists(const engine::AssetRegistry& assets, std::string_view path,
               std::initializer_list<std::string_view> extensions) {
    for (std::string_view extension : extensions) {
        if (assets.Exists(std::string(path) + std::string(extension))) return true;
    }
    return false;
}

class TextAssetType final : public TypeDescriptor {
public:
    TextAssetType()
        : TypeDescriptor(std::string(EngineAssetTypes::TextAsset), engine::TypeIdOf<engine::TextAsset>(),
                         typeid(engine::TextAsset)) {}

    AssetHandle LoadShipped(const ShippedContent& content, std::string_view,
                            std::string_view path) const override {
        return AssetHandle::Of(content.assets.TryLoadText(path), this);
    }
    bool ShippedExists(const ShippedContent& content, std::string_view path) const override {
        // "Texts/a" is accepted when "Texts/a", "Texts/a.json" or "Texts/a.txt" exists.
        return AnyExists(content.assets, path, {"", ".json", ".txt"});
    }
};

class TemplateType final : public TypeDescriptor {
public:
    TemplateType()
        : TypeDescriptor(std::string(EngineAssetTypes::SceneObject), engine::TypeIdOf<engine::SceneObject>(),
                         typeid(engine::SceneObject)) {}

    AssetHandle LoadShipped(const ShippedContent& content, std::string_view name,
                            std::string_view path) const override {
        engine::SceneObject* root = content.assets.TryLoadTemplate(TemplateName(name, path));
        // The pointer made below shares ownership with nothing: it refers to the root but does not
        // delete it. A weak handle made from it cannot be locked again, so a repeated load comes
        // back here and asks the scene system for the template.
        if (!root) return {};
        // The scene system keeps templates: the handle only points at it.
        return AssetHandle::Of(std::shared_ptr<engine::SceneObject>(std::shared_ptr<void>(), root), this);
    }
    bool ShippedExists(const ShippedContent& content, std::string_view path) const override {
        // A path outside the folder gives false here, whereas LoadShipped throws for it.
        return path.starts_with(TemplatesFolder) && AnyExists(content.assets, path, {".json"});
    }

private:
    // Templates are loaded by their path within the folder: "Templates/Ui/Shop" becomes "Ui/Shop".
    // The asset's name serves only the error message.
    static std::string TemplateName(std::string_view name, std::string_view path) {
        if (!path.starts_with(TemplatesFolder)) {
            throw engine::FormatException("The template " + std::string(name) +
                                          " is not under \"Templates/\": " + std::string(path));
        }
        return std::string(path.substr(TemplatesFolder.size()));
    }
};

class AudioClipType final : public TypeDescriptor {
public:
    AudioClipType()
        : TypeDescriptor(std::string(EngineAssetTypes::AudioClip), engine::TypeIdOf<engine::AudioClip>(),
                         typeid(engine::AudioClip)) {}

    AssetHandle LoadShipped(const ShippedContent& content, std::string_view,
                            std::string_view path) const override {
        return AssetHandle::Of(content.audio.TryLoadClip(path), this);
    }
    bool ShippedExists(const ShippedContent& content, std::string_view path) const override {
        return AnyExists(content.assets, path, {".wav"});
    }
};

}  // namespace

void EngineAssetTypes::Register() {
    TypeRegistry::Add(std::make_unique<TextAssetType>());
    TypeRegistry::Add(std::make_unique<TemplateType>());
    TypeRegistry::Add(std::make_unique<AudioClipType>());
}

}  // namespace game
