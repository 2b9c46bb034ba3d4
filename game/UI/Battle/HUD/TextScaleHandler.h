/*
 * Declares a component that keeps a full set of pulse state for each of two texts, so that the
 * resource counter and the experience counter can pulse at the same time without disturbing each
 * other.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/math/Vectors.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Text.h"
#include "game/Battle/RunRecord/Experience/ExperienceEvents.h"
#include "game/Battle/Session/BattleRunEvents.h"

namespace game {

class GameResourceBase;
class IDefinitionsProvider;
class IdleLevelDataHolder;

// Pulses the HUD's two counters when they change, on real time, so the pulse plays in a pause too.
class TextScaleHandler : public engine::Component, public engine::Injectable<TextScaleHandler> {
public:
    static constexpr std::string_view TypeName = "TextScaleHandler";
    // Length of one half of the pulse in seconds; growing and shrinking together take 0.2 s.
    static constexpr float Duration = 0.1f;
    // Applied to the resting scale, so a text resting at 0.5 peaks at 1.
    static constexpr float Multiplier = 2.0f;

    engine::Ref<engine::Text> _resText;
    engine::Ref<engine::Text> _expText;

    void Inject(IdleLevelDataHolder& levelDataHolder, IDefinitionsProvider& definitionsProvider,
                engine::ISubscriber<ResourceReceivedInBattleEvent>& resourceReceived,
                engine::ISubscriber<ExperienceCountChanged>& experienceChanged);
    void Start() override;
    void OnDestroy() override;

    template <class V>
    void Visit(V& v) {
        v("_resText", _resText);
        v("_expText", _expText);
    }

private:
    // The last three arguments are references to one counter's own fields, which the call updates;
    // they must all belong to the same counter as the text.
    void Pulse(engine::Text* text, engine::Vector3& startScale, engine::Sequence& pulse,
               std::int64_t& madeInFrame);

    IdleLevelDataHolder* _levelDataHolder = nullptr;
    IDefinitionsProvider* _definitionsProvider = nullptr;
    engine::ISubscriber<ResourceReceivedInBattleEvent>* _resourceReceived = nullptr;
    engine::ISubscriber<ExperienceCountChanged>* _experienceChanged = nullptr;
    // Set in Start from the level's mode, and null until then.
    const GameResourceBase* _mainResource = nullptr;
    // Start overwrites these with the texts' own scales; a text that is not set keeps the default
    // of one.
    engine::Vector3 _resStartScale{1.0f};
    engine::Vector3 _expStartScale{1.0f};
    engine::Sequence _resPulse;
    engine::Sequence _expPulse;
    // The frames the pulses were made in.
    std::int64_t _resPulseFrame = -1;
    std::int64_t _expPulseFrame = -1;
    // The handlers capture this component, so the list is cleared in OnDestroy.
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace game
