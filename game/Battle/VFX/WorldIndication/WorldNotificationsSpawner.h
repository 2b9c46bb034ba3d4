#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/Battle/VFX/WorldIndication/WorldNotificationObj.h"
#include "game/Battle/VFX/WorldIndication/WorldNotificationSettings.h"
#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Data/GameResources/GameResourceBase.h"

namespace engine {
class Container;
}

namespace game {

struct DamageReceiveEvent;
struct EnemyKilledEvent;
class IPlayer;

// Floating numbers over the battle's units: the damage each unit takes (critical hits apart), adding
// up per owner while its number is on screen, and the experience of every killed enemy. Notifications
// are pooled per kind and made through the container under `_pool`.
class WorldNotificationsSpawner : public engine::Component,
                                  public engine::Injectable<WorldNotificationsSpawner> {
public:
    static constexpr std::string_view TypeName = "WorldNotificationsSpawner";

    DefinitionRef<GameResourceBase> _expResource;
    WorldNotificationSettings _damageSettings;
    WorldNotificationSettings _critSettings;
    WorldNotificationSettings _expSettings;
    engine::Ref<WorldNotificationObj> _damageTextProto;
    engine::Ref<WorldNotificationObj> _critTextProto;
    engine::Ref<WorldNotificationObj> _expTextProto;
    std::int32_t _poolInitialSize = 0;
    std::int32_t _critPoolInitialSize = 0;
    engine::Ref<engine::Transform> _pool;

    void Inject(engine::Container& resolver, engine::ISubscriber<DamageReceiveEvent>& damageReceived,
                engine::ISubscriber<EnemyKilledEvent>& enemyKilled);

    void OnDamage(const DamageReceiveEvent& message);
    void OnEnemyKilled(const EnemyKilledEvent& message);
    using Stack = std::vector<engine::Ref<WorldNotificationObj>>;
    // A live number per owner; few enough that a scan beats hashing, and adding one allocates nothing
    // once the storage has grown.
    using OwnerTable = std::vector<std::pair<const engine::Transform*, engine::Ref<WorldNotificationObj>>>;

    WorldNotificationObj& GetFromPool(Stack& stack, const engine::Ref<WorldNotificationObj>& prototype);
    void ReleaseNotification(WorldNotificationObj& notification, const engine::Transform* owner, bool isCrit);

    // Live numbers filed per owner, and free ones, per kind (for views and tests).
    std::size_t LiveDamageCount() const { return _damageNotifications.size(); }
    std::size_t LiveCritCount() const { return _critNotifications.size(); }
    std::size_t FreeCount() const {
        return _pooledDamageObjects.size() + _pooledCritObjects.size() + _pooledExpObjects.size();
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    template <class V>
    void Visit(V& v) {
        v("_expResource", _expResource);
        v("_damageSettings", _damageSettings);
        v("_critSettings", _critSettings);
        v("_expSettings", _expSettings);
        v("_damageTextProto", _damageTextProto);
        v("_critTextProto", _critTextProto);
        v("_expTextProto", _expTextProto);
        v("_poolInitialSize", _poolInitialSize);
        v("_critPoolInitialSize", _critPoolInitialSize);
        v("_pool", _pool);
    }

private:
    WorldNotificationObj& Create(const engine::Ref<WorldNotificationObj>& prototype);
    IPlayer* Player();
    static WorldNotificationObj* Find(const OwnerTable& table, const engine::Transform* owner);
    // The owner `notification` is filed under in `table`, or null.
    static const engine::Transform* OwnerOf(const OwnerTable& table,
                                            const WorldNotificationObj& notification);

    engine::Container* _resolver = nullptr;
    IPlayer* _player = nullptr;
    engine::ISubscriber<DamageReceiveEvent>* _damageSub = nullptr;
    engine::ISubscriber<EnemyKilledEvent>* _killSub = nullptr;
    engine::Subscription _damageSubscription;
    engine::Subscription _killSubscription;
    // Keyed by the owner's transform; the address is only compared, never followed.
    OwnerTable _damageNotifications;
    OwnerTable _critNotifications;
    Stack _pooledDamageObjects;
    Stack _pooledCritObjects;
    Stack _pooledExpObjects;
};

}  // namespace game
