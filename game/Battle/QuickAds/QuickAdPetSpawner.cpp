/*
 * Turns each RequestSpawnTemporaryPetEvent into a call on the scene's summoned allies. The
 * constructor subscribes, OnRequest filters the requests and GrantOf reduces the offer to a plain
 * grant. The handler captures this, so the destructor also runs Dispose to end the subscription.
 */
#include "game/Battle/QuickAds/QuickAdPetSpawner.h"

#include "engine/core/Log.h"
#include "engine/ui/Sprite.h"
#include "game/Battle/QuickAds/QuickAdData.h"
#include "game/Battle/QuickAds/QuickAdPetData.h"

namespace game {

QuickAdPetSpawner::QuickAdPetSpawner(engine::ISubscriber<RequestSpawnTemporaryPetEvent>& requests,
                                     PlayerSummonedAlliesController* allies)
    : _allies(allies) {
    _subs.Add(requests.Subscribe([this](const RequestSpawnTemporaryPetEvent& e) { OnRequest(e); }));
}

QuickAdPetSpawner::~QuickAdPetSpawner() {
    Dispose();
}

TemporaryPetGrant QuickAdPetSpawner::GrantOf(const QuickAdPetData& pet) {
    TemporaryPetGrant grant;
    grant.Pet = pet.PetInfoData();
    grant.Level = pet.AdPetData().PetLevel;
    // Without a config or an icon the grant keeps its default icon name.
    if (const PetConfig* config = grant.Pet.Config; config && config->Icon())
        grant.Icon = config->Icon()->name;
    grant.Seconds = static_cast<float>(pet.AdPetData().TimeInSeconds);
    return grant;
}

void QuickAdPetSpawner::OnRequest(const RequestSpawnTemporaryPetEvent& request) {
    // Checked before the allies, so a request that carries no pet is dropped without a log line.
    if (!request.Data || !request.Data->PetData) return;
    if (!_allies) {
        engine::Log::Error("A granted pet has no allies to join in this scene");
        return;
    }
    _allies->SpawnTemporaryPet(request.Effects, request.PetPrefab, GrantOf(*request.Data->PetData));
}

void QuickAdPetSpawner::Dispose() {
    _subs.Dispose();
}

}  // namespace game
