#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Meta/BattlePass/IBattlePassModule.h"
#include "game/Meta/BattlePass/UI/MainChampionshipPassRewardCell.h"

namespace game {

class ProgressBattlePassController;
class ProgressBattlePassStep;

// One wave level of a league page: the wave, its locked, open or current label, its stars, the key
// level's background and the free and paid reward cells. A tap on a claimable reward claims its whole
// line; on a locked level it asks the page to tell which wave opens it.
class MainChampionshipPassLevel final : public engine::Component {
public:
    static constexpr std::string_view TypeName = "MainChampionshipPassLevel";

    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::SceneObject> _lockedLevelLabel;
    engine::Ref<engine::SceneObject> _unlockedLevelLabel;
    engine::Ref<engine::SceneObject> _currentLevelLabel;
    engine::Ref<engine::Transform> _starsHolder;
    engine::Ref<engine::SceneObject> _starsContainer;
    engine::Ref<engine::SceneObject> _starsActiveBackground;
    engine::Ref<engine::SceneObject> _superBackground;
    engine::Ref<engine::SceneObject> _startParticle;
    engine::Ref<engine::Image> _progress;
    engine::Ref<MainChampionshipPassRewardCell> _freeCell;
    engine::Ref<MainChampionshipPassRewardCell> _battlePassCell;

    // The row `index` of a list whose last open row is `indexOfLastOpenedLevel`; `onLocked` gets the
    // wave of a locked level that was tapped, `onClaimed` runs after a line was claimed.
    void UpdateContent(const BattlePassStepItem& item, std::int32_t index,
                       std::int32_t indexOfLastOpenedLevel, ProgressBattlePassController& pass,
                       std::function<void(std::int32_t)> onLocked, std::function<void()> onClaimed);
    void RecolorStars(const engine::Color& color);
    // A tap on a reward that cannot be taken: its information on an open level or for a part, else the
    // wave that opens it.
    void ActionOnRewardLocked(MainChampionshipPassRewardCell& cell);
    bool IsTopElement() const { return _index == 0; }
    bool HasGamepad() const { return _hasGamepad; }
    bool GamepadClaimed() const { return _gamepadClaimed; }

    template <class V>
    void Visit(V& v) {
        v("_levelText", _levelText);
        v("_lockedLevelLabel", _lockedLevelLabel);
        v("_unlockedLevelLabel", _unlockedLevelLabel);
        v("_currentLevelLabel", _currentLevelLabel);
        v("_starsHolder", _starsHolder);
        v("_starsContainer", _starsContainer);
        v("_starsActiveBackground", _starsActiveBackground);
        v("_superBackground", _superBackground);
        v("_startParticle", _startParticle);
        v("_progress", _progress);
        v("_freeCell", _freeCell);
        v("_battlePassCell", _battlePassCell);
    }

private:
    void SetupVisuals(bool unlocked, std::int32_t last);
    void OnCellTap(BattlePassType type);

    const ProgressBattlePassStep* _step = nullptr;
    BattlePassLevelRewardData* _flags = nullptr;
    ProgressBattlePassController* _battlePassModule = nullptr;
    std::int32_t _index = 0;
    bool _hasGamepad = false;
    bool _gamepadClaimed = false;
    std::function<void(std::int32_t)> _onLocked;
    std::function<void()> _onClaimed;
};

}  // namespace game
