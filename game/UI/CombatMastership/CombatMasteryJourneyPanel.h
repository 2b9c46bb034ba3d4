#pragma once

#include <string_view>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "game/UI/CombatMastership/CombatMasteryJourneyStepView.h"

namespace game {

class CombatMasteryModule;
class ILocalizationManager;

// The journey panel of the mastery window: a scrolling list of every journey step that carries a buff,
// the first at the top, each with its requirement, its buff and the fill from the step before; the
// ongoing step is marked. Built on its first showing.
class CombatMasteryJourneyPanel final : public engine::Component,
                                        public engine::Injectable<CombatMasteryJourneyPanel> {
public:
    static constexpr std::string_view TypeName = "CombatMasteryJourneyPanel";

    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::ScrollRect> _scroll;
    engine::Ref<CombatMasteryJourneyStepView> _stepTemplate;

    void Inject(CombatMasteryModule* module = nullptr, ILocalizationManager* localization = nullptr,
                engine::Container* container = nullptr);
    void Awake() override;
    void Show();
    void Hide() { GetObject().SetActive(false); }
    // The rows shown, top first.
    const std::vector<engine::Ref<CombatMasteryJourneyStepView>>& Rows() const { return _rows; }

    template <class V>
    void Visit(V& v) {
        v("_closeButton", _closeButton);
        v("_scroll", _scroll);
        v("_stepTemplate", _stepTemplate);
    }

private:
    CombatMasteryModule* _module = nullptr;
    ILocalizationManager* _localization = nullptr;
    engine::Container* _container = nullptr;
    std::vector<engine::Ref<CombatMasteryJourneyStepView>> _rows;
    bool _built = false;
};

}  // namespace game
