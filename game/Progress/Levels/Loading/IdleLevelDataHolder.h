#pragma once

#include <cstdint>
#include <functional>

#include "game/Data/LevelMode.h"
#include "game/Progress/Levels/Loading/InitialResourceValues.h"
#include "game/Progress/Levels/Loading/RunEndType.h"

namespace game {

class BattleRunData;
class IdleChapterConfig;
class UiWindowsManager;

// What ends a run: the campaign's finish (counts a finished run) or the challenge's result screen.
using FinishRunCallback =
    std::function<void(UiWindowsManager& windows, BattleRunData& run, RunEndType endType)>;

// The hand-over of the run to load from the meta scene to the battle: the chapter list of the mode, the
// chapter and start wave, what ends the run, the resources it starts with, and the mark that the meta
// scene opens after a download of content for the mode. One for the whole application.
class IdleLevelDataHolder {
public:
    // Not owned: the chapter lists are configuration records that live as long as the application.
    const IdleChapterConfig* ChapterConfig = nullptr;
    // 0-based index in ChapterConfig; -1 outside a run.
    std::int32_t ChapterIndex = -1;
    // Global index, over every chapter of the list, of the wave the current chapter scene starts at.
    std::int32_t WaveIndex = 0;
    FinishRunCallback FinishRun;
    LevelMode Mode = LevelMode::None;
    InitialResourceValues InitialResources;
    bool AfterLoadingBundles = false;

    void SetData(const IdleChapterConfig* chapterConfig, std::int32_t chapterIndex, std::int32_t waveIndex,
                 FinishRunCallback finishRun, LevelMode mode) {
        ChapterConfig = chapterConfig;
        ChapterIndex = chapterIndex;
        WaveIndex = waveIndex;
        FinishRun = std::move(finishRun);
        Mode = mode;
        AfterLoadingBundles = false;
    }

    // The mode and the after-download mark; nothing else changes.
    void SetDataForLoadingBundles(LevelMode levelMode) {
        Mode = levelMode;
        AfterLoadingBundles = true;
    }

    void SetInitialResources(InitialResourceValues values) { InitialResources = values; }

    // Keeps Mode and AfterLoadingBundles, so that the meta scene can reopen the window of the mode last
    // played or downloaded; it calls ClearMode afterwards.
    void Clear() {
        ChapterConfig = nullptr;
        FinishRun = nullptr;
        ChapterIndex = -1;
        WaveIndex = 0;
        InitialResources = {};
    }

    void ClearMode() { Mode = LevelMode::None; }
};

}  // namespace game
