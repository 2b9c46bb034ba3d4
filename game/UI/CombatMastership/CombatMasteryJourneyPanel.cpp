/*
 * Shows the global journey as a scrolling list of rows copied from a template. Awake hides the
 * template and hooks the close button; the first Show that finds the module, template and scroll
 * content builds the rows, and later ones only make the panel visible.
 */
#include "game/UI/CombatMastership/CombatMasteryJourneyPanel.h"

#include <cstdint>

#include "engine/scene/SceneObject.h"
#include "game/Progress/CombatMastership/Core/CombatMasteryModule.h"
#include "game/Utils/TransformUtils.h"

namespace game {

void CombatMasteryJourneyPanel::Inject(CombatMasteryModule* module, ILocalizationManager* localization,
                                       engine::Container* container) {
    _module = module;
    _localization = localization;
    _container = container;
}

void CombatMasteryJourneyPanel::Awake() {
    if (engine::Button* close = _closeButton.Get())
        close->OnClick().AddListener([this] { Hide(); }).AddTo(DestroyCancellationToken());
    if (CombatMasteryJourneyStepView* row = _stepTemplate.Get()) row->GetObject().SetActive(false);
}

void CombatMasteryJourneyPanel::Show() {
    GetObject().SetActive(true);
    // The rows keep the step data of the showing that built them.
    if (_built || !_module) return;
    CombatMasteryJourneyStepView* rowTemplate = _stepTemplate.Get();
    engine::ScrollRect* scroll = _scroll.Get();
    engine::Transform* holder = scroll ? scroll->Content() : nullptr;
    if (!rowTemplate || !holder) return;
    // Set only after the checks above, so a showing that lacked a part can be followed by one that
    // builds.
    _built = true;
    std::int32_t index = 0;
    for (const CombatMasteryGlobalStepData& step : _module->GetGlobalJourney()) {
        CombatMasteryJourneyStepView& row =
            TransformUtils::GetOrCreateViewInChildren(*holder, *rowTemplate, _rows, index, _container);
        row.Setup(step, _localization);
        // The template was switched off in Awake, so each row is switched on explicitly.
        row.GetObject().SetActive(true);
    }
    scroll->SetVerticalNormalizedPosition(1.0f);
}

}  // namespace game
