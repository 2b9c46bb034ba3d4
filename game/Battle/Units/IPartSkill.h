#pragma once

namespace game {

struct TierVisualEffect;

// A skill an equipped part grants; TData is the kind of its definition.
template <class TData>
class IPartSkill {
public:
    virtual ~IPartSkill() = default;
    virtual const TData& Data() const = 0;
    // The effects of the skill's tier, or null.
    virtual const TierVisualEffect* GetVisualEffects() const { return nullptr; }
    // Ends what the skill runs (timers, boosters it keeps on the player).
    virtual void Dispose() {}
};

}  // namespace game
