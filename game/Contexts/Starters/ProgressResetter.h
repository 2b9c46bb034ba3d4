#pragma once

#include "engine/di/Container.h"
#include "engine/di/TypeList.h"
#include "engine/platform/Preferences.h"
#include "game/Contexts/AppRoot.h"
#include "game/Core/App/Starters/IAfterAuthStartable.h"

namespace game {

// After sign-in, while the tutorial is not finished, nothing of the device's progress is kept: the
// stored preferences are wiped (the first start's date excepted) and saving is switched off, so the
// next launch begins afresh and asks for consent again.
class ProgressResetter final : public IAfterAuthStartable {
public:
    using Interfaces = engine::TypeList<IAfterAuthStartable>;
    using Dependencies = engine::TypeList<engine::Container&, AppRoot::TutorData&, engine::Preferences&>;

    ProgressResetter(engine::Container& resolver, AppRoot::TutorData& tutorData,
                     engine::Preferences& preferences)
        : _resolver(resolver), _tutorData(tutorData), _preferences(preferences) {}

    void Start() override;

private:
    engine::Container& _resolver;
    AppRoot::TutorData& _tutorData;
    engine::Preferences& _preferences;
};

}  // namespace game
