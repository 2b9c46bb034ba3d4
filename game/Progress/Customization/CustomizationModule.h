#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/async/ReactiveProperty.h"
#include "engine/di/TypeList.h"
#include "engine/messaging/IPublisher.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Sprite.h"
#include "game/Core/App/Meta/Modules/IModule.h"
#include "game/Core/App/Meta/States/LazyState.h"
#include "game/Core/App/ResourceSystem/AssetReference.h"
#include "game/Core/App/Starters/IAfterAuthStartable.h"
#include "game/Data/Customization/CustomizationResourceData.h"
#include "game/Data/Idle/Rarity/EffectToApply.h"
#include "game/Data/Rewards/RewardWrapper.h"
#include "game/Progress/Customization/CustomizationState.h"
#include "game/Utils/Event.h"

namespace game {

class IAnalyticsProvider;
class IDefinitionsProvider;
struct ApplyBoosterEffectEvent;
struct UniqueItemReceivedEvent;

// An avatar's picture, the object template of the player character's look (none: the character
// keeps its own body) and the effects the avatar gives the player character once owned.
struct AvatarDefinition {
    engine::SpritePtr Image;
    AssetReference<engine::SceneObject> Template;
    std::vector<EffectToApply> Effects;
};

// A frame's picture, the object template of its profile frame and the effects it gives once owned.
struct FrameDefinition {
    engine::SpritePtr Image;
    std::string ProfileFrameTemplate;
    std::vector<EffectToApply> Effects;
};

// The selected avatar and frame, by their ids.
struct AvatarData {
    std::string Id;
    friend bool operator==(const AvatarData&, const AvatarData&) = default;
};
struct FrameData {
    std::string Id;
    friend bool operator==(const FrameData&, const FrameData&) = default;
};

// The player's avatars and frames: owned, selected, and owned but not previewed yet. An id without a
// definition gives the default one. The selected avatar and frame are observable: a subscriber gets the
// later changes, and each change is kept in the record. Cosmetics are unlocked only as rewards, through
// TryUnlock. Main thread only.
class CustomizationModule : public IModule, public IAfterAuthStartable {
public:
    using Interfaces = engine::TypeList<IModule, IAfterAuthStartable>;
    using Dependencies = engine::TypeList<LazyState<CustomizationState>&, IDefinitionsProvider*,
                                          IAnalyticsProvider*, engine::IPublisher<UniqueItemReceivedEvent>*,
                                          engine::IPublisher<ApplyBoosterEffectEvent>*>;

    // Over a record of its own that nothing saves (screens' tests).
    CustomizationModule();
    // Over the saved record. Services built before sign-in hold the module, so the record is read only
    // by Start, after sign-in, which takes the saved selection; logs "Create module:
    // game::CustomizationModule". Without definitions a duplicate pays nothing; without the analytics or
    // a publisher that report or message is not sent.
    explicit CustomizationModule(LazyState<CustomizationState>& state,
                                 IDefinitionsProvider* definitions = nullptr,
                                 IAnalyticsProvider* analytics = nullptr,
                                 engine::IPublisher<UniqueItemReceivedEvent>* uniqueItemReceived = nullptr,
                                 engine::IPublisher<ApplyBoosterEffectEvent>* applyBoosterEffect = nullptr);
    CustomizationModule(const CustomizationModule&) = delete;
    CustomizationModule& operator=(const CustomizationModule&) = delete;

    CustomizationState& State() override { return _state ? _state->Value() : *_ownState; }
    void Start() override;

    engine::ReactiveProperty<AvatarData> CurrentAvatar;
    engine::ReactiveProperty<FrameData> CurrentFrame;
    // Raised after an unlock and a seen mark.
    Event<> OnStateChanged;
    // A developer console hook.
    virtual void UnlockAll() {}

    // Unlocks the cosmetic for good, as a reward from `source`: marks it unseen, publishes
    // UniqueItemReceivedEvent and an ApplyBoosterEffectEvent for each of its effects (on the player,
    // no slot), reports "SocialReceivedEquip" and "social_received", and marks the record changed.
    // Answers false when it is owned already, changing nothing. `dupeCompensation` is always the
    // configured duplicate compensation (none when it is off), for the caller to pay on false. Throws
    // ArgumentOutOfRangeException "Unknown cosmetics type " + the type's name for another type.
    bool TryUnlock(CosmeticsType cosmeticsType, std::string_view id, std::string_view source,
                   std::optional<RewardWrapper>& dupeCompensation);
    // The cosmetic's preview was opened: it leaves the unseen set; when it was there the record is marked
    // changed and OnStateChanged raised. Another type is ignored.
    void SetCosmeticsSeen(CosmeticsType cosmeticsType, std::string_view id);
    // Whether the id is in the owned set of that type; throws as TryUnlock for another type.
    bool IsUnlocked(std::string_view id, CosmeticsType type) const;
    // Whether some cosmetic of that type is owned but not previewed; throws as TryUnlock for another type.
    bool HasUnseenItems(CosmeticsType type) const;
    // An unseen badge on any cosmetic.
    bool Poi() const { return HasUnseenItems(CosmeticsType::Frame) || HasUnseenItems(CosmeticsType::Avatar); }
    // The picture of the frame or avatar of that id, by the customization resource's type. Throws
    // ArgumentOutOfRangeException "Unknown cosmetics type " + the definition's type name for a resource
    // that is no customization resource.
    engine::SpritePtr GetIcon(const GameResourceBase& def, std::string_view id) const;

    virtual const AvatarDefinition& GetAvatar(std::string_view id) const {
        auto found = Avatars.find(id);
        return found != Avatars.end() ? found->second : DefaultAvatar;
    }
    virtual const FrameDefinition& GetFrame(std::string_view id) const {
        auto found = Frames.find(id);
        return found != Frames.end() ? found->second : DefaultFrame;
    }
    // (name, short description, long description).
    virtual std::tuple<std::string, std::string, std::string> GetLocalizedInfo(std::string_view id,
                                                                               CosmeticsType type) const {
        (void)type;
        return {std::string(id), {}, {}};
    }

    std::map<std::string, AvatarDefinition, std::less<>> Avatars;
    std::map<std::string, FrameDefinition, std::less<>> Frames;
    AvatarDefinition DefaultAvatar;
    FrameDefinition DefaultFrame;

private:
    void KeepSelection();
    std::set<std::string, std::less<>>& Unlocked(CosmeticsType type);
    std::set<std::string, std::less<>>& Unseen(CosmeticsType type);
    const std::vector<EffectToApply>& EffectsOf(CosmeticsType type, std::string_view id) const;
    void TrackReceived(CosmeticsType type, std::string_view id, std::string_view source);

    std::unique_ptr<CustomizationState> _ownState;
    LazyState<CustomizationState>* _state = nullptr;
    IDefinitionsProvider* _definitions = nullptr;
    IAnalyticsProvider* _analytics = nullptr;
    engine::IPublisher<UniqueItemReceivedEvent>* _uniqueItemReceived = nullptr;
    engine::IPublisher<ApplyBoosterEffectEvent>* _applyBoosterEffect = nullptr;
    engine::ReactiveSubscription _avatarKept;
    engine::ReactiveSubscription _frameKept;
};

}  // namespace game
