#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/di/TypeList.h"
#include "engine/messaging/DisposableBag.h"
#include "engine/messaging/IPublisher.h"
#include "engine/messaging/ISubscriber.h"
#include "game/Battle/QuickAds/IQuickAdGrants.h"
#include "game/Battle/QuickAds/QuickAdData.h"
#include "game/Battle/QuickAds/QuickAdEvents.h"
#include "game/Progress/Levels/Events/LevelEvents.h"
#include "game/Utils/KeptStorage.h"

namespace game {

class IBattleResourceController;
class IdleExperienceController;
class IdleLevelDataHolder;
class ILocksResolver;
class PetController;
class PetSkinsModule;
class QuickAdPetVariant;
class QuickAdResourceVariant;
class QuickAdVariant;
class QuickAdsConfig;
class QuickAdsService;
class BattleRunData;
struct QuickAdEntry;

// Decides at every wave of a campaign or hard run whether one quick-ad offer is made, builds it and
// announces it; grants a claimed offer and counts it per run and per day. One per run, in the run scope;
// in every other mode it stays inert.
class BattleRunQuickAdsService final : public IQuickAdGrants {
public:
    using QuickAdData = game::QuickAdData;
    using Interfaces = engine::TypeList<IQuickAdGrants>;
    using Dependencies =
        engine::TypeList<QuickAdsService&, engine::ISubscriber<NewWaveEvent>&, const QuickAdsConfig&,
                         engine::IPublisher<ShowQuickAdEvent>&, IdleExperienceController&,
                         IdleLevelDataHolder&, engine::IPublisher<QuickAdClaimedEvent>&,
                         IBattleResourceController&, ILocksResolver&, PetController*, PetSkinsModule*,
                         engine::IPublisher<RequestSpawnTemporaryPetEvent>&, BattleRunData&>;

    BattleRunQuickAdsService(QuickAdsService& quickAdsService, engine::ISubscriber<NewWaveEvent>& newWave,
                             const QuickAdsConfig& config, engine::IPublisher<ShowQuickAdEvent>& showAdPub,
                             IdleExperienceController& experienceController,
                             IdleLevelDataHolder& levelDataHolder,
                             engine::IPublisher<QuickAdClaimedEvent>& claimPub,
                             IBattleResourceController& battleResourceController,
                             ILocksResolver& locksResolver, PetController* petController,
                             PetSkinsModule* petSkinsModule,
                             engine::IPublisher<RequestSpawnTemporaryPetEvent>& spawnTemporaryPetPub,
                             BattleRunData& battleRunData);
    ~BattleRunQuickAdsService() override;
    BattleRunQuickAdsService(const BattleRunQuickAdsService&) = delete;
    BattleRunQuickAdsService& operator=(const BattleRunQuickAdsService&) = delete;

    // Offers shown in this run.
    std::int32_t Count() const override;

    // A claimed resource offer; isDoubled doubles the amount. Ignored for any other variant.
    void GrantResources(const std::shared_ptr<const QuickAdData>& data, bool isDoubled) override;
    // A claimed pet offer: counted and announced now, the spawn request after the award delay of game
    // time, unless the run ends first.
    void GrantPet(const std::shared_ptr<const QuickAdData>& data) override;

    void Dispose();

    // Whether an entry may appear on the wave of that global index (0-based).
    static bool IsCorrectWave(std::int32_t index, const QuickAdEntry& entry);
    // The variant whose running weight first reaches a roll in [0, total]; the last one when none does.
    static const QuickAdVariant* GetVariant(std::span<const QuickAdVariant* const> variants, float roll);

private:
    // The one place an offer's fields are set, once.
    static std::shared_ptr<const QuickAdData> (*const _newQuickAdData)(const QuickAdVariant& variant,
                                                                       std::optional<QuickAdPetData> petData,
                                                                       float value, std::string quickAdId,
                                                                       float duration, bool isDoubled);

    void OnNewWave(const NewWaveEvent& wave);
    // The offer of that entry on that wave, or null when its pet cannot be chosen.
    std::shared_ptr<const QuickAdData> TryBuild(const QuickAdEntry& entry, const QuickAdVariant& variant,
                                                std::int32_t globalIdx);
    float GetResourceValue(const QuickAdResourceVariant& variant, std::int32_t globalIdx) const;
    float GetCoinsValue(std::int32_t globalIdx) const;
    std::optional<QuickAdPetData> GetQuickAdPetData(const QuickAdPetVariant& variant) const;
    void Count(const QuickAdData& data);
    engine::Task<void> SpawnPetLater(RequestSpawnTemporaryPetEvent request, engine::CancellationToken token);

    bool _active = false;
    QuickAdsService& _quickAdsService;
    const QuickAdsConfig& _config;
    engine::IPublisher<ShowQuickAdEvent>& _showAdPub;
    IdleExperienceController& _experienceController;
    IdleLevelDataHolder& _levelDataHolder;
    engine::IPublisher<QuickAdClaimedEvent>& _claimPub;
    IBattleResourceController& _battleResourceController;
    ILocksResolver& _locksResolver;
    // Without the pets' services no pet offer is made.
    PetController* _petController;
    PetSkinsModule* _petSkinsModule;
    engine::IPublisher<RequestSpawnTemporaryPetEvent>& _spawnTemporaryPetPub;
    BattleRunData& _battleRunData;
    std::int32_t _count = 0;
    std::map<std::string, std::int32_t, std::less<>> _adsPerRun;
    engine::CancellationTokenSource _cancellationTokenSource;
    engine::DisposableBag _subs;
    // An entry's variants still available today, kept for their room: every wave looks at them. A wave
    // announced while another is being offered takes a list of its own.
    KeptStorage<std::vector<const QuickAdVariant*>> _variants;
};

}  // namespace game
