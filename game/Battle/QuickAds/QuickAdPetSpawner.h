#pragma once

#include "engine/core/IDisposable.h"
#include "engine/di/TypeList.h"
#include "engine/messaging/DisposableBag.h"
#include "engine/messaging/ISubscriber.h"
#include "game/Battle/Enemies/AI/Pets/PlayerSummonedAlliesController.h"
#include "game/Battle/QuickAds/QuickAdEvents.h"

namespace game {

class QuickAdPetData;

// Hands the pets the in-battle offers grant to the battle scene's summoned allies, which place them
// and keep them in the run. Lives with the battle scene; main thread only.
class QuickAdPetSpawner : public engine::IDisposable {
public:
    using Dependencies = engine::TypeList<engine::ISubscriber<RequestSpawnTemporaryPetEvent>&,
                                          PlayerSummonedAlliesController*>;

    // Without the allies' controller a request is logged and dropped.
    QuickAdPetSpawner(engine::ISubscriber<RequestSpawnTemporaryPetEvent>& requests,
                      PlayerSummonedAlliesController* allies);
    ~QuickAdPetSpawner() override;

    // What the allies need of an offer's pet: the pet, its offered level, its small icon and its time.
    static TemporaryPetGrant GrantOf(const QuickAdPetData& pet);
    void Dispose() override;

private:
    void OnRequest(const RequestSpawnTemporaryPetEvent& request);

    PlayerSummonedAlliesController* _allies;
    engine::DisposableBag _subs;
};

}  // namespace game
