#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/di/TypeList.h"
#include "game/Data/Locks/Lock.h"
#include "game/Progress/Economy/Locks/ILocksResolver.h"
#include "game/Progress/IdleMetaChests/IChestLocks.h"

namespace engine {
class Container;
}

namespace game {

class ChapterPassModule;
class IStatProgressionFacts;
class IDefinitionsProvider;
class ITimeProvider;
class LevelPassStatisticModule;
class TutorialModule;

// The one evaluator of unlock conditions: it recognises a lock's kind, asks the module that owns the
// fact and answers unlocked or locked. One per scope (each scene has its own): the kinds that read a
// battle-only fact answer meaningfully only in a battle. Nothing is cached between calls but the
// run's stat upgrades, once found.
class LocksResolver final : public ILocksResolver, public IChestLocks {
public:
    using Dependencies = engine::TypeList<LevelPassStatisticModule&, engine::Container&, TutorialModule*,
                                          ITimeProvider&, IDefinitionsProvider&, ChapterPassModule&>;

    LocksResolver(LevelPassStatisticModule& levelPassStatisticModule, engine::Container& resolver,
                  TutorialModule* tutorialModule, ITimeProvider& timeProvider,
                  IDefinitionsProvider& definitionsProvider, ChapterPassModule& chapterPassModule);

    // A missing lock is unlocked. Throws ArgumentOutOfRangeException (parameter: the lock's type name)
    // for a kind without a test, and InvalidOperationException when the module owning the fact is not
    // installed; an error of a child passes through a composite unchanged.
    bool IsUnlocked(const Lock* lock) override;
    bool IsUnlocked(const std::shared_ptr<Lock>& lock) { return IsUnlocked(lock.get()); }
    // Every lock unlocked, tested in order up to the first locked one; a missing or empty list is unlocked.
    bool IsUnlocked(const std::vector<std::shared_ptr<Lock>>* locks);
    bool IsUnlocked(const std::vector<std::shared_ptr<Lock>>& locks) { return IsUnlocked(&locks); }

private:
    // The test of each kind (LocksResolver.cpp).
    friend struct LockKinds;

    LevelPassStatisticModule& _levelPassStatisticModule;
    engine::Container& _resolver;
    TutorialModule* _tutorialModule;
    ITimeProvider& _timeProvider;
    IDefinitionsProvider& _definitionsProvider;
    ChapterPassModule& _chapterPassModule;
    // The run's stat upgrades, looked up in the scope on first need (a later evaluation looks again
    // while there are none).
    IStatProgressionFacts* _statProgression = nullptr;
};

}  // namespace game
