#pragma once

#include <string_view>
#include <vector>

#include "engine/di/Injectable.h"
#include "game/Core/App/UI/Abstract/IUiWindow.h"
#include "game/Core/App/UI/Abstract/IUiWindowParams.h"
#include "game/Meta/Calendar/UI/BaseLoginRewardWindow.h"

namespace game {

class IResourceProvider;
class LoginRewardConfig;
class LoginRewardWindowShowData;

// The hub's calendar window, opened by the start-up queue and by the hub's calendar button.
class LoginRewardWindow : public BaseLoginRewardWindow,
                          public IUiWindow<LoginRewardWindow, LoginRewardWindowShowData>,
                          public engine::Injectable<LoginRewardWindow> {
public:
    static constexpr std::string_view TypeName = "LoginRewardWindow";
    using ShowData = LoginRewardWindowShowData;

    engine::Component& WindowComponent() override { return *this; }
    void SetParameters(ShowData parameters) override;
    void OnShow() override { ShowWindow(); }

    // The window's template must exist and have a day view for every day of each hub calendar (a day
    // without a view could never be claimed); throws InvalidOperationException naming the template or the
    // calendar.
    static void ValidateTemplate(IResourceProvider& resources,
                                 const std::vector<const LoginRewardConfig*>& calendars);

    template <class V>
    void Visit(V& v) {
        BaseLoginRewardWindow::Visit(v);
    }
};

// The calendar a calendar window shows.
class LoginRewardWindowShowData : public IUiWindowParams<LoginRewardWindow, LoginRewardWindowShowData> {
public:
    explicit LoginRewardWindowShowData(const LoginRewardConfig* config) : Config(config) {}

    const LoginRewardConfig* Config = nullptr;
};

}  // namespace game
