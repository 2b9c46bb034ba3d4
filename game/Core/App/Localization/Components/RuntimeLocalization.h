#pragma once

#include <optional>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/Core/App/Localization/Abstractions/ILocalizationManager.h"
#include "game/Core/App/Localization/Abstractions/ILocalizedObject.h"

namespace game {

// Base of the label components: while enabled, keeps the ILocalizedObject of its screen object
// subscribed to language changes, and refreshes it at once on every enabling. Without such an object
// it disables itself when created; while the service has not been injected an enabling does nothing
// (the next one tries again).
class RuntimeLocalization : public engine::Component, public engine::Injectable<RuntimeLocalization> {
public:
    void Inject(ILocalizationManager& manager) { localizationManager = &manager; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Whether a language-change subscription is held.
    bool IsSubscribed() const { return _sub.has_value(); }

protected:
    RuntimeLocalization() = default;

    // The injected service, or null before injection.
    ILocalizationManager* localizationManager = nullptr;

private:
    void ForwardLanguageChanged(const LocalizationChanged& message);
    void Unsubscribe();

    engine::Ref<ILocalizedObject> _localizedObject;
    std::optional<ILocalizationManager::Subscription> _sub;
};

}  // namespace game
