#pragma once

namespace game {

// Whether the world-boss event is running, as unlock conditions read it; the world boss's module
// answers.
class IWorldBossActivity {
public:
    virtual ~IWorldBossActivity() = default;
    virtual bool IsActive() const = 0;
};

}  // namespace game
