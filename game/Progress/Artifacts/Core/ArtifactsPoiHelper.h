#pragma once

#include <cstdint>
#include <optional>

#include "engine/di/TypeList.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "game/Progress/GameResources/Events/GameResourceEvents.h"
#include "game/Utils/Event.h"

namespace game {

class ArtifactsModule;

// Which part of the artifacts a badge change is about.
enum class ArtifactsEntity : std::int32_t { Global = 0, Quality = 1, Tasks = 2, Bank = 3 };

// The artifacts' badges: something waits in the bank, the quality, the roulette or the info window. One
// per meta scene; a change names its part and is followed by a Global one.
class ArtifactsPoiHelper {
public:
    using Dependencies = engine::TypeList<ArtifactsModule&, engine::ISubscriber<GameResourceCountChanged>*>;

    ArtifactsPoiHelper(ArtifactsModule& module,
                       engine::ISubscriber<GameResourceCountChanged>* resourceChanged);
    ~ArtifactsPoiHelper() { Dispose(); }
    ArtifactsPoiHelper(const ArtifactsPoiHelper&) = delete;
    ArtifactsPoiHelper& operator=(const ArtifactsPoiHelper&) = delete;

    bool BankPoi();
    bool TasksPoi() const { return false; }
    bool ActivityTasksPoi() const { return false; }
    bool ProgressTasksPoi() const { return false; }
    // An upgrade can start and none runs, or a finished one was not looked at.
    bool QualityPoi();
    bool ArtifactsInfoPoi();
    bool ArtifactsPoi();
    // No artifact bundles are offered for ads.
    bool BundlesPoi() const { return false; }
    bool ShopPoi() const { return false; }
    // Unlocked and something waits: the gym's card shows it.
    bool GlobalPoi();
    void SetArtifactsInfoSeen();
    void Dispose();

    Event<ArtifactsEntity> StateChanged;

private:
    void Raise(ArtifactsEntity entity);

    ArtifactsModule& _module;
    std::optional<engine::Subscription> _resources;
    Event<>::Subscription _bank;
    Event<>::Subscription _quality;
};

}  // namespace game
