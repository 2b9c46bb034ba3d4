/*
 * Declares a component that holds the slot views of the chest row, the services handed over by
 * Inject and one subscription to ChestQueueChanged. The visited fields are the two that make up
 * its scene data, while the service pointers stay null until Inject supplies them. OnDestroy gives
 * the subscription up, so the component's life bounds the message delivery.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/UI/Framework/Idle/MetaChests/IdleMetaChestSlot.h"

namespace game {

class GameResourcesModule;
class IDefinitionsProvider;
class IdleChestsModule;
class ISoundPlayer;
struct ChestQueueChanged;

// The home screen's chest row: one slot view per queue position, built from the saved queue when the
// screen starts and kept in step with it by the queue's messages.
class IdleChestController : public engine::Component, public engine::Injectable<IdleChestController> {
public:
    static constexpr std::string_view TypeName = "IdleChestController";

    std::vector<engine::Ref<IdleMetaChestSlot>> _chestSlots;
    std::string chestPlacementAudio;

    // Each argument defaults to null, so a pointer has to be checked before it is used.
    void Inject(IdleChestsModule* chests = nullptr, GameResourcesModule* wallet = nullptr,
                IDefinitionsProvider* definitions = nullptr, ISoundPlayer* sounds = nullptr,
                engine::ISubscriber<ChestQueueChanged>* queueChanged = nullptr);
    void Awake() override;
    void Start() override;
    // Replaces the subscription with an empty one, so that the component keeps no hold on the
    // queue's messages past its own life.
    void OnDestroy() override { _subscription = {}; }
    void OnQueueChanged(const ChestQueueChanged& change);

    template <class V>
    void Visit(V& v) {
        v("_chestSlots", _chestSlots);
        v("chestPlacementAudio", chestPlacementAudio);
    }

private:
    IdleMetaChestSlot* SlotAt(std::int32_t position) const;

    IdleChestsModule* _chests = nullptr;
    GameResourcesModule* _wallet = nullptr;
    IDefinitionsProvider* _definitions = nullptr;
    ISoundPlayer* _sounds = nullptr;
    engine::ISubscriber<ChestQueueChanged>* _queueChanged = nullptr;
    engine::Subscription _subscription;
};

}  // namespace game
