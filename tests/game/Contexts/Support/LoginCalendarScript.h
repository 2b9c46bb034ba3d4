#pragma once

namespace root_test_support {

// Input script lines for a first launch's hub, which opens the login calendar first: day 1 is claimed,
// its reward dismissed and the calendar closed.
inline constexpr const char* kClaimFirstLoginDay =
    "wait-shown \"LoginRewardWindow(Clone)/Days/Day1\" 10\n"
    "tap \"LoginRewardWindow(Clone)/Days/Day1\"\n"
    "wait-visible \"ResourceRewardWindow(Clone)/ScreenButton\" 5\n"
    "wait 1 second\n"
    "tap \"ResourceRewardWindow(Clone)/ScreenButton\"\n"
    "wait-visible \"LoginRewardWindow(Clone)/Close\" 5\n"
    "tap \"LoginRewardWindow(Clone)/Close\"\n"
    "wait 0.3 seconds\n";

}  // namespace root_test_support
