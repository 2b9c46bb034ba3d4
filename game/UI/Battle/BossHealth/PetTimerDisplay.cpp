/*
 * Shows one temporary pet's remaining time at a time, polling the run's data in each Update. While
 * idle, Update takes the first pet with time left, slides the widget in and sets its pictures.
 * While showing, it drains the fills until the time is gone, then starts the slide out and becomes
 * idle, so the next pet is picked up by a later Update.
 */
#include "game/UI/Battle/BossHealth/PetTimerDisplay.h"

#include <initializer_list>

#include "engine/tween/TransformTweens.h"
#include "game/Battle/RunRecord/BattleRunData.h"

namespace game {

void PetTimerDisplay::Start() {
    if (engine::RectTransform* rect = _selfRT.Get()) _startPositionX = rect->LocalPosition().x;
}

void PetTimerDisplay::OnDestroy() {
    _tween.Kill();
}

const TemporaryPetBattleRunData* PetTimerDisplay::ShownPet() const {
    if (!_battleRunData || _petToShow == 0) return nullptr;
    // The pet is found by serial each time, so no pointer into the run's list is kept between
    // frames.
    for (const TemporaryPetBattleRunData& pet : _battleRunData->TemporaryPets) {
        if (pet.Serial == _petToShow) return &pet;
    }
    return nullptr;
}

void PetTimerDisplay::Update() {
    if (!_battleRunData) return;
    if (_isShowing) {
        // A pet removed from the list has run out of time.
        const TemporaryPetBattleRunData* pet = ShownPet();
        // A pet with 3 of 12 seconds left gives 0.25. A missing pet or an initial duration of 0
        // gives 0, which also avoids the division.
        const float fraction = pet && pet->InitialDuration > 0 ? pet->Duration / pet->InitialDuration : 0.0f;
        if (fraction <= 0) {
            HideTimer();
            _petToShow = 0;
            _isShowing = false;
        }
        SetFill(fraction);
        return;
    }
    // The first pet with time left: one whose time is over may still wait for the run to drop it.
    const TemporaryPetBattleRunData* next = nullptr;
    for (const TemporaryPetBattleRunData& pet : _battleRunData->TemporaryPets) {
        if (pet.Duration > 0) {
            next = &pet;
            break;
        }
    }
    if (!next) return;
    const TemporaryPetBattleRunData& pet = *next;
    _petToShow = pet.Serial;
    _isShowing = true;
    ShowTimer();
    for (const engine::Ref<engine::Image>& picture : {_petGrayIcon, _petFill}) {
        engine::Image* image = picture.Get();
        // An empty sprite name leaves the picture as it was.
        if (image && !pet.UIData.Sprite.empty()) image->SetSprite(std::string_view(pet.UIData.Sprite));
    }
    SetFill(1);
}

void PetTimerDisplay::SetFill(float fraction) {
    if (engine::Image* fill = _petFill.Get()) fill->SetFillAmount(fraction);
    if (engine::Image* fill = _frameFill.Get()) fill->SetFillAmount(fraction);
}

void PetTimerDisplay::ShowTimer() {
    _tween.Kill();
    engine::RectTransform* rect = _selfRT.Get();
    // A widget still fully out needs no slide. The kill above has already stopped any pending move
    // back.
    if (!rect || rect->AnchoredPosition().x == ShownPositionX) return;
    // Real time: the widget moves in a pause too.
    _tween = engine::TweenAnchorPosX(*rect, ShownPositionX, SlideDuration)
                 .SetEase(engine::Ease::Linear)
                 .SetUnscaled()
                 .SetLink(GetObject());
}

void PetTimerDisplay::HideTimer() {
    _tween.Kill();
    engine::RectTransform* rect = _selfRT.Get();
    if (!rect) return;
    // The delay gives a following pet's ShowTimer time to kill this move before it starts, so the
    // widget can stay out between two pets. The target is a local position because Start read it
    // from LocalPosition.
    _tween = engine::TweenLocalMoveX(*rect, _startPositionX, SlideDuration)
                 .SetEase(engine::Ease::Linear)
                 .SetDelay(SlideDuration)
                 .SetUnscaled()
                 .SetLink(GetObject());
}

}  // namespace game
