/*
 * Declares the card that ties combat mastery to its window type and supplies the lock, balance
 * resource and analytics name to the GymFeature base. Besides these it overrides two steps of
 * opening: one sets the decor beforehand, the other switches the window to its shop.
 */
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "game/UI/CombatMastership/CombatMasteryWindow.h"
#include "game/UI/Gym/GymFeature.h"

namespace game {

class CombatMasteryModule;
class IDefinitionsProvider;

// Combat mastery's card: the coffee balance, the feature's lock, and the mastery window (its shop tab
// when asked).
class CombatMasteryGymFeature final : public GymFeature<CombatMasteryWindow>,
                                      public engine::Injectable<CombatMasteryGymFeature> {
public:
    static constexpr std::string_view TypeName = "CombatMasteryGymFeature";

    void Inject(GymPoiHelper* poiHelper = nullptr, UiWindowsManager* windows = nullptr,
                MetaEnvironmentDecorController* decor = nullptr, IAnalyticsProvider* analytics = nullptr,
                CombatMasteryModule* mastery = nullptr, IDefinitionsProvider* definitions = nullptr);

    GymFeatureType FeatureType() const override { return GymFeatureType::CombatMastery; }
    std::vector<std::shared_ptr<Lock>> Locks() const override;
    // Null until Inject has found the coffee definition, so callers have to check it.
    const GameResourceBase* Resource() const override { return _coffee; }
    std::string_view FirebaseAnalyticsName() const override { return "combat_mastery"; }
    void TryOpenShop(CombatMasteryWindow& window) override { window.OpenShop(); }
    // The mastery environment stands behind the window.
    void BeforeOpenWindow() override;

    template <class V>
    void Visit(V&) {}

private:
    // Kept here as well as being passed to SetServices, because BeforeOpenWindow calls it
    // directly; null skips the decor change.
    MetaEnvironmentDecorController* _decor = nullptr;
    CombatMasteryModule* _mastery = nullptr;
    // Looked up once in Inject and not owned by the card.
    const GameResourceBase* _coffee = nullptr;
};

}  // namespace game
