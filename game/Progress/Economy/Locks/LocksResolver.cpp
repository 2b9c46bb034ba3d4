#include "game/Progress/Economy/Locks/LocksResolver.h"

#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Exceptions.h"
#include "engine/di/Container.h"
#include "engine/di/TypeId.h"
#include "engine/serialization/MemberKinds.h"
#include "game/Core/App/Advertisement/IAdWatchCount.h"
#include "game/Core/App/Advertisement/INoAdsBuyWindowHistory.h"
#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Data/GameResources/IInventoryData.h"
#include "game/Data/Idle/Parts/PartTiersGroup.h"
#include "game/Data/Locks/ByCompletedWavesLock.h"
#include "game/Data/Locks/CompositeLock.h"
#include "game/Data/Locks/EquipmentLocks.h"
#include "game/Data/Locks/EventLocks.h"
#include "game/Data/Locks/MonetizationLocks.h"
#include "game/Data/Locks/ProgressLocks.h"
#include "game/Data/Locks/TimeLocks.h"
#include "game/Progress/Economy/Locks/ByNoAdsBuyWindowShownLockEvaluator.h"
#include "game/Progress/Economy/Locks/ByWatchedAdsLockEvaluator.h"
#include "game/Progress/Economy/Locks/ICurrentLimitedEvent.h"
#include "game/Progress/Economy/Shop/ShopModule.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/IAdBuffFreeApplier.h"
#include "game/Progress/LevelPassStatistic/ChapterPassModule.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticModule.h"
#include "game/Progress/Tutorial/TutorialModule.h"

