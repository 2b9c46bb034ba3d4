/*
 * Fills one row of a league page and answers taps on its two reward cells. UpdateContent stores
 * the step, its flags and the callbacks first, because SetupVisuals and the tap handlers read them
 * from the row. A tap comes back through OnCellTap, which sends a locked level to
 * ActionOnRewardLocked and claims an open one through the pass controller.
 */
#include "game/Meta/BattlePass/UI/MainChampionshipPassLevel.h"

#include <string>
#include <utility>

#include "engine/scene/Transform.h"
#include "game/Meta/BattlePass/ProgressBattlePassController.h"

namespace game {

namespace {

void ShowRowPart(const engine::Ref<engine::SceneObject>& object, bool visible) {
    if (engine::SceneObject* shown = object.Get()) shown->SetActive(visible);
}

}  // namespace

void MainChampionshipPassLevel::UpdateContent(const BattlePassStepItem& item, std::int32_t index,
                                              std::int32_t indexOfLastOpenedLevel,
                                              ProgressBattlePassController& pass,
                                              std::function<void(std::int32_t)> onLocked,
                                              std::function<void()> onClaimed) {
    // A step of another type gives null here; the row then keeps its old visuals and ignores taps.
    // Step and flags are held by pointer, so they must stay alive as long as the row can be
    // tapped.
    _step = dynamic_cast<const ProgressBattlePassStep*>(item.first);
    _flags = item.second;
    _battlePassModule = &pass;
    _index = index;
    _onLocked = std::move(onLocked);
    _onClaimed = std::move(onClaimed);
    _hasGamepad = _step && _step->HasGamepadAsReward();
    _gamepadClaimed = _flags && _flags->battlePassClaimed;
    if (!_step) return;
    const bool unlocked = _flags && _flags->isLevelUnlocked;
    if (engine::Text* level = _levelText.Get()) level->SetText(std::to_string(_step->Level()));
    SetupVisuals(unlocked, indexOfLastOpenedLevel);
    const struct {
        const engine::Ref<MainChampionshipPassRewardCell>& cell;
        BattlePassType type;
    } lines[] = {{_freeCell, BattlePassType::Free}, {_battlePassCell, BattlePassType::BattlePass}};
    for (const auto& line : lines) {
        MainChampionshipPassRewardCell* cell = line.cell.Get();
        if (!cell) continue;
        const BattlePassType type = line.type;
        cell->Setup(_step->GetReward(type), unlocked, pass.IsPurchased(type),
                    _flags && _flags->IsClaimed(type), [this, type] { OnCellTap(type); });
    }
}

// Exactly one of the three labels shows: a closed row is locked, the last open row is current,
// other open rows are unlocked. The top row has no current state, so it shows as unlocked even
// when it is the last open one.
void MainChampionshipPassLevel::SetupVisuals(bool unlocked, std::int32_t last) {
    const bool current = _index == last;
    ShowRowPart(_lockedLevelLabel, !unlocked);
    ShowRowPart(_unlockedLevelLabel, unlocked && !(current && !IsTopElement()));
    ShowRowPart(_currentLevelLabel, unlocked && current && !IsTopElement());
    ShowRowPart(_superBackground, _step->SuperReward());
    ShowRowPart(_startParticle, _step->SuperReward());
    if (_starsHolder.Get()) ShowRowPart(_starsActiveBackground, unlocked);
    // With row 3 the last open one, row 4 fills to 1, row 3 to 0.5 and row 2 to 0; row 0 goes
    // straight to 1 when it is the last open one.
    if (engine::Image* progress = _progress.Get())
        progress->SetFillAmount(current ? (IsTopElement() ? 1.0f : 0.5f) : (unlocked ? 1.0f : 0.0f));
    if (engine::Transform* holder = _starsHolder.Get()) {
        ShowRowPart(_starsContainer, !IsTopElement());
        if (!IsTopElement()) {
            // Two stars switch on children 0 and 1 and switch off the rest.
            for (int k = 0; k < holder->ChildCount(); ++k)
                holder->GetChild(k).GetObject().SetActive(k < _step->Stars());
        }
    }
}

void MainChampionshipPassLevel::RecolorStars(const engine::Color& color) {
    engine::Transform* holder = _starsHolder.Get();
    if (!holder) return;
    for (int k = 0; k < holder->ChildCount(); ++k)
        if (auto* image = holder->GetChild(k).GetObject().GetComponent<engine::Image>())
            image->SetColor(color);
}

// Reads the wave from the stored step, so UpdateContent must have supplied one before this is
// called.
void MainChampionshipPassLevel::ActionOnRewardLocked(MainChampionshipPassRewardCell& cell) {
    const bool unlocked = _flags && _flags->isLevelUnlocked;
    if (unlocked || cell.RewardType() == RewardContentsType::Part)
        cell.ShowInfo();
    else if (_onLocked)
        _onLocked(_step->Level());
}

void MainChampionshipPassLevel::OnCellTap(BattlePassType type) {
    if (!_step || !_battlePassModule) return;
    const bool unlocked = _flags && _flags->isLevelUnlocked;
    if (!unlocked) {
        if (MainChampionshipPassRewardCell* cell =
                (type == BattlePassType::Free ? _freeCell : _battlePassCell).Get())
            ActionOnRewardLocked(*cell);
        return;
    }
    // A line not bought, or a reward taken already, only shows a part's information.
    if (!_battlePassModule->IsPurchased(type) || (_flags && _flags->IsClaimed(type))) return;
    // The callback runs only when the controller returns true for the claim.
    if (_battlePassModule->ClaimAll(type) && _onClaimed) _onClaimed();
}

}  // namespace game
