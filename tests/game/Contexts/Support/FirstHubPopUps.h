#pragma once

namespace root_test_support {

// Input script lines for the start-up pop-ups a first launch's hub opens before a player can use it, as
// tests/data/input/first-hub-pop-ups.txt plays them: the login calendar, whose day 1 is claimed, its
// reward dismissed and the calendar closed; then the welcome bundle offer, closed once its pop-in has
// finished.
inline constexpr const char* kFirstHubPopUps =
    "wait-shown \"LoginRewardWindow(Clone)/Days/Day1\" 10\n"
    "tap \"LoginRewardWindow(Clone)/Days/Day1\"\n"
    "wait-visible \"ResourceRewardWindow(Clone)/ScreenButton\" 5\n"
    "wait 1 second\n"
    "tap \"ResourceRewardWindow(Clone)/ScreenButton\"\n"
    "wait-visible \"LoginRewardWindow(Clone)/Close\" 5\n"
    "tap \"LoginRewardWindow(Clone)/Close\"\n"
    "wait 0.3 seconds\n"
    "wait-visible \"DefaultBundleWindow(Clone)/Panel/DefaultBundleWindowClose\" 10\n"
    "wait 0.5 seconds\n"
    "tap \"DefaultBundleWindow(Clone)/Panel/DefaultBundleWindowClose\"\n"
    "wait 0.3 seconds\n";

}  // namespace root_test_support
