#pragma once

namespace game {

// The run's experience changed: the balance after the change and the signed change.
struct ExperienceCountChanged {
    float TotalAmount = 0.0f;
    float AddAmount = 0.0f;
    bool ShowPopup = false;

    ExperienceCountChanged() = default;
    ExperienceCountChanged(float addAmount, float totalAmount, bool showPopup)
        : TotalAmount(totalAmount), AddAmount(addAmount), ShowPopup(showPopup) {}
};

}  // namespace game
