/*
 * Keeps the list of task rows in step with the event's quests and runs the claim that any row can
 * start. Enabling the page rebuilds the rows through SetUpQuests; a claim on a row calls
 * ClaimRewards, which waits a frame, claims through the tasks controller, rebuilds the rows and
 * then presents the rewards. _rows is the pool that each rebuild hides and refills, and _claiming
 * drops claims that arrive while one is waiting.
 */
#include "game/Meta/MiniEvents/UI/MiniEventTaskTab.h"

#include <exception>

#include "engine/async/FrameAwaiters.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/UI/UiWindowsManager.h"
#include "game/Meta/MiniEvents/MiniEventConfig.h"
#include "game/Meta/MiniEvents/MiniEventsModule.h"
#include "game/UI/Framework/Idle/PopUps/InfoPopup.h"
#include "game/UI/Framework/Idle/RewardWindowHelper.h"
#include "game/Utils/TransformUtils.h"

namespace game {

void MiniEventTaskTab::Awake() {
    if (engine::Button* info = _infoButton.Get())
        _infoClick = info->OnClick().AddListener([this] { ShowInfo(); });
    if (ProgressiveTaskView* rowTemplate = _rowTemplate.Get()) rowTemplate->GetObject().SetActive(false);
}

void MiniEventTaskTab::OnEnable() {
    if (!_module || !_module->CurrentEvent()) return;
    SetUpQuests();
    if (engine::Text* name = _eventName.Get()) {
        const std::string& id = _module->CurrentEvent()->Id();
        name->SetText(_localization ? _localization->Localize(id) : id);
    }
}

void MiniEventTaskTab::OnDisable() {
    // ShowInfo moved the popup under this page, so it is switched off with the page and does not
    // reappear when the page is next enabled.
    if (InfoPopup* popup = _infoPopup.Get()) popup->GetObject().SetActive(false);
}

void MiniEventTaskTab::ShowInfo() {
    if (!_windows) return;
    InfoPopup& popup = _windows->Show<InfoPopup, InfoPopupShowData>(InfoPopupShowData(_infoTextKey), true);
    popup.GetTransform().SetParent(&GetTransform(), true);
    _infoPopup = popup;
}

void MiniEventTaskTab::SetUpQuests() {
    // Hiding the whole pool first leaves no stale rows: going from four quests to three, the
    // fourth row stays hidden.
    for (const engine::Ref<ProgressiveTaskView>& row : _rows) {
        if (ProgressiveTaskView* view = row.Get()) view->GetObject().SetActive(false);
    }
    ProgressiveTaskView* rowTemplate = _rowTemplate.Get();
    engine::Transform* parent = _rowsParent.Get();
    if (!_module || !rowTemplate || !parent) return;
    std::int32_t index = 0;
    for (const std::shared_ptr<IProgressableData>& quest : _module->TasksController().GetCurrentQuests()) {
        // Keeps this row's number, since index itself is handed to the helper to be advanced.
        const std::int32_t i = index;
        ProgressiveTaskView& view =
            TransformUtils::GetOrCreateViewInChildren(*parent, *rowTemplate, _rows, index, _resolver);
        view.GetObject().SetName("Row" + std::to_string(i));
        view.GetObject().SetActive(true);
        // Rows run downwards: with a step of 130, row 0 is at 0 and row 2 at -260.
        if (auto* rect = view.GetObject().GetRectTransform())
            rect->SetAnchoredPosition(engine::Vector2(0.0f, -_rowStep * static_cast<float>(i)));
        // The row's own action already reports the claim; the rows are rebuilt once the claim is done.
        quest->OnClaim().Add([this] { ClaimRewards().Forget(); });
        view.Setup(quest);
    }
    // The container's height follows the row count: three rows of 130 give 390, and no quests give
    // 0.
    if (auto* rect = parent->GetObject().GetRectTransform()) {
        engine::Vector2 size = rect->SizeDelta();
        size.y = _rowStep * static_cast<float>(index);
        rect->SetSizeDelta(size);
    }
}

engine::Task<void> MiniEventTaskTab::ClaimRewards() {
    if (_claiming || !_module) co_return;
    _claiming = true;
    engine::CancellationToken token = DestroyCancellationToken();
    // The claim starts from a row's own button: the rows are rebuilt after that tap has been handled.
    const bool next = co_await engine::NextFrame(token).SuppressCancellationThrow();
    // A cancelled wait means this object is being destroyed, so its members are left alone,
    // _claiming included.
    if (!next) co_return;
    std::vector<AppliedRewardData> rewards;
    _module->TasksController().Claim(rewards);
    // Cleared before the rewards are presented, so a further claim is accepted while they are
    // still on screen.
    _claiming = false;
    SetUpQuests();
    if (rewards.empty() || !_rewardWindowHelper) co_return;
    try {
        co_await _rewardWindowHelper->DisplayRewards(std::move(rewards), token, false, false);
    } catch (const engine::OperationCanceledException&) {
        // The window went away while the rewards were shown; they are granted already.
    }
}

}  // namespace game
