#pragma once

#include <string_view>

#include "game/Core/App/Definitions/DefinitionRef.h"
#include "game/Core/App/Definitions/IDefinition.h"
#include "game/Data/Idle/Chapters/IdleChapterConfig.h"
#include "game/Data/LevelMode.h"

namespace game {

// Which chapters each mode plays: one list per mode.
class LoadingConfig final : public IDefinitionSingle {
public:
    static constexpr std::string_view TypeName = "Levels.Loading.LoadingConfig";

    DefinitionRef<MainChaptersConfig> MainChapters;
    DefinitionRef<MainChaptersConfig> HardChapters;
    DefinitionRef<IdleChapterConfig> BossRushChapters;
    DefinitionRef<IdleChapterConfig> GoldRushChapters;
    DefinitionRef<IdleChapterConfig> CollabModeChapters;
    DefinitionRef<IdleChapterConfig> LabModeChapters;
    DefinitionRef<LinkedToProgressChaptersConfig> PetShowcaseChapters;
    DefinitionRef<LinkedToProgressChaptersConfig> WorldBossChapters;

    // The list of the mode. Throws NotImplementedException naming the mode for None, a value outside the
    // enumeration, or a mode whose list the asset does not name.
    const IdleChapterConfig& GetChaptersConfig(LevelMode levelMode) const;

    template <class V>
    void Visit(V& v) {
        v("MainChapters", MainChapters);
        v("HardChapters", HardChapters);
        v("BossRushChapters", BossRushChapters);
        v("GoldRushChapters", GoldRushChapters);
        v("CollabModeChapters", CollabModeChapters);
        v("LabModeChapters", LabModeChapters);
        v("PetShowcaseChapters", PetShowcaseChapters);
        v("WorldBossChapters", WorldBossChapters);
    }
};

}  // namespace game
