#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "game/Core/ResourceSystem/AssetReference.h"
#include "game/Units/Enemies/Enemy.h"

namespace game {

// A content reference to an enemy template: the object template by name, read as its Enemy.
class EnemyAssetReference : public AssetReference<engine::SceneObject> {
public:
    EnemyAssetReference() = default;
    explicit EnemyAssetReference(std::string objectName) : AssetReference(std::move(objectName)) {}

    // The template's enemy; null when the template has none. Throws what the provider throws for an
    // unknown name.
    const Enemy* LoadEnemy(IResourceProvider& resources) const {
        const std::shared_ptr<engine::SceneObject> object = Load(resources);
        return object ? object->GetComponent<Enemy>() : nullptr;
    }
};

}  // namespace game
