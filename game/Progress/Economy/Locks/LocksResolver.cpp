/*
 * Decides whether a lock is open: IsUnlocked finds the lock's dynamic type in the table of
 * LockKinds and runs that row's evaluator, which compares the lock's fields with a fact read from
 * a module. Facts come from the constructor's arguments or are looked up in the container during
 * evaluation. Composite locks call back into IsUnlocked for their children, so they can nest. No
 * answer is kept between calls; only the stat progression pointer is remembered once found. A kind
 * without a row throws, as does a missing owner, except that the stat and chair slot kinds log and
 * stay locked.
 */
#include "game/Progress/Economy/Locks/LocksResolver.h"

#include <algorithm>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/TypeId.h"
#include "engine/serialization/MemberKinds.h"
#include "game/Core/App/Advertisement/IAdWatchCount.h"
#include "game/Core/App/Advertisement/INoAdsBuyWindowHistory.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/Time/ITimeProvider.h"
#include "game/Data/Booster/ModifyingParameters/ParamModificatorBoosterData.h"
#include "game/Data/GameResources/IInventoryData.h"
#include "game/Data/Idle/Parts/IPartInventoryData.h"
#include "game/Data/Idle/Parts/PartDataConfig.h"
#include "game/Data/Idle/Parts/PartTiersGroup.h"
#include "game/Data/Locks/ByCompletedWavesLock.h"
#include "game/Data/Locks/CompositeLock.h"
#include "game/Data/Locks/EquipmentLocks.h"
#include "game/Data/Locks/EventLocks.h"
#include "game/Data/Locks/MonetizationLocks.h"
#include "game/Data/Locks/ProgressLocks.h"
#include "game/Data/Locks/RunLocks.h"
#include "game/Data/Locks/TimeLocks.h"
#include "game/Progress/Economy/Locks/ByNoAdsBuyWindowShownLockEvaluator.h"
#include "game/Progress/Economy/Locks/ByWatchedAdsLockEvaluator.h"
#include "game/Progress/Economy/Locks/IBattleLockFacts.h"
#include "game/Progress/Economy/Locks/IBundleOfferHistory.h"
#include "game/Progress/Economy/Locks/ICurrentLimitedEvent.h"
#include "game/Progress/Economy/Locks/IStatProgressionFacts.h"
#include "game/Progress/Economy/Locks/IWorldBossActivity.h"
#include "game/Progress/Economy/Shop/ShopModule.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"
#include "game/Progress/Equipment/Parts/PartsModule.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/IAdBuffFreeApplier.h"
#include "game/Progress/LevelPassStatistic/ChapterPassModule.h"
#include "game/Progress/LevelPassStatistic/LevelPassStatisticModule.h"
#include "game/Progress/Levels/Statistic/ILevelPassStatistic.h"
#include "game/Progress/Pets/PetSkinsModule.h"
#include "game/Progress/Tutorial/TutorialModule.h"

namespace game {

namespace {

// The kind's class name ("ByBundleOfferLock").
std::string KindName(const Lock& lock) {
    // Cuts everything up to the last colon: "game::ByMinRuns" has it at index 5, so the text from
    // index 6, "ByMinRuns", is returned. A name without a colon is returned whole.
    const std::string name = engine::serialization::DemangledTypeName(typeid(lock));
    const std::size_t colon = name.rfind(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

// Reached when a lock's type has no row in the table; the message carries the kind's name so the
// missing row can be found.
[[noreturn]] void ThrowUnknownKind(const Lock& lock) {
    const std::string name = KindName(lock);
    throw engine::ArgumentOutOfRangeException(
        "Specified argument was out of the range of valid values. (Parameter '" + name + "')");
}

// A different exception type from the unknown kind's: here the kind is known, but the scope lacks
// the module that holds its fact. The message names the lock, its kind and the owner.
[[noreturn]] void ThrowMissingOwner(const Lock& lock, std::string_view owner) {
    throw engine::InvalidOperationException("The lock \"" + lock.name() + "\" (" + KindName(lock) +
                                            ") needs " + std::string(owner) + ", which is not installed");
}

}  // namespace

// The evaluators, one for each kind, and the table that picks between them. They share the Test
// signature so that kinds with different fields fit in one map.
struct LockKinds {
    using Test = bool (*)(LocksResolver&, const Lock&);

    // Adapts a typed evaluator to Test. The static_cast has no check of its own: it is valid
    // because the table is searched by exact type, so a row must name the same kind in its key and
    // here.
    template <class TKind, bool (*Evaluate)(LocksResolver&, const TKind&)>
    static bool As(LocksResolver& resolver, const Lock& lock) {
        return Evaluate(resolver, static_cast<const TKind&>(lock));
    }

    // The module owning a fact, found in the scope when the lock is evaluated.
    template <class TOwner>
    static TOwner& Owner(LocksResolver& resolver, const Lock& lock) {
        // Looked up at evaluation and not in the constructor, so a scope without this module can
        // still create the resolver and evaluate other kinds; only a lock that needs the module
        // throws.
        TOwner* owner = resolver._resolver.TryResolve<TOwner>();
        if (!owner) ThrowMissingOwner(lock, engine::TypeNameOf<TOwner>());
        return *owner;
    }

    // A kind evaluated in a file of its own from the module owning its fact.
    template <class TKind, class TOwner, bool (*Evaluate)(TOwner&, const TKind&)>
    static bool WithOwner(LocksResolver& resolver, const Lock& lock) {
        // The owner is resolved first, so a missing one throws before the evaluator runs.
        return Evaluate(Owner<TOwner>(resolver, lock), static_cast<const TKind&>(lock));
    }

    // Combines the children's answers. An empty list is open for AND, and locked for OR and NOT. A
    // null child counts as open, so it alone opens an OR.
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
                // Negates the whole AND, not each child: with one child open and one locked, AND
                // is false and NOT is true. It is locked only when all children are open.
                return !resolver.IsUnlocked(lock.Locks());
        }
        // Reached only by a value outside the enumerators above, such as a number cast from data.
        throw engine::ArgumentOutOfRangeException(
            "Specified argument was out of the range of valid values. (Parameter 'type') Actual value was " +
            std::to_string(static_cast<std::int32_t>(lock.CompositeType())) + ".");
    }

