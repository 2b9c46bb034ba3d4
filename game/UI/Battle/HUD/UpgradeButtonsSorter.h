#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/Utils/Event.h"

namespace game {

class StatUpgradeButton;

// Orders two stat buttons: upgradeable stats first (a fixed index above, the larger first), then maxed
// ones, those behind an extra lock, those not available and those behind a wave lock.
class StatUpgradeButtonComparer {
public:
    static std::int32_t Priority(const StatUpgradeButton& button);
    // Below zero when x goes first; zero when either is missing.
    static std::int32_t Compare(const StatUpgradeButton* x, const StatUpgradeButton* y);
};

// Keeps the stat buttons among its children in priority order: once after every button's start-up and
// again whenever one reaches its maximum level.
class UpgradeButtonsSorter : public engine::Component {
public:
    static constexpr std::string_view TypeName = "UpgradeButtonsSorter";

    void Start() override;
    void OnDestroy() override;
    void Sort();

    template <class V>
    void Visit(V&) {}

private:
    engine::Task<void> StartUp(engine::CancellationToken token);
    void CollectButtons();
    void Disconnect();

    std::vector<engine::Ref<StatUpgradeButton>> _buttons;
    std::vector<Event<>::Subscription> _maxedOut;
    std::vector<StatUpgradeButton*> _order;
};

}  // namespace game
