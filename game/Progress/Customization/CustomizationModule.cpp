/*
 * Keeps the avatars and frames a player owns, which of them are still unseen and which are
 * selected, all in one CustomizationState. Start copies the saved selection into CurrentAvatar and
 * CurrentFrame, and from then on KeepSelection's subscriptions write changes back to the state.
 * TryUnlock adds an item, announces it, applies its effects and reports it to analytics;
 * SetCosmeticsSeen later clears its unseen mark. Both mark the state as changed before they invoke
 * OnStateChanged.
 */
#include "game/Progress/Customization/CustomizationModule.h"

#include <algorithm>
#include <cctype>
#include <typeinfo>

#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/serialization/EnumNames.h"
#include "game/Core/App/Analytics/IAnalyticsProvider.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Data/Booster/BoosterEffectEvents.h"
#include "game/Progress/Customization/CustomizationConfig.h"
#include "game/Progress/GameResources/Events/GameResourceEvents.h"

namespace game {

namespace {

[[noreturn]] void ThrowUnknownType(std::string_view name) {
    throw engine::ArgumentOutOfRangeException("Unknown cosmetics type " + std::string(name));
}

std::string TypeName(CosmeticsType type) {
    return engine::EnumToString(type);
}

// The class name of a definition, for an error about it.
std::string ClassName(const GameResourceBase& def) {
    // Type() can throw InvalidOperationException, and an error about the definition still needs a
    // name; the C++ runtime type name, whose form depends on the compiler, stands in.
    try {
        return std::string(def.Type().Name());
    } catch (const engine::InvalidOperationException&) {
        return typeid(def).name();
    }
}

bool IsKnown(CosmeticsType type) {
    return type == CosmeticsType::Avatar || type == CosmeticsType::Frame;
}

}  // namespace

// Without a saved state the module works on one of its own. Start returns early in that case, so
// the subscriptions are made here.
CustomizationModule::CustomizationModule() : _ownState(std::make_unique<CustomizationState>()) {
    KeepSelection();
}

CustomizationModule::CustomizationModule(LazyState<CustomizationState>& state,
                                         IDefinitionsProvider* definitions, IAnalyticsProvider* analytics,
                                         engine::IPublisher<UniqueItemReceivedEvent>* uniqueItemReceived,
                                         engine::IPublisher<ApplyBoosterEffectEvent>* applyBoosterEffect)
    : _state(&state),
      _definitions(definitions),
      _analytics(analytics),
      _uniqueItemReceived(uniqueItemReceived),
      _applyBoosterEffect(applyBoosterEffect) {
    engine::Log::Debug("Create module: game::CustomizationModule");
}

void CustomizationModule::Start() {
    if (!_state) return;
    const CustomizationState& saved = State();
    // Both values are set before KeepSelection subscribes, so on a first Start setting them does
    // not run the callbacks that write back and mark the state changed.
    CurrentAvatar.SetValue(AvatarData{saved.CurrentAvatar});
    CurrentFrame.SetValue(FrameData{saved.CurrentFrame});
    KeepSelection();
}

void CustomizationModule::KeepSelection() {
    _avatarKept = CurrentAvatar.Subscribe([this](const AvatarData& avatar) {
        State().CurrentAvatar = avatar.Id;
        State().SetChanged();
    });
    _frameKept = CurrentFrame.Subscribe([this](const FrameData& frame) {
        State().CurrentFrame = frame.Id;
        State().SetChanged();
    });
}

// Returns the live set, so callers change the state directly and have to call SetChanged
// themselves.
std::set<std::string, std::less<>>& CustomizationModule::Unlocked(CosmeticsType type) {
    if (type == CosmeticsType::Avatar) return State().UnlockedAvatars;
    if (type == CosmeticsType::Frame) return State().UnlockedFrames;
    ThrowUnknownType(TypeName(type));
}

std::set<std::string, std::less<>>& CustomizationModule::Unseen(CosmeticsType type) {
    if (type == CosmeticsType::Avatar) return State().UnseenAvatars;
    if (type == CosmeticsType::Frame) return State().UnseenFrames;
    ThrowUnknownType(TypeName(type));
}

const std::vector<EffectToApply>& CustomizationModule::EffectsOf(CosmeticsType type,
                                                                 std::string_view id) const {
    // Any type other than Avatar is treated as a frame, so the caller must have checked the type,
    // as TryUnlock does with IsKnown.
    return type == CosmeticsType::Avatar ? GetAvatar(id).Effects : GetFrame(id).Effects;
}

bool CustomizationModule::TryUnlock(CosmeticsType cosmeticsType, std::string_view id, std::string_view source,
                                    std::optional<RewardWrapper>& dupeCompensation) {
    dupeCompensation.reset();
    if (!IsKnown(cosmeticsType)) ThrowUnknownType(TypeName(cosmeticsType));
    if (_definitions) {
        // Filled before ownership is known, so a first unlock can return it too; only a false
        // result means the item was a duplicate.
        const Optional<RewardWrapper>& configured = _definitions->Get<CustomizationConfig>().DupeCompensation;
        if (configured.Enabled()) dupeCompensation = configured.Value();
    }
    // emplace reports whether the id was new. A duplicate ends here: no event, no effects, no
    // analytics and no state change.
    if (!Unlocked(cosmeticsType).emplace(id).second) return false;
    Unseen(cosmeticsType).emplace(id);
    // The item is already in the owned and unseen sets by now, so a subscriber that asks the
    // module sees the unlock.
    if (_uniqueItemReceived) {
        _uniqueItemReceived->Publish(UniqueItemReceivedEvent{
            cosmeticsType == CosmeticsType::Avatar ? ReceivedItemType::Avatar : ReceivedItemType::Frame});
    }
    if (_applyBoosterEffect) {
        for (const EffectToApply& effect : EffectsOf(cosmeticsType, id)) {
            ApplyBoosterEffectEvent message;
            message.BoosterEffectData = effect.Effect.Get();
            message.UnitType = Faction::Player;
            message.StackCount = static_cast<float>(effect.Stacks);
            message.EquipType = EquipType::None;
            _applyBoosterEffect->Publish(message);
        }
    }
    TrackReceived(cosmeticsType, id, source);
    State().SetChanged();
    OnStateChanged.Invoke();
    return true;
}

void CustomizationModule::TrackReceived(CosmeticsType type, std::string_view id, std::string_view source) {
    if (!_analytics) return;
    const AnalyticsParameters equip{{"Action", std::string("Received")},
                                    {"ItemCategory", AnalyticsEnum{TypeName(type)}},
                                    {"ItemName", std::string(id)},
                                    {"Source", std::string(source)}};
    _analytics->TrackEvent("SocialReceivedEquip", equip, AnalyticsNetworkType::Tenjin);
    // Firebase gets its own event with snake_case keys and a lower-case category, so Avatar is
    // sent as avatar.
    std::string category = TypeName(type);
    // tolower is undefined for most negative char values, hence the unsigned char parameter.
    std::transform(category.begin(), category.end(), category.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const AnalyticsParameters received{{"item_category", std::move(category)},
                                       {"item_name", std::string(id)},
                                       {"source", std::string(source)}};
    _analytics->TrackEvent("social_received", received, AnalyticsNetworkType::Firebase);
}

void CustomizationModule::SetCosmeticsSeen(CosmeticsType cosmeticsType, std::string_view id) {
    // An unknown type is ignored here, whereas TryUnlock throws for it.
    if (!IsKnown(cosmeticsType)) return;
    auto& unseen = Unseen(cosmeticsType);
    auto found = unseen.find(id);
    // An item already seen leaves the state unmarked and the listeners uncalled.
    if (found == unseen.end()) return;
    unseen.erase(found);
    State().SetChanged();
    OnStateChanged.Invoke();
}

bool CustomizationModule::IsUnlocked(std::string_view id, CosmeticsType type) const {
    // Unlocked is non-const because TryUnlock writes through it; this call only looks the id up,
    // but still throws for an unknown type.
    return const_cast<CustomizationModule*>(this)->Unlocked(type).contains(id);
}

bool CustomizationModule::HasUnseenItems(CosmeticsType type) const {
    return !const_cast<CustomizationModule*>(this)->Unseen(type).empty();
}

engine::SpritePtr CustomizationModule::GetIcon(const GameResourceBase& def, std::string_view id) const {
    const auto* cosmetic = dynamic_cast<const CustomizationResourceData*>(&def);
    // A definition of another class has no cosmetics type to name, so the error gives its class.
    if (!cosmetic) ThrowUnknownType(ClassName(def));
    if (cosmetic->Type == CosmeticsType::Frame) return GetFrame(id).Image;
    if (cosmetic->Type == CosmeticsType::Avatar) return GetAvatar(id).Image;
    ThrowUnknownType(TypeName(cosmetic->Type));
}

}  // namespace game
