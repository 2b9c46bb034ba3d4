#pragma once

#include <cstdint>
#include <string_view>

#include "game/UI/Results/LoseScreen/BattleLoseScreen.h"

namespace game {

// The result screen of every world boss battle, whatever its end: its large counter counts up to the
// battle's damage instead of a wave, and its title stays as the template has it.
class WorldBossLoseScreen : public BattleLoseScreen, public IUiWindow<WorldBossLoseScreen> {
public:
    static constexpr std::string_view TypeName = "WorldBossLoseScreen";

    void OnShow() override;
    // The battle's damage rounded down (clamped to 32 bits), which the counter counts to.
    std::int32_t Wave() override;
    void UpdateTitle() override {}

protected:
    void SetFinalState() override;
    engine::Task<void> AnimTap(engine::CancellationToken token) override;
};

}  // namespace game
