/*
 * Turns damage and kill messages into pooled floating texts. A message takes a notification from
 * the stack of its kind and sets it up with a callback that puts it back when it ends. Damage and
 * critical numbers are also filed by owner while live, so a further hit adds to the number on
 * screen; experience numbers are not filed. Inject has to run before Start, which subscribes only
 * to the sources stored by then.
 */
#include "game/Battle/VFX/WorldIndication/WorldNotificationsSpawner.h"

#include <algorithm>
#include <utility>

#include "engine/di/Container.h"
#include "engine/di_scene/SceneInjection.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Units/EnemyEvents.h"
#include "game/Battle/Units/IEnemy.h"
#include "game/Battle/Units/IPlayer.h"
#include "game/Battle/Units/Parameters/UnitParameters.h"
#include "game/Battle/Units/Unit.h"
#include "game/Battle/Units/UnitEvents.h"
#include "game/Data/Idle/EnemyProgressionConfig.h"
#include "game/Data/Units/UnitCharacteristics.h"

namespace game {

void WorldNotificationsSpawner::Inject(engine::Container& resolver,
                                       engine::ISubscriber<DamageReceiveEvent>& damageReceived,
                                       engine::ISubscriber<EnemyKilledEvent>& enemyKilled) {
    // All three are kept as plain pointers, so they must stay alive for as long as this component
    // uses them. Subscribing waits for Start, so that the pools are filled before the first
    // message arrives.
    _resolver = &resolver;
    _damageSub = &damageReceived;
    _killSub = &enemyKilled;
}

void WorldNotificationsSpawner::Awake() {
    // A negative size would become a huge number when cast to an unsigned type, so it is raised to
    // 0; the loop in Start does not run for it either.
    const auto size = static_cast<std::size_t>(std::max(0, _poolInitialSize));
    _pooledDamageObjects.reserve(size);
    _pooledCritObjects.reserve(size);
    _pooledExpObjects.reserve(size);
    _damageNotifications.reserve(size);
    _critNotifications.reserve(size);
}

void WorldNotificationsSpawner::Start() {
    for (std::int32_t i = 0; i < _poolInitialSize; ++i) {
        for (auto [stack, prototype] : {std::pair{&_pooledDamageObjects, &_damageTextProto},
                                        std::pair{&_pooledCritObjects, &_critTextProto},
                                        std::pair{&_pooledExpObjects, &_expTextProto}}) {
            // A kind without a template gets no instances, and its messages are later skipped for
            // the same reason.
            if (!prototype->IsAlive()) continue;
            WorldNotificationObj& made = Create(*prototype);
            // The object stays active with its renderers off, so it waits unseen until a Setup
            // enables it.
            made.Disable();
            stack->emplace_back(made);
        }
    }
    if (_damageSub) {
        _damageSubscription =
            _damageSub->Subscribe([this](const DamageReceiveEvent& message) { OnDamage(message); });
    }
    if (_killSub) {
        _killSubscription =
            _killSub->Subscribe([this](const EnemyKilledEvent& message) { OnEnemyKilled(message); });
    }
}

WorldNotificationObj& WorldNotificationsSpawner::Create(const engine::Ref<WorldNotificationObj>& prototype) {
    engine::Transform* parent = _pool.Get();
    // The container makes the copy when one was injected; otherwise a plain copy is made under the
    // same parent.
    if (_resolver) return engine::Instantiate(*_resolver, *prototype.Get(), parent);
    return engine::Instantiate(*prototype.Get(), parent);
}

WorldNotificationObj& WorldNotificationsSpawner::GetFromPool(
    Stack& stack, const engine::Ref<WorldNotificationObj>& prototype) {
    WorldNotificationObj* notification = nullptr;
    // A pooled notification may have been destroyed in the meantime, and its Ref then yields null.
    // Such entries are dropped until a live one turns up or the stack is empty, in which case a
    // new one is made.
    while (!notification && !stack.empty()) {
        notification = stack.back().Get();
        stack.pop_back();
    }
    if (!notification) notification = &Create(prototype);
    notification->GetObject().SetActive(true);
    return *notification;
}

WorldNotificationObj* WorldNotificationsSpawner::Find(const OwnerTable& table,
                                                      const engine::Transform* owner) {
    for (const auto& [key, notification] : table) {
        if (key == owner) return notification.Get();
    }
    return nullptr;
}

const engine::Transform* WorldNotificationsSpawner::OwnerOf(const OwnerTable& table,
                                                            const WorldNotificationObj& notification) {
    for (const auto& [key, live] : table) {
        if (live.Unchecked() == &notification) return key;
    }
    return nullptr;
}

void WorldNotificationsSpawner::OnDamage(const DamageReceiveEvent& message) {
    if (!message.Owner) return;
    const bool isCrit = message.IsCritical;
    const bool ownerIsPlayer = dynamic_cast<IPlayer*>(message.Owner) != nullptr;
    const float amount = ownerIsPlayer ? message.DamageValue : message.UnclampedDamage;
    engine::Transform* owner = &message.Owner->GetTransform();
    OwnerTable& table = isCrit ? _critNotifications : _damageNotifications;
    // Hits of 30 and then 12 on one unit show 42 while the first number is still filed. Critical
    // hits look only in their own table, so a unit can have one number of each kind at the same
    // time.
    if (WorldNotificationObj* live = Find(table, owner)) {
        live->UpdateCount(amount);
        return;
    }
    const engine::Ref<WorldNotificationObj>& prototype = isCrit ? _critTextProto : _damageTextProto;
    // Checked only after the search, since adding to a live number needs no template.
    if (!prototype.IsAlive()) return;
    WorldNotificationObj& notification =
        GetFromPool(isCrit ? _pooledCritObjects : _pooledDamageObjects, prototype);
    // Filed before Setup, because the callback given to Setup finds the owner through this table.
    table.emplace_back(owner, notification);

    WorldNotificationObj::SetupData data;
    data.Settings = isCrit ? _critSettings : _damageSettings;
    data.Owner = *owner;
    data.Count = amount;
    // Decided once, by the first hit: 9999 sets the flag and 10000 does not. Later hits that raise
    // the total past the limit leave it as it was.
    data.RoundValue = amount < 10000;
    // The notification runs its callback itself, so it is there; two pointers keep the callback in the
    // function's own storage, and the owner is found again by the notification.
    WorldNotificationObj* self = &notification;
    if (isCrit) {
        data.Callback = [this, self] {
            ReleaseNotification(*self, OwnerOf(_critNotifications, *self), true);
        };
    } else {
        data.Callback = [this, self] {
            ReleaseNotification(*self, OwnerOf(_damageNotifications, *self), false);
        };
    }
    notification.Setup(std::move(data));
}

void WorldNotificationsSpawner::OnEnemyKilled(const EnemyKilledEvent& message) {
    IEnemy* enemy = message.EnemyUnit;
    if (!enemy || !_expTextProto.IsAlive()) return;
    IPlayer* player = Player();
    // Without a player the plain experience is shown; a modifier of 1.5 on 20 experience gives
    // +30.
    const float modifier = player ? player->Parameters().ExpModifier() : 1.0f;
    WorldNotificationObj& notification = GetFromPool(_pooledExpObjects, _expTextProto);

    WorldNotificationObj::SetupData data;
    data.Settings = _expSettings;
    data.Owner = enemy->GetTransform();
    data.Prefix.push_back('+');
    data.Count = modifier * static_cast<float>(enemy->GetUpgradeConfig().Exp);
    // With no resource set the sprite stays null, and the notification then hides its picture.
    if (const GameResourceBase* exp = _expResource.Get()) data.Sprite = exp->Icon();
    data.RoundValue = false;
    // Run by the notification itself; two pointers fit the function's own storage.
    WorldNotificationObj* self = &notification;
    // Each kill has its own number and no table entry, so returning it to the stack is all there
    // is to do.
    data.Callback = [this, self] { _pooledExpObjects.emplace_back(*self); };
    notification.Setup(std::move(data));
}

// Takes the notification out of its table and puts it on the free stack of the same kind; isCrit
// must match the kind it was taken for, or it would end up in the wrong pool.
void WorldNotificationsSpawner::ReleaseNotification(WorldNotificationObj& notification,
                                                    const engine::Transform* owner, bool isCrit) {
    OwnerTable& table = isCrit ? _critNotifications : _damageNotifications;
    // The order of the table carries no meaning, so the last entry fills the gap and nothing is
    // shifted: removing A from A, B, C leaves C, B. An owner that is not found, null included,
    // removes nothing, and the notification is still pooled.
    auto found =
        std::find_if(table.begin(), table.end(), [owner](const auto& entry) { return entry.first == owner; });
    if (found != table.end()) {
        *found = std::move(table.back());
        table.pop_back();
    }
    (isCrit ? _pooledCritObjects : _pooledDamageObjects).emplace_back(notification);
}

IPlayer* WorldNotificationsSpawner::Player() {
    // Looked up at first need and then kept. A null result is not remembered, so the next kill
    // asks the container again.
    if (!_player && _resolver) _player = _resolver->TryResolve<IPlayer>();
    return _player;
}

void WorldNotificationsSpawner::OnDestroy() {
    // Both handlers capture this component, so they must be gone before it is.
    _damageSubscription.Dispose();
    _killSubscription.Dispose();
}

}  // namespace game
