#include "game/Meta/Tasks/UI/TaskElementViewBase.h"

#include "game/Meta/Tasks/IProgressableData.h"

namespace game {

void TaskElementViewBase::ForceClaimReward() {
    // Held: the claim may rebuild the list and rebind this view.
    const std::shared_ptr<IProgressableData> data = Data();
    if (!data || data->IsCompleted()) return;
    data->ForceComplete().Invoke();
    data->OnClaim().Invoke();
}

}  // namespace game
