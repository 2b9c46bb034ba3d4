#pragma once

namespace game {

// An active skill of an equipped part, fired by its HUD button or by auto play. Activate does not check
// the cooldown: whoever fires it keeps it from firing again too soon.
template <class TData>
class IPartActiveSkill {
public:
    virtual ~IPartActiveSkill() = default;
    virtual const TData& Data() const = 0;
    // Seconds of game time between two uses.
    virtual float Cooldown() const = 0;
    virtual void Activate() = 0;
};

}  // namespace game
