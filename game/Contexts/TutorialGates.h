#pragma once

#include "engine/di/TypeList.h"
#include "game/Progress/Tutorial/ITutorialGates.h"
#include "game/Progress/Tutorial/TutorData.h"

namespace engine {
class Container;
}

namespace game {

// The tutorial's gates over the root's services: the condition is evaluated by the root's locks
// resolver, and saving resumes through the save service, both resolved when first needed (the locks
// resolver reads the tutorial module itself).
class TutorialGates final : public ITutorialGates {
public:
    using Interfaces = engine::TypeList<ITutorialGates>;
    using Dependencies = engine::TypeList<TutorData&, engine::Container&>;

    TutorialGates(TutorData& tutorData, engine::Container& resolver)
        : _tutorData(tutorData), _resolver(resolver) {}

    bool IsConditionOpen() override;
    void ResumeSaving() override;

private:
    TutorData& _tutorData;
    engine::Container& _resolver;
};

}  // namespace game