namespace game {

namespace {

// The kind's class name ("ByBundleOfferLock").
std::string KindName(const Lock& lock) {
    const std::string name = engine::serialization::DemangledTypeName(typeid(lock));
    const std::size_t colon = name.rfind(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

[[noreturn]] void ThrowUnknownKind(const Lock& lock) {
    const std::string name = KindName(lock);
    throw engine::ArgumentOutOfRangeException(
        "Specified argument was out of the range of valid values. (Parameter '" + name + "')");
}

[[noreturn]] void ThrowMissingOwner(const Lock& lock, std::string_view owner) {
    throw engine::InvalidOperationException("The lock \"" + lock.name() + "\" (" + KindName(lock) +
                                            ") needs " + std::string(owner) + ", which is not installed");
}

}  // namespace

struct LockKinds {
    using Test = bool (*)(LocksResolver&, const Lock&);

    template <class TKind, bool (*Evaluate)(LocksResolver&, const TKind&)>
    static bool As(LocksResolver& resolver, const Lock& lock) {
        return Evaluate(resolver, static_cast<const TKind&>(lock));
    }

    // The module owning a fact, found in the scope when the lock is evaluated.
    template <class TOwner>
    static TOwner& Owner(LocksResolver& resolver, const Lock& lock) {
        TOwner* owner = resolver._resolver.TryResolve<TOwner>();
        if (!owner) ThrowMissingOwner(lock, engine::TypeNameOf<TOwner>());
        return *owner;
    }

    // A kind evaluated in a file of its own from the module owning its fact.
    template <class TKind, class TOwner, bool (*Evaluate)(TOwner&, const TKind&)>
    static bool WithOwner(LocksResolver& resolver, const Lock& lock) {
        return Evaluate(Owner<TOwner>(resolver, lock), static_cast<const TKind&>(lock));
    }

    static bool Composite(LocksResolver& resolver, const CompositeLock& lock) {
        switch (lock.CompositeType()) {
            case CompositeLock::Type::AND:
                return resolver.IsUnlocked(lock.Locks());
            case CompositeLock::Type::OR:
                for (const auto& child : lock.Locks()) {
                    if (resolver.IsUnlocked(child.get())) return true;
                }
                return false;
            case CompositeLock::Type::NOT:
                return !resolver.IsUnlocked(lock.Locks());
        }
        throw engine::ArgumentOutOfRangeException(
            "Specified argument was out of the range of valid values. (Parameter 'type') Actual value was " +
            std::to_string(static_cast<std::int32_t>(lock.CompositeType())) + ".");
    }

    static bool TutorCompleted(LocksResolver& resolver, const ByTutorCompletedLock& lock) {
        if (!resolver._tutorialModule) ThrowMissingOwner(lock, "TutorialModule");
        return resolver._tutorialModule->GetStep(lock.tutorNumber) >= lock.tutorStep;
    }

    static bool TimeFromFirstStart(LocksResolver& resolver, const ByTimeFromFirstStartLock& lock) {
        const engine::TimeSpan passed =
            resolver._timeProvider.GetTime() - resolver._timeProvider.GetFirstStartGameTime();
        return passed > lock.time.ToTimeSpan();
    }

    static bool CompletedChapters(LocksResolver& resolver, const ByCompletedChaptersLock& lock) {
        return resolver._chapterPassModule.IsChapterComplete(lock.Chapter, LevelMode::Main);
    }

    static bool CompletedWaves(LocksResolver& resolver, const ByCompletedWavesLock& lock) {
        return resolver._levelPassStatisticModule.WavesCount(LevelMode::Main) >= lock.Wave;
    }

    static bool WeekDay(LocksResolver& resolver, const ByWeekDay& lock) {
        const engine::DayOfWeek today = resolver._timeProvider.GetDay().DayOfWeek();
        for (engine::DayOfWeek day : lock.Days) {
            if (day == today) return true;
        }
        return false;
    }

    static bool Date(LocksResolver& resolver, const ByDateLock& lock) {
        const engine::DateTime now = resolver._timeProvider.GetTime();
        if (now < lock.DateFrom) return false;
        // A zero date or the Unix epoch means no end (tables and editors write either for "none").
        const bool hasEnd =
            lock.DateTo.Ticks() != 0 && lock.DateTo.Ticks() != engine::DateTime::UnixEpoch.Ticks();
        return !hasEnd || now < lock.DateTo;
    }

    // Whether any equipped item is a copy of the definition `id`.
    static bool AnyEquippedOf(const EquipmentModule& equipment, const std::string& id) {
        for (const auto& [slot, item] : equipment.Data()) {
            if (item && item->ItemData && item->ItemData->DefId() == id) return true;
        }
        return false;
    }

    static bool EquippedParts(LocksResolver& resolver, const ByEquippedParts& lock) {
        const bool equipped = AnyEquippedOf(Owner<EquipmentModule>(resolver, lock), lock.Part.Id());
        return lock.lockIfEquipped ? !equipped : equipped;
    }

    static bool PartGroup(LocksResolver& resolver, const ByPartGroup& lock) {
        const EquipmentModule& equipment = Owner<EquipmentModule>(resolver, lock);
        bool equipped = false;
        if (const PartTiersGroup* group = lock.PartGroup.Get()) {
            for (const PartTierResource& tier : group->Tiers())
                equipped = equipped || AnyEquippedOf(equipment, tier.PartId);
        }
        return lock.LockIfEquipped ? !equipped : equipped;
    }

    static bool PurchasedOfferId(LocksResolver& resolver, const ByPurchasedOfferIdLock& lock) {
        ShopModule& shop = Owner<ShopModule>(resolver, lock);
        for (const auto& offer : lock.OfferIds) {
            if (shop.IsBought(offer.Id(), 1) == lock.Purchased) return true;
        }
        return false;
    }

    static bool SpeedyPassActive(LocksResolver& resolver, const BySpeedyPassActive& lock) {
        return Owner<IAdBuffFreeApplier>(resolver, lock).Active();
    }

    static bool DuringLimitedEvent(LocksResolver& resolver, const DuringLimitedEventLock& lock) {
        return Owner<ICurrentLimitedEvent>(resolver, lock).HasCurrentEvent();
    }

    static const std::unordered_map<std::type_index, Test>& Table() {
        static const std::unordered_map<std::type_index, Test> table = {
            {typeid(CompositeLock), &As<CompositeLock, &Composite>},
            {typeid(ByTutorCompletedLock), &As<ByTutorCompletedLock, &TutorCompleted>},
            {typeid(ByTimeFromFirstStartLock), &As<ByTimeFromFirstStartLock, &TimeFromFirstStart>},
            {typeid(ByCompletedChaptersLock), &As<ByCompletedChaptersLock, &CompletedChapters>},
            {typeid(ByCompletedWavesLock), &As<ByCompletedWavesLock, &CompletedWaves>},
            {typeid(ByWeekDay), &As<ByWeekDay, &WeekDay>},
            {typeid(ByDateLock), &As<ByDateLock, &Date>},
            {typeid(ByWatchedAdsLock),
             &WithOwner<ByWatchedAdsLock, IAdWatchCount, &ByWatchedAdsLockEvaluator::IsUnlocked>},
            {typeid(ByNoAdsBuyWindowShownLock), &WithOwner<ByNoAdsBuyWindowShownLock, INoAdsBuyWindowHistory,
                                                           &ByNoAdsBuyWindowShownLockEvaluator::IsUnlocked>},
            {typeid(ByEquippedParts), &As<ByEquippedParts, &EquippedParts>},
            {typeid(ByPartGroup), &As<ByPartGroup, &PartGroup>},
            {typeid(ByPurchasedOfferIdLock), &As<ByPurchasedOfferIdLock, &PurchasedOfferId>},
            {typeid(BySpeedyPassActive), &As<BySpeedyPassActive, &SpeedyPassActive>},
            {typeid(DuringLimitedEventLock), &As<DuringLimitedEventLock, &DuringLimitedEvent>},
        };
        return table;
    }
};

LocksResolver::LocksResolver(LevelPassStatisticModule& levelPassStatisticModule, engine::Container& resolver,
                             TutorialModule* tutorialModule, ITimeProvider& timeProvider,
                             IDefinitionsProvider& definitionsProvider, ChapterPassModule& chapterPassModule)
    : _levelPassStatisticModule(levelPassStatisticModule),
      _resolver(resolver),
      _tutorialModule(tutorialModule),
      _timeProvider(timeProvider),
      _definitionsProvider(definitionsProvider),
      _chapterPassModule(chapterPassModule) {}

bool LocksResolver::IsUnlocked(const Lock* lock) {
    if (!lock) return true;
    const auto& table = LockKinds::Table();
    auto found = table.find(typeid(*lock));
    if (found == table.end()) ThrowUnknownKind(*lock);
    return found->second(*this, *lock);
}

bool LocksResolver::IsUnlocked(const std::vector<std::shared_ptr<Lock>>* locks) {
    if (!locks) return true;
    for (const auto& lock : *locks) {
        if (!IsUnlocked(lock.get())) return false;
    }
    return true;
}

}  // namespace game
