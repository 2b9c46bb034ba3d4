#pragma once

#include <string_view>
#include <vector>

#include "game/Core/Definitions/DefinitionRef.h"
#include "game/Core/Definitions/IDefinition.h"
#include "game/Data/Idle/Chapters/IdleChapterConfig.h"
#include "game/Levels/Loading/LevelMode.h"

namespace game {

// The chapter list of one mode.
struct ModeChapters {
    LevelMode Mode = LevelMode::None;
    DefinitionRef<IdleChapterConfig> Chapters;

    template <class V>
    void Visit(V& v) {
        v("Mode", Mode);
        v("Chapters", Chapters);
    }
};

// Which chapters each mode plays.
class LoadingConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Levels.Loading.LoadingConfig";

    DefinitionRef<MainChaptersConfig> MainChapters;
    std::vector<ModeChapters> ModesChapters;

    // The main chapters for Main; the listed chapters otherwise. Throws NotImplementedException, naming
    // the mode, for a mode without any.
    const IdleChapterConfig& GetChaptersConfig(LevelMode levelMode) const;

    template <class V>
    void Visit(V& v) {
        v("MainChapters", MainChapters);
        v("ModesChapters", ModesChapters);
    }
};

}  // namespace game
