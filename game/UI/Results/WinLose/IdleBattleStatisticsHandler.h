/*
 * Holds the scene references, tuning values and run services that a statistics block needs to
 * animate its three figures and the viewers' conversion. Scene and tuning fields are public and
 * reach outside code through Visit, while the run data and services arrive through Inject and stay
 * private. Animate and StopUpdateText are the two entry points a result screen uses through the
 * base class: the staged version and the immediate final state. The cancellation source and the
 * tween are kept as members, so they outlast a single call.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/Data/GameResources/GameResourceBase.h"
#include "game/UI/Framework/Inventory/PopUpResourceView.h"
#include "game/UI/Results/WinLose/LoseScreenStatisticsHandler.h"

namespace game {

// Only pointers and references to these types appear below, so forward declarations are enough and
// their headers stay out of this one.
class BattleRunData;
class ISoundPlayer;
class ITimeProvider;
class ViewersController;

// The kills, time and followers of a battle run on its result screen: the three figures pop in one
// after another, then the run's viewers count down in their pop-up while the followers count up.
class IdleBattleStatisticsHandler : public LoseScreenStatisticsHandler,
                                    public engine::Injectable<IdleBattleStatisticsHandler> {
public:
    static constexpr std::string_view TypeName = "IdleBattleStatisticsHandler";

    std::string _res;
    engine::Ref<engine::Transform> killsContainer;
    engine::Ref<engine::Transform> timeContainer;
    engine::Ref<engine::Transform> followersContainer;
    float containerScale = 1.2f;
    float scaleDurationForward = 0.2f;
    float scaleDurationBack = 0.1f;
    engine::Ref<engine::Text> _killsText;
    engine::Ref<engine::Text> _timeText;
    engine::Ref<engine::Text> _followersText;
    // Not passed to Visit, unlike the other tuning values, so a visitor cannot change it and it
    // stays 1.55 unless code assigns it.
    float TextUpdateDuration = 1.55f;
    engine::Ref<PopUpResourceView> _viewersPopup;
    engine::SpritePtr viewersSprite;
    std::string _appearSound;
    std::string _viewersConversionSound;

    // The viewers and the sounds are optional: a block without them shows no conversion and plays nothing.
    void Inject(BattleRunData& battleRunData, ITimeProvider* timeProvider,
                ViewersController* viewersController, ISoundPlayer* audioPlayer);

    void Start() override;
    engine::Task<void> Animate(engine::CancellationToken token) override;
    void StopUpdateText() override;

    // Each field goes out as an lvalue under its own name as a key. The keys are plain strings, so
    // renaming a field does not rename its key.
    template <class V>
    void Visit(V& v) {
        v("_res", _res);
        v("killsContainer", killsContainer);
        v("timeContainer", timeContainer);
        v("followersContainer", followersContainer);
        v("containerScale", containerScale);
        v("scaleDurationForward", scaleDurationForward);
        v("scaleDurationBack", scaleDurationBack);
        v("_killsText", _killsText);
        v("_timeText", _timeText);
        v("_followersText", _followersText);
        v("_viewersPopup", _viewersPopup);
        v("viewersSprite", viewersSprite);
        v("_appearSound", _appearSound);
        v("_viewersConversionSound", _viewersConversionSound);
    }

private:
    std::int32_t Followers() const;
    std::int32_t Viewers() const;
    void Play(const std::string& sound);

    // Borrowed, not owned, and null until Inject runs. Inject takes the run data by reference but
    // the other three as pointers, so those may stay null afterwards.
    BattleRunData* _battleRunData = nullptr;
    ITimeProvider* _timeProvider = nullptr;
    ViewersController* _viewersController = nullptr;
    ISoundPlayer* _audioPlayer = nullptr;
    // Made together with the object, so a token source already exists before Start or Animate is
    // called.
    std::unique_ptr<engine::CancellationTokenSource> _cts =
        std::make_unique<engine::CancellationTokenSource>();
    engine::Tween _sequence;
};

}  // namespace game
