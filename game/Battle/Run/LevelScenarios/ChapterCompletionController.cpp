/*
 * Start subscribes to LevelPassedEvent, and each such event asks the loading module for the next
 * chapter; when that returns false, ChaptersEndReached is published.
 */
#include "game/Battle/Run/LevelScenarios/ChapterCompletionController.h"

#include "game/Battle/Run/Loading/IdleLoadingModule.h"
#include "game/Progress/Levels/Loading/IdleLevelDataHolder.h"

namespace game {

ChapterCompletionController::ChapterCompletionController(engine::ISubscriber<LevelPassedEvent>& onLevelPassed,
                                                         IdleLoadingModule& idleLoadingModule,
                                                         IdleLevelDataHolder& idleLevelDataHolder,
                                                         engine::IPublisher<ChaptersEndReached>& publisher)
    : _onLevelPassed(onLevelPassed),
      _idleLoadingModule(idleLoadingModule),
      _idleLevelDataHolder(idleLevelDataHolder),
      _publisher(publisher) {}

void ChapterCompletionController::Start() {
    _chapterConfig = _idleLevelDataHolder.ChapterConfig;
    // Decided once, at start: without a chapter list nothing is subscribed, so a won level neither
    // loads a chapter nor announces the end from here.
    if (_chapterConfig == nullptr) return;
    _sub = _onLevelPassed.Subscribe([this](const LevelPassedEvent&) {
        if (!_idleLoadingModule.TryLoadNextChapter()) _publisher.Publish(ChaptersEndReached{});
    });
}

}  // namespace game