    // The tutorial module comes through the constructor as a pointer that may be null, so it gets
    // the same check here that Owner makes for the others. Reaching the step is enough: tutorStep
    // 3 opens at step 3.
    static bool TutorCompleted(LocksResolver& resolver, const ByTutorCompletedLock& lock) {
        if (!resolver._tutorialModule) ThrowMissingOwner(lock, "TutorialModule");
        return resolver._tutorialModule->GetStep(lock.tutorNumber) >= lock.tutorStep;
    }

    // The comparison is strict: with a time of 24 hours the lock is still closed at exactly 24
    // hours and opens just after.
    static bool TimeFromFirstStart(LocksResolver& resolver, const ByTimeFromFirstStartLock& lock) {
        const engine::TimeSpan passed =
            resolver._timeProvider.GetTime() - resolver._timeProvider.GetFirstStartGameTime();
        return passed > lock.time.ToTimeSpan();
    }

    // Only the Main level mode counts; chapters completed in another mode do not open the lock.
    static bool CompletedChapters(LocksResolver& resolver, const ByCompletedChaptersLock& lock) {
        return resolver._chapterPassModule.IsChapterComplete(lock.Chapter, LevelMode::Main);
    }

    // Counts waves of the Main mode only and includes the limit: Wave 10 opens at 10.
    static bool CompletedWaves(LocksResolver& resolver, const ByCompletedWavesLock& lock) {
        return resolver._levelPassStatisticModule.WavesCount(LevelMode::Main) >= lock.Wave;
    }

    // Open when today is among the listed days; an empty list is locked on every day.
    static bool WeekDay(LocksResolver& resolver, const ByWeekDay& lock) {
        const engine::DayOfWeek today = resolver._timeProvider.GetDay().DayOfWeek();
        for (engine::DayOfWeek day : lock.Days) {
            if (day == today) return true;
        }
        return false;
    }

    // The start is included and the end is not: a lock from 10:00 to 12:00 opens at 10:00 and
    // closes at 12:00 sharp.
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
        // A slot may hold no item, and an item no data, so both pointers are tested before the id
        // is compared.
        for (const auto& [slot, item] : equipment.Data()) {
            if (item && item->ItemData && item->ItemData->DefId() == id) return true;
        }
        return false;
    }

    // The flag turns the test round: with lockIfEquipped set, wearing the part closes the lock;
    // without it, wearing the part opens it.
    static bool EquippedParts(LocksResolver& resolver, const ByEquippedParts& lock) {
        const bool equipped = AnyEquippedOf(Owner<EquipmentModule>(resolver, lock), lock.Part.Id());
        return lock.lockIfEquipped ? !equipped : equipped;
    }

    // Same rule as EquippedParts, but a part of any tier in the group counts as equipped.
    static bool PartGroup(LocksResolver& resolver, const ByPartGroup& lock) {
        const EquipmentModule& equipment = Owner<EquipmentModule>(resolver, lock);
        bool equipped = false;
        // A group that cannot be found counts as not equipped, so the lock is then open with
        // LockIfEquipped set and closed without it.
        if (const PartTiersGroup* group = lock.PartGroup.Get()) {
            for (const PartTierResource& tier : group->Tiers())
                equipped = equipped || AnyEquippedOf(equipment, tier.PartId);
        }
        return lock.LockIfEquipped ? !equipped : equipped;
    }

