#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace game {

// The outcome the platform's sign-in service reports.
enum class SignInStatus : std::uint8_t { Success, InternalError, Canceled, Unknown };

// The phone platform's sign-in service as the game uses it: activation, automatic and manual sign-in,
// the signed-in player and achievement progress. Callbacks arrive on the main thread.
class IPlayGamesPlatform {
public:
    virtual ~IPlayGamesPlatform() = default;
    virtual void Activate(bool debugLogging) = 0;
    virtual void Authenticate(std::function<void(SignInStatus)> callback) = 0;
    virtual void ManuallyAuthenticate(std::function<void(SignInStatus)> callback) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual std::string UserId() const = 0;
    virtual std::string UserDisplayName() const = 0;
    virtual void ReportProgress(const std::string& achievementId, double percent,
                                std::function<void(bool)> done) = 0;
    // The platform's availability code of its services; 0 is success.
    virtual int ServicesAvailability() = 0;
};

}  // namespace game
