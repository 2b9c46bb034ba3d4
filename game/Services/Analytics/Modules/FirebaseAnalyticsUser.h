#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/IDisposable.h"
#include "engine/di/TypeList.h"
#include "game/Core/App/Analytics/AnalyticsParameters.h"
#include "game/Core/App/Starters/IAfterAuthStartable.h"
#include "game/Progress/Equipment/EquipmentSystem/IRealEquipment.h"

namespace game {

class AnalyticsSdk;
class FirebaseService;
class IGameResourceCounts;
class IIdProvider;
class ILevelPassStatistic;
struct ArtifactsResources;

// Keeps the analytics user properties current: the wallet counts, the best main-mode wave, the parts
// of the saved equipment and the social id. A property is sent only when its value changed since it was
// last set, and counts as set only once the SDK took it.
class FirebaseAnalyticsUser final : public IAfterAuthStartable, public engine::IDisposable {
public:
    using Interfaces = engine::TypeList<IAfterAuthStartable, engine::IDisposable>;
    using Dependencies =
        engine::TypeList<IGameResourceCounts&, ILevelPassStatistic&, const ArtifactsResources&,
                         IRealEquipment&, IIdProvider&, FirebaseService&, AnalyticsSdk&>;

    FirebaseAnalyticsUser(IGameResourceCounts& gameResourcesModule,
                          ILevelPassStatistic& levelPassStatisticModule,
                          const ArtifactsResources& artifactsMainConfig, IRealEquipment& equipmentModule,
                          IIdProvider& idProvider, FirebaseService& firebaseService, AnalyticsSdk& sdk);
    ~FirebaseAnalyticsUser() override;

    bool Initialised() const;
    // Sets every property once the SDK's check has ended and the player is signed in.
    void Start() override;
    void Dispose() override;

    // A change of the resource with that id: the property of the first matching kind.
    void OnResourceChanged(std::string_view resourceId);
    void UpdateEquipmentSlot(EquipType slot);
    void UpdateMaxWaveProperty();
    void UpdateAllUserProperties();

    // Null is "NULL", a text is itself, an integer its decimal text. Throws ArgumentException for any
    // other type.
    static std::string ConvertProperty(const AnalyticsValue& value);
    // "{definition id up to its first underscore}_{tier}_Stars{stars}_{rarity}", or null for no part.
    static AnalyticsValue SlotValue(const std::optional<EquippedPart>& part);
    // The property of a slot, or nothing for the slots without one.
    static std::optional<std::string> SlotProperty(EquipType slot);

    void SetProperty(const std::string& name, const AnalyticsValue& value);

private:
    engine::Task<void> WaitAndUpdate(engine::CancellationToken token);

    IGameResourceCounts& _gameResourcesModule;
    ILevelPassStatistic& _levelPassStatisticModule;
    const ArtifactsResources& _artifactsMainConfig;
    IRealEquipment& _equipmentModule;
    IIdProvider& _idProvider;
    FirebaseService& _firebaseService;
    AnalyticsSdk& _sdk;
    std::map<std::string, AnalyticsValue, std::less<>> _cachedProperties;
    engine::CancellationTokenSource _lifetime;
};

}  // namespace game
