#pragma once

#include <string>
#include <utility>

#include "game/Core/App/ResourceSystem/AssetReference.h"

namespace engine {
class SceneObject;
}

namespace game {

// A reference to an enemy template of the content, by its resource name; whoever loads it asks for an
// object that carries an enemy.
class EnemyAssetReference : public AssetReference<engine::SceneObject> {
public:
    EnemyAssetReference() = default;
    EnemyAssetReference(std::string objectName) : AssetReference(std::move(objectName)) {}
    EnemyAssetReference(const char* objectName) : AssetReference(std::string(objectName)) {}
};

}  // namespace game
