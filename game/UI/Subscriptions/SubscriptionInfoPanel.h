#pragma once

#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class ILocalizationManager;
class SubscriptionBase;

// The description panel of one pass: its title and its description filled with what the pass gives.
class SubscriptionInfoPanel : public engine::Component, public engine::Injectable<SubscriptionInfoPanel> {
public:
    static constexpr std::string_view TypeName = "SubscriptionInfoPanel";

    std::vector<engine::Ref<engine::Button>> _closeButtons;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _desc;

    void Inject(ILocalizationManager* localization = nullptr) { _localizationManager = localization; }
    void Start() override;
    // Shows the panel for `subscription`.
    void SetUp(const SubscriptionBase& subscription);
    void OnLanguageChanged();
    void Close() { GetObject().SetActive(false); }

    template <class V>
    void Visit(V& v) {
        v("_closeButtons", _closeButtons);
        v("_title", _title);
        v("_desc", _desc);
    }

private:
    ILocalizationManager* _localizationManager = nullptr;
    const SubscriptionBase* _subscription = nullptr;
};

}  // namespace game
