/*
 * Fills and empties one slot of the chest row. SetChest clears the slot, loads the template for
 * the data's type, instantiates it under the chest root and passes the entry on to the widget's
 * Setup. The _chest reference is what HasData and PlacedChest report, so it is set only once a
 * usable widget exists.
 */
#include "game/UI/Framework/Idle/MetaChests/IdleMetaChestSlot.h"

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/di_scene/SceneInjection.h"
#include "engine/scene/Instantiate.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Data/Idle/Chests/ChestResourceData.h"
#include "game/Progress/IdleMetaChests/IdleChestHelper.h"
#include "game/UI/Framework/Idle/MetaChests/ChestConfirmView.h"
#include "game/UI/Framework/Idle/MetaChests/IdleMetaChest.h"

namespace game {

void IdleMetaChestSlot::Start() {
    if (engine::Button* button = _watchAd.Get()) {
        button->OnClick()
            .AddListener([this] {
                if (!_windows) return;
                // Index is read at the tap, so an Init that comes after Start still counts.
                _windows->Show<ChestConfirmView>().SetSlotIndex(Index);
            })
            .AddTo(DestroyCancellationToken());
    }
}

void IdleMetaChestSlot::SetChest(const ChestState& state, const ChestResourceData& data) {
    // Clearing first means that each early return below leaves the empty look, not the previous
    // chest.
    ClearChest();
    if (!_helper) return;
    const std::shared_ptr<engine::SceneObject> prefab = _helper->LoadChestPrefab(data.Type);
    if (!prefab) {
        engine::Log::Error("The chest widget template of " + data.name() + " is missing");
        return;
    }
    engine::RectTransform* root = _chestRoot.Get();
    engine::SceneObject& placed = _container ? engine::Instantiate(*_container, *prefab, root, false)
                                             : engine::Instantiate(*prefab, root, false);
    IdleMetaChest* chest = placed.GetComponent<IdleMetaChest>();
    if (!chest) {
        engine::Log::Error("The chest widget template of " + data.name() + " has no IdleMetaChest");
        engine::DestroyImmediate(placed);
        return;
    }
    if (engine::SceneObject* empty = _emptySlot.Get()) empty->SetActive(false);
    _chest = chest;
    // The widget keeps this address, so the data must outlive it.
    chest->Setup(state, &data);
}

void IdleMetaChestSlot::ClearChest() {
    if (IdleMetaChest* chest = _chest.Get()) engine::Destroy(chest->GetObject());
    // Makes HasData false at once, whenever the object itself goes.
    _chest.Reset();
    if (engine::SceneObject* empty = _emptySlot.Get()) empty->SetActive(true);
}

}  // namespace game
