#pragma once

namespace game {

class LevelPassStatisticModule;
class MainChapterData;
class MainChaptersConfig;

// Where the player stands in the campaign, as the hub shows it.
class MainChapterProgress {
public:
    // The first chapter with level data whose level has never been won; when every such chapter is won,
    // the last of them. Null when no chapter has level data.
    static const MainChapterData* CurrentChapter(const MainChaptersConfig& chapters,
                                                 const LevelPassStatisticModule& statistic);
};

}  // namespace game
