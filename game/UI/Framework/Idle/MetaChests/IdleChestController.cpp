/*
 * Keeps the home screen's chest slots in step with the chest queue, where queue position and slot
 * index are the same number. Awake numbers the slots, Start fills them from the queue as it
 * stands, and each ChestQueueChanged message afterwards updates the one slot it names.
 */
#include "game/UI/Framework/Idle/MetaChests/IdleChestController.h"

#include <cstddef>
#include <memory>

#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/Audio/ISoundPlayer.h"
#include "game/Data/GameResources/UnStackableGameResourceItem.h"
#include "game/Data/Idle/Chests/ChestInventoryData.h"
#include "game/Data/Idle/Chests/ChestResourceData.h"
#include "game/Progress/GameResources/GameResourcesModule.h"
#include "game/Progress/IdleMetaChests/ChestEvents.h"
#include "game/Progress/IdleMetaChests/IdleChestsModule.h"

namespace game {

void IdleChestController::Inject(IdleChestsModule* chests, GameResourcesModule* wallet,
                                 IDefinitionsProvider* definitions, ISoundPlayer* sounds,
                                 engine::ISubscriber<ChestQueueChanged>* queueChanged) {
    _chests = chests;
    _wallet = wallet;
    _definitions = definitions;
    _sounds = sounds;
    _queueChanged = queueChanged;
    if (_queueChanged)
        _subscription =
            _queueChanged->Subscribe([this](const ChestQueueChanged& change) { OnQueueChanged(change); });
}

void IdleChestController::Awake() {
    // The index comes from the place in _chestSlots, so an unset entry leaves a gap and does not
    // shift the slots after it.
    for (std::size_t i = 0; i < _chestSlots.size(); ++i)
        if (IdleMetaChestSlot* slot = _chestSlots[i].Get()) slot->Init(static_cast<std::int32_t>(i));
}

void IdleChestController::Start() {
    if (!_chests || !_wallet || !_definitions) return;
    const auto& queue = _chests->ChestsQueue();
    // Stops at the shorter list: with five queue entries and four slots, the fifth entry is not
    // shown.
    for (std::size_t i = 0; i < queue.size() && i < _chestSlots.size(); ++i) {
        const std::optional<ChestState>& entry = queue[i];
        IdleMetaChestSlot* slot = _chestSlots[i].Get();
        // An absent entry or one with a default Guid holds no chest to show.
        if (!slot || !entry || entry->Guid == engine::Guid()) continue;
        std::shared_ptr<UnStackableGameResourceItem> item;
        // The queue entry carries only the Guid of an item, so the definition is reached in steps:
        // Guid to wallet item, item to chest record, record's DefId to ChestResourceData. A
        // failure at any step skips this slot and goes on with the next.
        if (!_wallet->TryGetByGuid(entry->Guid, item) || !item) continue;
        const auto* record = dynamic_cast<const ChestInventoryData*>(item->ItemData.get());
        ChestResourceData* chest = nullptr;
        if (!record || !_definitions->TryGet<ChestResourceData>(record->DefId(), chest) || !chest) continue;
        slot->SetChest(*entry, *chest);
    }
}

IdleMetaChestSlot* IdleChestController::SlotAt(std::int32_t position) const {
    // The sign is tested before the cast, which would turn a negative position into a huge index.
    if (position < 0 || static_cast<std::size_t>(position) >= _chestSlots.size()) return nullptr;
    return _chestSlots[static_cast<std::size_t>(position)].Get();
}

void IdleChestController::OnQueueChanged(const ChestQueueChanged& change) {
    IdleMetaChestSlot* slot = SlotAt(change.QueuePosition);
    if (!slot) return;
    // A change without both state and data empties the slot.
    if (!change.State || !change.Data) {
        slot->ClearChest();
        return;
    }
    slot->SetChest(*change.State, *change.Data);
    // Played for a chest that arrives by message; the chests Start puts in place make no sound.
    if (_sounds && !chestPlacementAudio.empty()) _sounds->PlaySound(chestPlacementAudio, nullptr);
}

}  // namespace game
