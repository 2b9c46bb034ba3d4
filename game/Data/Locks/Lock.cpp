/*
 * Supplies the default player text of a lock and ties the concrete lock kinds to their base, so
 * that a configuration value declared as a Lock can be read as the right derived class. The
 * registration has to run before such values are read. It covers reading only; whether a lock is
 * open is decided elsewhere, from the fields that were read.
 */
#include "game/Data/Locks/Lock.h"

#include "engine/serialization/Subtypes.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Data/Locks/ByCompletedWavesLock.h"
#include "game/Data/Locks/CompositeLock.h"
#include "game/Data/Locks/EquipmentLocks.h"
#include "game/Data/Locks/EventLocks.h"
#include "game/Data/Locks/MonetizationLocks.h"
#include "game/Data/Locks/ProgressLocks.h"
#include "game/Data/Locks/RunLocks.h"
#include "game/Data/Locks/TimeLocks.h"

namespace game {

// The key comes from the inherited localisable item. A kind whose text needs values overrides
// this, as ByCompletedWavesLock does.
std::string Lock::Localize(ILocalizationManager& localizationManager) const {
    return localizationManager.Localize(DescLocalizationKey());
}

// A new kind needs its own line here and its header included above, because the template call
// names the concrete class.
void Lock::RegisterKinds() {
    engine::RegisterSubtype<Lock, ByTutorCompletedLock>();
    engine::RegisterSubtype<Lock, ByTimeFromFirstStartLock>();
    engine::RegisterSubtype<Lock, ByCompletedChaptersLock>();
    engine::RegisterSubtype<Lock, ByCompletedWavesLock>();
    engine::RegisterSubtype<Lock, ByEquippedParts>();
    engine::RegisterSubtype<Lock, ByPartGroup>();
    engine::RegisterSubtype<Lock, ByChairSlots>();
    engine::RegisterSubtype<Lock, ByEnemiesDefeated>();
    engine::RegisterSubtype<Lock, ByMinRuns>();
    engine::RegisterSubtype<Lock, ByMaxRuns>();
    engine::RegisterSubtype<Lock, ByMinFinishedRuns>();
    engine::RegisterSubtype<Lock, BySpeedRuns>();
    engine::RegisterSubtype<Lock, BySpawnPointAvailability>();
    engine::RegisterSubtype<Lock, ByStatMaxedOutLockCondition>();
    engine::RegisterSubtype<Lock, ByWeekDay>();
    engine::RegisterSubtype<Lock, ByDateLock>();
    engine::RegisterSubtype<Lock, ByWatchedAdsLock>();
    engine::RegisterSubtype<Lock, ByNoAdsBuyWindowShownLock>();
    engine::RegisterSubtype<Lock, BySpeedyPassActive>();
    engine::RegisterSubtype<Lock, ByPurchasedOfferIdLock>();
    engine::RegisterSubtype<Lock, ByBundleOfferShownLock>();
    engine::RegisterSubtype<Lock, ByPetSkinEquipped>();
    engine::RegisterSubtype<Lock, DuringLimitedEventLock>();
    engine::RegisterSubtype<Lock, ByWorldBossActiveLock>();
    // Its children are declared as Locks too, so they are read through these same registrations,
    // nested composites included.
    engine::RegisterSubtype<Lock, CompositeLock>();
    engine::RegisterSubtype<Lock, ByBundleOfferLock>();
    engine::RegisterSubtype<Lock, ByMainWeaponLock>();
}

}  // namespace game
