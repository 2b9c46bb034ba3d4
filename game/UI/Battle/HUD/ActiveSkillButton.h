#pragma once

#include <optional>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/vfx/FeedbackPlayer.h"
#include "game/Battle/Units/SkillEvents.h"

namespace game {

class ILocksResolver;

// Fires one active skill and shows its cooldown as an overlay draining on game time; every use of the
// skill, by this button or by auto play, starts the cooldown. Ready again, it bounces on real time.
class ActiveSkillButton : public engine::Component, public engine::Injectable<ActiveSkillButton> {
public:
    static constexpr std::string_view TypeName = "ActiveSkillButton";
    using ActiveSkill = IPartActiveSkill<PartActiveSkillData>;

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Image> _overlay;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::FeedbackPlayer> _activationFeedbacks;
    float _coldownAnimationTime = 0.3f;

    void Inject(ILocksResolver& locksResolver, engine::ISubscriber<SkillUsedEvent>& skillUsed);
    void Initialize(ActiveSkill& activeSkill);
    void Start() override;
    void OnDestroy() override;
    // Fires the skill when its use condition is open; otherwise nothing happens.
    void UseSkill();
    void AnimateSkillUsage();

    const engine::Tween& Cooldown() const { return _cooldown; }

    template <class V>
    void Visit(V& v) {
        v("_icon", _icon);
        v("_overlay", _overlay);
        v("_button", _button);
        v("_activationFeedbacks", _activationFeedbacks);
        v("_coldownAnimationTime", _coldownAnimationTime);
    }

private:
    void Bounce();

    ActiveSkill* _activeSkill = nullptr;
    ILocksResolver* _locksResolver = nullptr;
    std::optional<engine::Subscription> _skillUsed;
    engine::Tween _cooldown;
    engine::Sequence _bounce;
};

}  // namespace game
