#pragma once

#include "engine/di/EntryPoints.h"
#include "engine/di/TypeList.h"
#include "engine/messaging/IPublisher.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "game/Progress/LevelPassStatistic/LevelPassEvents.h"
#include "game/Progress/Levels/Events/LevelEvents.h"

namespace game {

class IdleChapterConfig;
class IdleLevelDataHolder;
class IdleLoadingModule;

// Chains the chapters of a run: a won level loads the next chapter, or announces that none follows. One
// per run; started when the run scope is built.
class ChapterCompletionController : public engine::IStartEntry {
public:
    using Interfaces = engine::TypeList<engine::IStartEntry>;
    using Dependencies = engine::TypeList<engine::ISubscriber<LevelPassedEvent>&, IdleLoadingModule&,
                                          IdleLevelDataHolder&, engine::IPublisher<ChaptersEndReached>&>;
    ChapterCompletionController(engine::ISubscriber<LevelPassedEvent>& onLevelPassed,
                                IdleLoadingModule& idleLoadingModule,
                                IdleLevelDataHolder& idleLevelDataHolder,
                                engine::IPublisher<ChaptersEndReached>& publisher);

    void Start() override;
    void Dispose() { _sub.Dispose(); }

private:
    engine::ISubscriber<LevelPassedEvent>& _onLevelPassed;
    IdleLoadingModule& _idleLoadingModule;
    IdleLevelDataHolder& _idleLevelDataHolder;
    engine::IPublisher<ChaptersEndReached>& _publisher;
    // The run's chapter list as it was when the run scope started; none outside a chapter run.
    const IdleChapterConfig* _chapterConfig = nullptr;
    engine::Subscription _sub;
};

}  // namespace game
