/*
 * Declares the scene-bound provider of buy pop-ups and the small struct that tells it which kind
 * of scene it serves. The container builds it from the listed dependencies and drives it through
 * the start and dispose entries.
 */
#pragma once

#include <string_view>

#include "engine/core/IDisposable.h"
#include "engine/di/EntryPoints.h"
#include "engine/di/TypeList.h"
#include "game/Progress/IdleMonetization/Subscriptions/Core/ISubscriptionPopUpWindows.h"

namespace game {

class IdleSubscriptionsModule;
class UiWindowsManager;

// Which scene lends the pop-ups.
struct SubscriptionPopUpScene {
    // Passed on to the no-ads pop-up only.
    bool InBattle = false;
};

// The buy pop-ups of a scene with a window manager, lent to the subscriptions while the scene lives.
class SubscriptionPopUpWindows final : public ISubscriptionPopUpWindows,
                                       public engine::IStartEntry,
                                       public engine::IDisposable {
public:
    using Interfaces = engine::TypeList<engine::IStartEntry, engine::IDisposable>;
    using Dependencies =
        engine::TypeList<IdleSubscriptionsModule&, UiWindowsManager&, SubscriptionPopUpScene&>;
    // Only stores the references; lending waits for Start. The type list above must match these
    // parameters.
    SubscriptionPopUpWindows(IdleSubscriptionsModule& module, UiWindowsManager& windows,
                             SubscriptionPopUpScene& scene)
        : _module(module), _windows(windows), _scene(scene) {}

    void Start() override;
    void Dispose() override;
    engine::Task<void> ShowBuyPopUp(SubscriptionType type, std::string_view source, bool openedByPlayer,
                                    bool rewriteIfAlreadyShown) override;

private:
    IdleSubscriptionsModule& _module;
    UiWindowsManager& _windows;
    // Read at each no-ads request, so a later change of the flag reaches the next pop-up.
    SubscriptionPopUpScene& _scene;
};

}  // namespace game
