/*
 * Builds what the player visibly sits on and holds: the skin's character, the chair, the gadgets
 * and the gamepad, each destroyed and instantiated anew from its template. The character goes
 * first, because the chair set-up gives the character its animator settings and seat position. The
 * chair goes before the gadgets, which are seated on anchors looked up by slot name among the
 * player's descendants. Anchor lookups are cached and taken seats are remembered in sets, and a
 * new chair body clears both.
 */
#include "engine/animation/AnimationAssets.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di_scene/SceneInjection.h"
#include "engine/scene/SceneObject.h"
#include "game/Battle/Player/ChairView.h"
#include "game/Battle/Player/Character/Character.h"
#include "game/Battle/Player/PlayerBase.h"
#include "game/Battle/Player/TiltCompensator.h"
#include "game/Core/App/Definitions/IDefinitionsProvider.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/IResourceProvider.h"
#include "game/Data/Idle/Parts/IPartInventoryData.h"
#include "game/Data/Idle/Parts/PartDataConfig.h"
#include "game/Data/Skins/BasePlayerData.h"
#include "game/Progress/Equipment/EquipmentSystem/EquipmentModule.h"

namespace game {

namespace {

// The wearable interface gives no id here, so a cross-cast looks for one on the same object. Used
// for the error text only.
std::string PartName(const IWearablePart& part) {
    if (const auto* named = dynamic_cast<const IDefinitionById*>(&part)) return named->Id();
    return "(unnamed)";
}

}  // namespace

// Needs the resource provider and the resolver in place, as both are dereferenced unchecked. The
// new character gets neither seat position nor chair animator settings here; SetupChairBody
// applies those, so it has to run after a skin change.
void PlayerBase::ChangeSkin(const BasePlayerData& skin) {
    if (game::Character* previous = _character.Get()) engine::DestroyImmediate(previous->GetObject());
    // Cleared before loading, so a template that fails to load leaves no character instead of a
    // stale one.
    _character = nullptr;
    const std::shared_ptr<engine::SceneObject> original = skin.Template.Load(*_resourceProvider);
    if (!original)
        throw engine::InvalidOperationException("The character template " + skin.Template.ObjectName() +
                                                " of " + skin.Id() + " is not an object template");
    engine::Transform* parent = _chairRoot.Get() ? &_chairRoot->GetTransform() : &GetTransform();
    engine::SceneObject& copy = engine::Instantiate(*Resolver(), *original, parent, false);
    game::Character* character = copy.GetComponent<game::Character>();
    if (!character) {
        // The copy already hangs under the parent, so it must go before the throw or it would stay
        // in the scene unowned.
        engine::DestroyImmediate(copy);
        throw engine::InvalidOperationException("The character template " + skin.Template.ObjectName() +
                                                " has no Character");
    }
    _character = character;
}

// Gadgets and weapons have to be set up again afterwards: their seat records are emptied here, and
// the anchors they were mounted on may have gone with the old body.
void PlayerBase::SetupChairBody() {
    if (engine::SceneObject* body = _chairBody.Get()) engine::DestroyImmediate(*body);
    _chairBody = nullptr;
    _chairView = nullptr;
    _gadgetSlots.clear();
    _weaponSlots.clear();
    // The cache also holds misses, so without this a slot absent from the old chair would stay
    // absent on the new one.
    _cachedChairSlots.clear();

    const IPartInventoryData* part =
        _equipmentModule ? _equipmentModule->PartIn(EquipType::PartBody) : nullptr;
    BodyPartDataConfig* config = nullptr;
    // The old chair is already gone at this point, so leaving here means the player has no chair
    // body and no view.
    if (!part || !_definitions || !_definitions->TryGet(part->DefId(), config) || !config) return;
    if (config->PrefabReference.ObjectName().empty() || !_resourceProvider) return;
    const std::shared_ptr<engine::SceneObject> original = config->PrefabReference.Load(*_resourceProvider);
    if (!original)
        throw engine::InvalidOperationException("The chair template " + config->PrefabReference.ObjectName() +
                                                " of " + config->Id() + " is not an object template");
    engine::Transform* parent = _chairRoot.Get() ? &_chairRoot->GetTransform() : &GetTransform();
    engine::SceneObject& body = engine::Instantiate(*Resolver(), *original, parent, false);
    ChairView* view = body.GetComponent<ChairView>();
    if (!view) {
        engine::DestroyImmediate(body);
        throw engine::InvalidOperationException("The chair template " + config->PrefabReference.ObjectName() +
                                                " has no ChairView");
    }
    // Stored only once the view is known to exist, so body and view are either both set or both
    // null after a failed template.
    _chairBody = &body;
    _chairView = view;
    for (TiltCompensator* compensator : body.GetComponentsInChildren<TiltCompensator>(true))
        compensator->Init(this);
    game::Character* character = _character.Get();
    if (character) {
        if (CharacterAnimator* animator = character->Animator()) {
            // The body's own controller, or the character's default when it names none.
            engine::RuntimeAnimatorControllerPtr controller;
            if (!config->OverrideAnimatorController.empty()) {
                // Without an animation system in the container the controller stays null, the same
                // as when the body names none.
                if (auto* animation = Resolver()->TryResolve<engine::AnimationSystem>())
                    controller = animation->Assets().LoadController(config->OverrideAnimatorController);
            }
            animator->SetOverrideAnimatorController(std::move(controller));
            animator->SetupChairView(view);
        }
        if (engine::Transform* seat = view->CharacterPosition()) {
            character->GetTransform().SetPosition(seat->Position());
            character->GetTransform().SetRotation(seat->Rotation());
        }
    }
    engine::SceneObject* defaultBottom = _defaultChairBottom.Get();
    const engine::Quaternion rotation =
        defaultBottom ? defaultBottom->GetTransform().Rotation() : GetTransform().Rotation();
    const bool ownBottom = view->SetChairBottomParent(_chairBottomContainer.Get(), rotation);
    // Switched both ways, so a chair without its own bottom brings back the default one that a
    // previous chair had hidden.
    if (defaultBottom) defaultBottom->SetActive(!ownBottom);
}

void PlayerBase::SetupGadgets() {
    for (const engine::Ref<engine::SceneObject>& gadget : _gadgets) {
        if (engine::SceneObject* object = gadget.Get()) engine::DestroyImmediate(*object);
    }
    // Has to precede the clearing of the set, which is the only record of which slot effects were
    // turned on. Right after a chair change the set is empty and this does nothing.
    SetActiveChildObjectsInChairSlots(&_gadgetSlots, false);
    _gadgets.clear();
    _gadgetSlots.clear();
    if (!_equipmentModule || !_definitions) return;
    for (const auto& [part, slot] : _equipmentModule->GetGadgetParts()) {
        GadgetPartDataConfig* config = nullptr;
        if (!part || !_definitions->TryGet(part->DefId(), config) || !config) continue;
        // A template may be given by name or as a direct object; the gadget is skipped only when
        // both are lacking.
        if (config->PrefabReference.ObjectName().empty() && !config->PrefabReference.Object()) continue;
        // Seats taken earlier in this loop count as used. Three gadgets that all allow slots A and
        // B, both with anchors, get A, B and then A again. Weapon seats are tracked in a separate
        // set and do not block gadgets.
        const auto [chairSlot, anchor] = GetAvailableChairSlot(*config, _gadgetSlots);
        _gadgetSlots.insert(chairSlot);
        _gadgets.emplace_back(&InstantiatePart(config->PrefabReference, *config, *anchor));
    }
    SetActiveChildObjectsInChairSlots(&_gadgetSlots, true);
}

// Unlike gadgets, the gamepad takes no seat from the sets and bypasses the anchor cache: its
// configured slot is searched for directly.
void PlayerBase::SetupGamepad() {
    if (engine::SceneObject* previous = _gamepad.Get()) engine::DestroyImmediate(*previous);
    _gamepad = nullptr;
    const IPartInventoryData* part =
        _equipmentModule ? _equipmentModule->PartIn(EquipType::PartGamepad) : nullptr;
    GamepadPartDataConfig* config = nullptr;
    if (!part || !_definitions || !_definitions->TryGet(part->DefId(), config) || !config) return;
    if (config->PrefabReference.ObjectName().empty() && !config->PrefabReference.Object()) return;
    engine::Transform* anchor = GetTransform().FindDeep(engine::EnumToString(config->Slot));
    if (!anchor) {
        // A missing anchor is only logged here, whereas a gadget or weapon without an anchor
        // throws.
        engine::Log::Error("No anchor " + std::string(engine::EnumToString(config->Slot)) +
                           " for the gamepad " + config->Id());
        return;
    }
    _gamepad = &InstantiatePart(config->PrefabReference, *config, *anchor);
}

engine::SceneObject& PlayerBase::InstantiatePart(const AssetReference<engine::SceneObject>& reference,
                                                 const IDefinitionById& part, engine::Transform& anchor) {
    // An object held directly by the reference wins; loading by name is the fallback and needs the
    // resource provider.
    std::shared_ptr<engine::SceneObject> original = reference.Object();
    if (!original && _resourceProvider) original = reference.Load(*_resourceProvider);
    if (!original)
        throw engine::InvalidOperationException("The template " + reference.ObjectName() + " of " +
                                                part.Id() + " is not an object template");
    return engine::Instantiate(*Resolver(), *original, &anchor, false);
}

std::pair<ChairSlot, engine::Transform*> PlayerBase::GetAvailableChairSlot(
    const IWearablePart& part, const std::set<ChairSlot>& usedSlots) {
    const std::vector<ChairSlot>& slots = part.ChairSlots();
    // Decides whether sharing is allowed. With slots A and B and A used, only B is considered, so
    // a B without an anchor leads to the throw even if A has one. With both used, the first that
    // has an anchor is shared.
    bool anyFree = false;
    for (ChairSlot slot : slots) anyFree = anyFree || !usedSlots.contains(slot);
    for (ChairSlot slot : slots) {
        if (anyFree && usedSlots.contains(slot)) continue;
        if (engine::Transform* anchor = GetTransformForChairSlot(slot)) return {slot, anchor};
    }
    throw engine::InvalidOperationException("No available chair slot found for the part " + PartName(part) +
                                            ". Check the set-up of the chair's template");
}

engine::Transform* PlayerBase::GetTransformForChairSlot(ChairSlot slot) {
    if (const auto cached = _cachedChairSlots.find(slot); cached != _cachedChairSlots.end())
        return cached->second.Get();
    engine::Transform* anchor = GetTransform().FindDeep(engine::EnumToString(slot));
    // A null result is stored too, so an anchor added later under that name is not seen until
    // SetupChairBody empties the cache.
    _cachedChairSlots.emplace(slot, engine::Ref<engine::Transform>(anchor));
    return anchor;
}

// Without a chair view this quietly does nothing, so callers need not check whether a chair was
// built.
void PlayerBase::SetActiveChildObjectsInChairSlots(const std::set<ChairSlot>* slots, bool active) {
    if (!slots) return;
    ChairView* view = _chairView.Get();
    if (!view) return;
    for (ChairSlot slot : *slots) view->UpdateEquipment(slot, active);
}

}  // namespace game
