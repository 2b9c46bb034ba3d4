/*
 * Decides whether a row may be claimed and in which order rows are listed, using nothing but the
 * row's own state.
 */
#include "game/Meta/Tasks/IProgressableData.h"

namespace game {

namespace {
// The lower rank comes first: completed and unclaimed gives -2, claimed gives 1. In between,
// progress (3, 10) has ratio 0.3 and gives -1, while (0, 10) gives 0, so how far a started row got
// does not matter.
int Rank(const IProgressableData& row) {
    if (row.IsCompleted()) return row.IsClaimed() ? 1 : -2;
    const auto [current, needed] = row.Progress();
    // Divided in single precision, as the windows always have; a zero target was completed above.
    const float ratio = static_cast<float>(current) / static_cast<float>(needed);
    return ratio != 0.0f ? -1 : 0;
}
}  // namespace

bool IProgressableData::TryClaim() {
    if (IsClaimed() || !IsCompleted()) return false;
    OnClaim().Invoke();
    return true;
}

int IProgressableData::CompareProgressableByProgress(const IProgressableData& x, const IProgressableData& y) {
    const int rankX = Rank(x);
    const int rankY = Rank(y);
    if (rankX != rankY) return rankX < rankY ? -1 : 1;
    const std::int64_t neededX = x.Progress().second;
    const std::int64_t neededY = y.Progress().second;
    return neededX < neededY ? -1 : (neededX > neededY ? 1 : 0);
}

int IProgressableData::GetOrderByCompletion(const IProgressableData& row) {
    if (!row.IsCompleted()) return 0;
    return row.IsClaimed() ? 1 : -1;
}

}  // namespace game
