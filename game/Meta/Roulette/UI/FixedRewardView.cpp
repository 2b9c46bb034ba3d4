/*
 * Draws one fixed reward and its state on whichever scene objects are assigned. Init picks one of
 * three looks from the resource's runtime type, fills in its icon and texts, then hands over to
 * SetState, which can be called again alone when the reward is unlocked or collected. SetProgress
 * is separate: Init leaves the fill untouched, so the owner sets it afterwards.
 */
#include "game/Meta/Roulette/UI/FixedRewardView.h"

#include <string>

#include "engine/core/Exceptions.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/Data/Idle/Chests/ChestResourceData.h"
#include "game/Data/Idle/Pets/PetConfig.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

void Tint(const engine::Ref<engine::Image>& image, bool grey) {
    if (engine::Image* i = image.Get())
        i->SetColor(grey ? engine::Color(0.5f, 0.5f, 0.5f, 1.0f) : engine::Color(1, 1, 1, 1));
}

void Tint(const engine::Ref<engine::Text>& text, bool grey) {
    if (engine::Text* t = text.Get())
        t->SetColor(grey ? engine::Color(0.5f, 0.5f, 0.5f, 1.0f) : engine::Color(1, 1, 1, 1));
}

}  // namespace

// Both checks run before any object is touched, so a rejected reward leaves the view as it was.
void FixedRewardView::Init(const RewardWrapper& reward, std::int32_t points, bool isUnlocked,
                           bool isCollected) {
    const GameResourceBase* resource = reward.Resource.TryGet();
    if (reward.Type != RewardContentsType::Resource || !resource) {
        throw engine::InvalidOperationException("A fixed reward shows only resource rewards (" +
                                                std::string(resource ? resource->Id() : "none") + ")");
    }
    const bool chest = dynamic_cast<const ChestResourceData*>(resource) != nullptr;
    // The chest test wins; a resource that is neither chest nor pet gets the plain look.
    const bool pet = !chest && dynamic_cast<const PetConfig*>(resource) != nullptr;
    Show(_resourceLook, !chest && !pet);
    Show(_chestLook, chest);
    Show(_petLook, pet);
    if (chest) {
        if (engine::Image* icon = _chestIcon.Get()) icon->SetSprite(resource->Icon());
    } else if (pet) {
        if (engine::Image* icon = _petTokenIcon.Get()) icon->SetSprite(resource->Icon());
        if (engine::Text* count = _petCount.Get()) {
            count->SetText(std::to_string(reward.Count));
            // A single pet token hides its number; a plain resource shows its count even when it
            // is 1.
            count->GetObject().SetActive(reward.Count > 1);
        }
    } else {
        if (engine::Image* icon = _resourceIcon.Get()) icon->SetSprite(resource->ContainerIcon());
        if (engine::Text* count = _resourceCount.Get()) count->SetText(std::to_string(reward.Count));
    }
    if (engine::Text* text = _pointsText.Get()) text->SetText(std::to_string(points));
    SetState(isUnlocked, isCollected);
}

// Unlocked but uncollected shows the red dot and no lock; collected shows the check mark, grey
// tint and no chest rays.
void FixedRewardView::SetState(bool isUnlocked, bool isCollected) {
    Tint(_resourceBackground, isCollected);
    Tint(_resourceIcon, isCollected);
    Tint(_resourceCount, isCollected);
    Tint(_chestIcon, isCollected);
    Tint(_petTokenIcon, isCollected);
    Show(_chestRays, !isCollected);
    Show(_lock, !isUnlocked);
    Show(_redDot, isUnlocked && !isCollected);
    Show(_checkMark, isCollected);
    Show(_progressMark, isUnlocked);
    // A locked reward stays pressable, so that the press can reach the owner and be answered; only
    // a collected one stops responding.
    if (engine::Button* button = _button.Get()) button->SetInteractable(!isCollected);
}

void FixedRewardView::SetProgress(float value) {
    if (engine::Image* fill = _progressFill.Get()) fill->SetFillAmount(value);
}

// Reads the value back from the image, so without a fill image it is 0 whatever SetProgress was
// given.
float FixedRewardView::Progress() const {
    const engine::Image* fill = _progressFill.Get();
    return fill ? fill->FillAmount() : 0.0f;
}

}  // namespace game