    // One listed offer in the wanted state is enough. With Purchased false and two offers, one of
    // them bought, the other still opens the lock. An empty list is locked.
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

    static bool MinRuns(LocksResolver& resolver, const ByMinRuns& lock) {
        return Owner<IRunsStatistic>(resolver, lock).GetRunsCount() >= lock.MinRuns;
    }

    // An upper limit, so the lock starts open and closes as runs add up: MaxRuns 3 is open at 3
    // runs and closed at 4.
    static bool MaxRuns(LocksResolver& resolver, const ByMaxRuns& lock) {
        return Owner<IRunsStatistic>(resolver, lock).GetRunsCount() <= lock.MaxRuns;
    }

    // Reads the finished runs, not all runs as MinRuns does, though the lock's field is also
    // called MinRuns.
    static bool MinFinishedRuns(LocksResolver& resolver, const ByMinFinishedRuns& lock) {
        return Owner<IRunsStatistic>(resolver, lock).GetFinishedRunsCount() >= lock.MinRuns;
    }

    // An exact count, not a minimum.
    static bool SpeedRuns(LocksResolver& resolver, const BySpeedRuns& lock) {
        return Owner<IRunsStatistic>(resolver, lock).GetSpeedRunsCount() == lock.SpeedRuns;
    }

    // The count belongs to the current run, so a lock opened in one run can be closed again in the
    // next.
    static bool EnemiesDefeated(LocksResolver& resolver, const ByEnemiesDefeated& lock) {
        return Owner<IBattleLockFacts>(resolver, lock).KilledEnemies() >= lock.EnemiesCount;
    }

    // Needs enough free points at this moment, so the answer can change whenever an enemy takes or
    // leaves a tagged point.
    static bool SpawnPointAvailability(LocksResolver& resolver, const BySpawnPointAvailability& lock) {
        return Owner<IBattleLockFacts>(resolver, lock).EmptySpawnPoints(lock.RequiredTag) >=
               lock.RequiredAmount;
    }

    // Outside a battle run there may be no stat progression; that is an ordinary locked answer
    // with a warning, while a booster that is not a stat booster is a configuration error and
    // throws.
    static bool StatMaxedOut(LocksResolver& resolver, const ByStatMaxedOutLockCondition& lock) {
        // Only a found pointer is kept; while it is null, each evaluation looks again, so a
        // progression that becomes resolvable later is still picked up.
        if (!resolver._statProgression)
            resolver._statProgression = resolver._resolver.TryResolve<IStatProgressionFacts>();
        if (!resolver._statProgression) {
            engine::Log::Warning("No IdleProgressionController found when checking Lock" + lock.name());
            return false;
        }
        // IsMaxLvl may be asked only about a stat booster, so IsStatBooster has to be tested
        // first.
        const ParamModificatorBoosterData* booster = lock.Booster.TryGet();
        if (!booster || !resolver._statProgression->IsStatBooster(*booster))
            throw engine::InvalidOperationException("Booster is no a stat booster. Fix config or lock");
        return resolver._statProgression->IsMaxLvl(*booster);
    }

    // The body in the body slot, its definition, its group's preset of the part's name: how many slots
    // of the kind the chair offers; none when a step finds nothing.
    static std::optional<std::int32_t> ChairSlotsOf(LocksResolver& resolver, PartType slotType,
                                                    std::string& failure) {
        // Uses TryResolve and not Owner, so a missing module becomes a failure text for the caller
        // to log instead of an exception.
        const EquipmentModule* equipment = resolver._resolver.TryResolve<EquipmentModule>();
        const IPartInventoryData* body = equipment ? equipment->PartIn(EquipType::PartBody) : nullptr;
        if (!body) {
            failure = "no body is equipped";
            return std::nullopt;
        }
        PartDataConfig* definition = nullptr;
        // The lookup can fail or leave the pointer null; both count as a missing definition.
        if (!resolver._definitionsProvider.TryGet(body->DefId(), definition) || !definition) {
            failure = "the body's definition " + body->DefId() + " is missing";
            return std::nullopt;
        }
        PartsModule* parts = resolver._resolver.TryResolve<PartsModule>();
        const PartTiersGroup* group = parts ? parts->GetPartGroup(*definition) : nullptr;
        if (!group) {
            failure = "no part group lists the body " + body->DefId();
            return std::nullopt;
        }
        for (const auto& preset : group->Characteristics()) {
            if (!preset || preset->PresetName != body->Preset()) continue;
            const auto* bodyPreset = dynamic_cast<const BodyPartCharacteristics*>(preset.get());
            // The preset's name matched but it is not a body's, so the search ends and falls to
            // the same failure as no match.
            if (!bodyPreset) break;
            // Slots lists one entry for each slot, so repeats are what is counted: for kinds A, B,
            // A, asking for A gives 2.
            return static_cast<std::int32_t>(
                std::count(bodyPreset->Slots.begin(), bodyPreset->Slots.end(), slotType));
        }
        failure = "the group " + group->Id() + " has no body preset \"" + body->Preset() + "\"";
        return std::nullopt;
    }

