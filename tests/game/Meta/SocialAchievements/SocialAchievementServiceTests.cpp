/*
 * Drives the social achievement service by hand through two event channels and reads what it sends
 * to a recording reporter. A sign-in makes it report the steps the provider lists as completed,
 * while a trigger makes it report just the step carried by the message. Both routes end at
 * ReportAchievement, and both must fall silent once the service is disposed.
 */
#include <gtest/gtest.h>

#include "engine/messaging/EventChannel.h"
#include "game/Core/Social/ISocialAchievementEntity.h"
#include "game/Meta/SocialAchievements/ICompletedAchievementsProvider.h"
#include "game/Meta/SocialAchievements/SocialAchievementService.h"

namespace {

struct PlatformStep : game::ISocialAchievementEntity {
    explicit PlatformStep(std::string id) : achievement(game::SocialAchievement{std::move(id)}) {}
    game::Optional<game::SocialAchievement> achievement;
    const game::Optional<game::SocialAchievement>& GooglePlayAchievement() const override {
        return achievement;
    }
};

class RecordingReporter final : public game::ISocialAchievementReporter {
public:
    engine::ISubscriber<game::UserAuthenticated>& OnUserAuthenticate() override {
        return channel.Subscriber();
    }
    // Reads the id straight from the optional, so a step passed here must have a platform
    // achievement. The result callback is dropped, so the service gets no answer.
    void ReportAchievement(const game::ISocialAchievementEntity& achievement, float percent,
                           ResultCallback) override {
        reported.emplace_back(achievement.GooglePlayAchievement().Value().Id, percent);
    }
    engine::EventChannel<game::UserAuthenticated> channel;
    std::vector<std::pair<std::string, float>> reported;
};

struct Completed final : game::ICompletedAchievementsProvider {
    std::vector<const game::ISocialAchievementEntity*> steps;
    std::vector<const game::ISocialAchievementEntity*> GetCompletedAchievements() const override {
        return steps;
    }
};

}  // namespace

TEST(SocialAchievementServiceTests, CompletedStepsAreReportedAtEachSignInAndEachTriggerUntilDisposed) {
    RecordingReporter reporter;
    Completed completed;
    PlatformStep first("first"), second("second"), third("third");
    completed.steps = {&first, &second};
    engine::EventChannel<game::SocialAchievementTriggered> triggered;
    game::SocialAchievementService service(reporter, completed, triggered.Subscriber());
    EXPECT_TRUE(reporter.reported.empty()) << "nothing before a sign-in";

    reporter.channel.Publisher().Publish({});
    // third is not in completed.steps, so its report can come only from the trigger.
    triggered.Publisher().Publish({&third});
    using Reports = std::vector<std::pair<std::string, float>>;
    EXPECT_EQ(reporter.reported, (Reports{{"first", 100}, {"second", 100}, {"third", 100}}));

    service.Dispose();
    reporter.channel.Publisher().Publish({});
    triggered.Publisher().Publish({&third});
    // A service still subscribed would have added two reports for the sign-in and one for the
    // trigger, making 6.
    EXPECT_EQ(reporter.reported.size(), 3u);
}
