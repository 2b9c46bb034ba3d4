#include "game/Core/App/Localization/Components/RuntimeLocalization.h"

namespace game {

void RuntimeLocalization::Awake() {
    _localizedObject = engine::Ref<ILocalizedObject>(GetComponent<ILocalizedObject>());
    if (!_localizedObject) SetEnabled(false);
}

void RuntimeLocalization::OnEnable() {
    if (_sub || localizationManager == nullptr || !_localizedObject) return;
    // The handler is this component, which outlives its subscription (disposed when disabled or
    // destroyed), not the localised object, which could be destroyed on its own.
    _sub = localizationManager->SubscribeChanges(
        MessageHandler<LocalizationChanged>::Bind<&RuntimeLocalization::ForwardLanguageChanged>(*this));
    _localizedObject->OnLanguageChanged(LocalizationChanged{});
}

void RuntimeLocalization::OnDisable() {
    Unsubscribe();
}

void RuntimeLocalization::OnDestroy() {
    Unsubscribe();
}

void RuntimeLocalization::ForwardLanguageChanged(const LocalizationChanged& message) {
    if (ILocalizedObject* localized = _localizedObject.Get()) localized->OnLanguageChanged(message);
}

void RuntimeLocalization::Unsubscribe() {
    if (!_sub) return;
    _sub->Dispose();
    _sub.reset();
}

}  // namespace game