    static bool ChairSlots(LocksResolver& resolver, const ByChairSlots& lock) {
        std::string failure;
        const std::optional<std::int32_t> slots = ChairSlotsOf(resolver, lock.SlotType, failure);
        // No count differs from a count of zero: zero is compared like any number and meets a
        // SlotsCount of 0, while a failed count stays locked whatever the lock asks.
        if (!slots) {
            engine::Log::Error("The lock \"" + lock.name() +
                               "\" (ByChairSlots) cannot count the chair's slots: " + failure);
            return false;
        }
        return *slots >= lock.SlotsCount;
    }

    static bool BundleOfferShown(LocksResolver& resolver, const ByBundleOfferShownLock& lock) {
        return Owner<IBundleOfferHistory>(resolver, lock).IsShown(lock.BundleOffer.Id());
    }

    // The first listed skin its pet wears opens it; an empty list is locked.
    static bool PetSkinEquipped(LocksResolver& resolver, const ByPetSkinEquipped& lock) {
        const PetSkinsModule& skins = Owner<PetSkinsModule>(resolver, lock);
        for (const auto& skin : lock.PossibleSkins) {
            // A skin without a wrapper is passed over, so one unknown id does not stop the later
            // ones from opening the lock.
            const std::optional<PetSkinWrapper> wrapper = skins.GetSkinWrapper(skin.Id());
            if (wrapper && wrapper->Selected) return true;
        }
        return false;
    }

    static bool WorldBossActive(LocksResolver& resolver, const ByWorldBossActiveLock& lock) {
        return Owner<IWorldBossActivity>(resolver, lock).IsActive();
    }

    // Maps each kind's exact type to its evaluator. A new lock kind needs a row here, or
    // evaluating it throws.
    static const std::unordered_map<std::type_index, Test>& Table() {
        // Built once, on the first call, and shared by all resolvers; the rows hold no state,
        // since the resolver is passed to each test.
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
            {typeid(ByMinRuns), &As<ByMinRuns, &MinRuns>},
            {typeid(ByMaxRuns), &As<ByMaxRuns, &MaxRuns>},
            {typeid(ByMinFinishedRuns), &As<ByMinFinishedRuns, &MinFinishedRuns>},
            {typeid(BySpeedRuns), &As<BySpeedRuns, &SpeedRuns>},
            {typeid(ByEnemiesDefeated), &As<ByEnemiesDefeated, &EnemiesDefeated>},
            {typeid(BySpawnPointAvailability), &As<BySpawnPointAvailability, &SpawnPointAvailability>},
            {typeid(ByStatMaxedOutLockCondition), &As<ByStatMaxedOutLockCondition, &StatMaxedOut>},
            {typeid(ByChairSlots), &As<ByChairSlots, &ChairSlots>},
            {typeid(ByBundleOfferShownLock), &As<ByBundleOfferShownLock, &BundleOfferShown>},
            {typeid(ByPetSkinEquipped), &As<ByPetSkinEquipped, &PetSkinEquipped>},
            {typeid(ByWorldBossActiveLock), &As<ByWorldBossActiveLock, &WorldBossActive>},
        };
        return table;
    }
};

// Keeps references and pointers without owning them, so these modules must outlive the resolver.
// Only the tutorial module may be null.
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
    // typeid on the dereferenced pointer gives the object's dynamic type. The match is exact: a
    // class derived from a listed kind is not found through its base and needs its own row.
    auto found = table.find(typeid(*lock));
    if (found == table.end()) ThrowUnknownKind(*lock);
    return found->second(*this, *lock);
}

// A null list is open, like a null lock and an empty list. Testing stops at the first locked
// entry, so a later lock that would throw is not reached.
bool LocksResolver::IsUnlocked(const std::vector<std::shared_ptr<Lock>>* locks) {
    if (!locks) return true;
    for (const auto& lock : *locks) {
        if (!IsUnlocked(lock.get())) return false;
    }
    return true;
}

}  // namespace game
