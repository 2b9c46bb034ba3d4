/*
 * Looks up an enemy prototype by name and turns a prototype into a placed enemy, either freshly
 * instantiated or taken from a pool.
 */
#include "game/Battle/Enemies/EnemyTemplates.h"

#include "engine/di_scene/SceneInjection.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Enemies/Enemy.h"
#include "game/Utils/Pool/IPrototypeProvider.h"
#include "game/Utils/Pool/ObjectPool.h"

namespace game {

const IEnemy* EnemyTemplates::Find(IPrototypeProvider& prototypes, std::string_view name) {
    engine::SceneObject* root = prototypes.LoadPrototype(name, engine::TypeIdOf<Enemy>());
    return root ? root->GetComponent<Enemy>() : nullptr;
}

IEnemy& EnemyTemplates::Make(const IEnemy& prototype, engine::Container& resolver, ObjectPool* pool,
                             const engine::Vector3& position) {
    // The cast is unchecked: the prototype must really be an Enemy, as those returned by Find are.
    const auto& enemy = static_cast<const Enemy&>(prototype);
    if (enemy.disablePooling || !pool) {
        Enemy& copy = engine::Instantiate(resolver, enemy);
        copy.GetTransform().SetPositionAndRotation(position, engine::Quaternion(1, 0, 0, 0));
        return copy;
    }
    Enemy& pooled = pool->Get<Enemy>(&enemy, nullptr, true);
    // Only the position is written; the rotation stays as the pool hands it over, whereas a fresh
    // copy gets both.
    pooled.GetTransform().SetPosition(position);
    return pooled;
}

}  // namespace game
