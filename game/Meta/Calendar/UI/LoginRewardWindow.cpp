/*
 * Checks that the calendar window's template has room for the calendars meant for the main screen,
 * and hands a window its calendar. The check reads the loaded prototype, so it needs no open
 * window.
 */
#include "game/Meta/Calendar/UI/LoginRewardWindow.h"

#include <memory>
#include <string>

#include "engine/core/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "game/Core/App/ResourceSystem/ResourceProviders/IResourceProvider.h"
#include "game/Meta/Calendar/LoginRewardConfig.h"

namespace game {

void LoginRewardWindow::ValidateTemplate(IResourceProvider& resources,
                                         const std::vector<const LoginRewardConfig*>& calendars) {
    const std::string name(TypeName);
    if (!resources.Exist(name))
        throw engine::InvalidOperationException("The window template " + name + " is missing");
    const std::shared_ptr<engine::SceneObject> prototype = resources.Load<engine::SceneObject>(name);
    // A null prototype leaves the window null too, so a failed load and a template without the
    // component end in the same exception.
    const LoginRewardWindow* window = prototype ? prototype->GetComponent<LoginRewardWindow>() : nullptr;
    if (!window) throw engine::InvalidOperationException("The window template " + name + " has no " + name);
    const std::size_t views = window->_views.size();
    for (const LoginRewardConfig* calendar : calendars) {
        // Null entries and calendars kept off the main screen are skipped. An exact fit passes:
        // with 7 views, 7 days are accepted and 8 throw.
        if (!calendar || !calendar->IsDisplayedOnMainScreen || calendar->DayRewards.size() <= views) continue;
        throw engine::InvalidOperationException("LoginRewardConfig " + calendar->Id() + ": DayRewards has " +
                                                std::to_string(calendar->DayRewards.size()) +
                                                " days, but the window " + name + " shows " +
                                                std::to_string(views));
    }
}

void LoginRewardWindow::SetParameters(ShowData parameters) {
    SetConfig(parameters.Config);
}

}  // namespace game
