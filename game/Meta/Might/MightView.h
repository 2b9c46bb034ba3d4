#pragma once

#include <optional>
#include <string_view>

#include "engine/di/Injectable.h"
#include "engine/messaging/ISubscriber.h"
#include "engine/messaging/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/Meta/Might/MightEvents.h"

namespace game {

class MightService;

// The power rating shown on the meta screen: the player's might, written again at every change.
class MightView : public engine::Component, public engine::Injectable<MightView> {
public:
    static constexpr std::string_view TypeName = "MightView";

    engine::Ref<engine::Text> _mightText;

    // Without the service (a test scene) the text stays as authored.
    void Inject(MightService* might = nullptr,
                engine::ISubscriber<MightChangedEvent>* mightChanged = nullptr);
    void Start() override;
    void OnDestroy() override { _subscription.reset(); }
    void Refresh();

    template <class V>
    void Visit(V& v) {
        v("_mightText", _mightText);
    }

private:
    MightService* _might = nullptr;
    engine::ISubscriber<MightChangedEvent>* _mightChanged = nullptr;
    std::optional<engine::Subscription> _subscription;
};

}  // namespace game
