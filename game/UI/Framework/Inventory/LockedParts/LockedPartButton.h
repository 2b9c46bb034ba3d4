#pragma once

#include <optional>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/Data/GameResources/UnStackableGameResourceItem.h"

namespace game {

class LockedPartsModule;
class UiWindowsManager;

// The lock button of an owned part: a tap locks or unlocks the part it was set up with, its icon
// follows the lock, and locking opens the lock's information window until the player switched it off.
class LockedPartButton : public engine::Component, public engine::Injectable<LockedPartButton> {
public:
    static constexpr std::string_view TypeName = "LockedPartButton";

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _icon;
    engine::SpritePtr _unlockedSprite;
    engine::SpritePtr _lockedSprite;

    void Inject(LockedPartsModule& lockedParts, UiWindowsManager& windows) {
        _lockedParts = &lockedParts;
        _windows = &windows;
    }

    // Remembers the item and shows its lock.
    void Setup(const UnStackableGameResourceItem& item);
    // The locked sprite on the icon when `isLocked`, else the unlocked one.
    void UpdateIcon(bool isLocked);
    // Locks or unlocks the remembered item; without one it does nothing.
    void ToggleLock();

    const std::optional<UnStackableGameResourceItem>& Item() const { return _item; }

    void Start() override;

    template <class V>
    void Visit(V& v) {
        v("_button", _button);
        v("_icon", _icon);
        v("_unlockedSprite", _unlockedSprite);
        v("_lockedSprite", _lockedSprite);
    }

private:
    LockedPartsModule* _lockedParts = nullptr;
    UiWindowsManager* _windows = nullptr;
    std::optional<UnStackableGameResourceItem> _item;
};

}  // namespace game
