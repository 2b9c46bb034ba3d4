/*
 * Runs web requests against a loopback server and checks the outcome, status, text, byte count and
 * file they leave behind. A request is made by Get, Head or Download, set up, sent, and then
 * completed by stepping the world's frames until it reports done. The server can be told to fail,
 * cut short or stall its next answer on a path, which makes connection trouble repeatable. Results
 * are read after completion, as sending does not wait for the answer.
 */
#include "engine/web/WebRequest.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Exceptions.h"
#include "engine/platform/File.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/LoopbackHttpServer.h"

namespace {

// Each step moves 7 letters on and wraps at 26, so the text runs a, h, o, v, c and repeats every
// 26 bytes. Lost, doubled or shifted pieces therefore show up in a comparison, unless the shift is
// a multiple of 26.
std::string Body(std::size_t size) {
    std::string body(size, '\0');
    for (std::size_t i = 0; i < size; ++i) body[i] = static_cast<char>('a' + (i * 7) % 26);
    return body;
}

}  // namespace

class WebRequestTests : public ::testing::Test {
protected:
    // Returns false if the request did not get done while the frames ran. Callers assert on it, so
    // that they do not go on to read an unfinished outcome.
    bool Finish(engine::WebRequest& request) {
        return world.FramesUntil([&] { return request.IsDone(); });
    }

    testing_support::HeadlessWorld world;
    testing_support::LoopbackHttpServer server;
};

TEST_F(WebRequestTests, AGetKeepsTheBodyAsTextAndTheStatus) {
    server.Serve("/manifest.json", R"({"ok": true})");
    engine::WebRequest request = engine::WebRequest::Get(server.BaseUrl() + "/manifest.json");
    request.SetTimeout(5).Send();
    EXPECT_TRUE(request.IsSent());
    // No frame has run since Send, so even a very fast answer may not be visible yet.
    EXPECT_FALSE(request.IsDone()) << "the outcome arrives at a later frame";
    ASSERT_TRUE(Finish(request));

    EXPECT_EQ(request.Result(), engine::WebRequestResult::Success);
    EXPECT_EQ(request.ResponseCode(), 200);
    EXPECT_EQ(request.Text(), R"({"ok": true})");
    EXPECT_EQ(request.Error(), "");
    // The body {"ok": true} is 12 characters long, its space included.
    EXPECT_EQ(request.DownloadedBytes(), 12);
}

TEST_F(WebRequestTests, FailuresAreTold) {
    // Makes one answer on this path a 503. The path of the 404 case needs no preparation, because
    // nothing is served there.
    server.FailNext("/broken", 1, 503);
    // A row holds its own request, so all are built before the first is sent. The code is 0 where
    // no HTTP answer came, which separates connection errors from protocol errors that carry a
    // status.
    struct Case {
        const char* what;
        engine::WebRequest request;
        engine::WebRequestResult result;
        long code;
    };
    Case cases[] = {
        {"missing", engine::WebRequest::Get(server.BaseUrl() + "/missing"),
         engine::WebRequestResult::ProtocolError, 404},
        {"server error", engine::WebRequest::Head(server.BaseUrl() + "/broken"),
         engine::WebRequestResult::ProtocolError, 503},
        // Port 1 of loopback has nobody listening.
        {"no server", engine::WebRequest::Get("http://127.0.0.1:1/x"),
         engine::WebRequestResult::ConnectionError, 0},
        {"not http", engine::WebRequest::Get("file:///etc/hostname"),
         engine::WebRequestResult::ConnectionError, 0},
    };
    // Taken by reference because sending and finishing change the request in the row. They run one
    // after another, and the row's name tells which one failed.
    for (Case& c : cases) {
        c.request.Send();
        ASSERT_TRUE(Finish(c.request)) << c.what;
        EXPECT_EQ(c.request.Result(), c.result) << c.what;
        EXPECT_EQ(c.request.ResponseCode(), c.code) << c.what;
        EXPECT_FALSE(c.request.Error().empty()) << c.what;
        // A failure is described in Error and leaves Text empty, so a caller cannot mistake an
        // error for content.
        EXPECT_TRUE(c.request.Text().empty()) << c.what;
    }
}

TEST_F(WebRequestTests, AHeadAsksWithoutABody) {
    // The resource has a body of its own, so the empty text below is due to HEAD and not to an
    // empty resource.
    server.Serve("/", "root");
    engine::WebRequest request = engine::WebRequest::Head(server.BaseUrl() + "/");
    request.Send();
    ASSERT_TRUE(Finish(request));
    EXPECT_TRUE(request.Succeeded());
    EXPECT_EQ(request.Text(), "");
    EXPECT_EQ(server.RequestCount("/"), 1);
}

TEST_F(WebRequestTests, ADownloadStreamsIntoItsFileCreatingTheFolder) {
    const std::string body = Body(300'000);
    server.Serve("/env.3.bundle", body);
    // The test creates neither of these folders, so the download has to make them before it can
    // write.
    const auto file = world.DataFolder() / "GameData" / "Ab" / "env_3";
    engine::WebRequest request = engine::WebRequest::Download(server.BaseUrl() + "/env.3.bundle", file);
    request.Send();
    ASSERT_TRUE(Finish(request));

    EXPECT_TRUE(request.Succeeded()) << request.Error();
    EXPECT_EQ(request.DownloadedBytes(), 300'000);
    EXPECT_EQ(engine::File::ReadAllText(file), body);
}

TEST_F(WebRequestTests, ADownloadResumesWhereTheFileEnds) {
    const std::string body = Body(100'000);
    server.Serve("/env.bundle", body);
    // Breaks off one answer after 40,000 of the 100,000 bytes. The following request on this path
    // is served normally.
    server.CutShortNext("/env.bundle", 1, 40'000);
    const auto file = world.DataFolder() / "env_3";

    engine::WebRequest first = engine::WebRequest::Download(server.BaseUrl() + "/env.bundle", file);
    first.Send();
    ASSERT_TRUE(Finish(first));
    ASSERT_EQ(first.Result(), engine::WebRequestResult::ConnectionError);
    // The length is read from the file and not assumed to be 40,000, since what reached the disk
    // depends on how the transfer broke. A failed download keeps its partial file, unlike an
    // aborted one.
    const std::int64_t kept = engine::File::Length(file);
    ASSERT_GT(kept, 0);
    ASSERT_LT(kept, 100'000);

    engine::WebRequest second = engine::WebRequest::Download(server.BaseUrl() + "/env.bundle", file, kept);
    second.Send();
    ASSERT_TRUE(Finish(second));

    EXPECT_TRUE(second.Succeeded()) << second.Error();
    // The count covers the whole file, the kept part included, not just the bytes of the second
    // transfer.
    EXPECT_EQ(second.DownloadedBytes(), 100'000);
    EXPECT_EQ(engine::File::ReadAllText(file), body);
    // The range is open at its end: with 40,000 bytes kept, the header would read bytes=40000-.
    EXPECT_EQ(server.RangeHeaders("/env.bundle").back(), "bytes=" + std::to_string(kept) + "-");
}

TEST_F(WebRequestTests, AStalledTransferFailsAfterItsStallTimeOut) {
    server.Serve("/slow", Body(50'000));
    server.StallNext("/slow", 1, 1'000, 5.0);
    engine::WebRequest request =
        engine::WebRequest::Download(server.BaseUrl() + "/slow", world.DataFolder() / "slow");
    // The stall limit of 0.2 s is far below the server's pause of 5 s, so the request has to give
    // up before data flows again.
    request.SetStallTimeout(0.2).Send();
    ASSERT_TRUE(Finish(request));
    EXPECT_EQ(request.Result(), engine::WebRequestResult::ConnectionError);
    // Other troubles end as a connection error too, so the message is what shows that the stall
    // limit ended it.
    EXPECT_NE(request.Error().find("stalled"), std::string::npos) << request.Error();
}

TEST_F(WebRequestTests, AbortingADownloadDeletesItsFile) {
    server.Serve("/big", Body(200'000));
    server.StallNext("/big", 1, 10'000, 5.0);
    const auto file = world.DataFolder() / "big";
    engine::WebRequest request = engine::WebRequest::Download(server.BaseUrl() + "/big", file);
    request.Send();
    // Waits for the first bytes, so the abort hits a transfer that is under way. The server then
    // holds back the rest, which keeps the download from finishing first.
    ASSERT_TRUE(world.FramesUntil([&] { return request.DownloadedBytes() > 0; }));

    request.Abort();
    ASSERT_TRUE(Finish(request));
    EXPECT_EQ(request.Result(), engine::WebRequestResult::Aborted);
    EXPECT_FALSE(engine::File::Exists(file));
}

TEST_F(WebRequestTests, CancellingSendAsyncAbortsTheRequest) {
    server.Serve("/big", Body(200'000));
    // Stalling at 0 bytes keeps the request open through the frames before the cancel.
    server.StallNext("/big", 1, 0, 5.0);
    engine::CancellationTokenSource cancel;
    engine::WebRequest request = engine::WebRequest::Get(server.BaseUrl() + "/big");
    engine::Task<void> sending = request.SendAsync(cancel.Token());
    world.Frames(2);
    cancel.Cancel();
    ASSERT_TRUE(world.FramesUntil([&] { return sending.IsCompleted(); }));
    // The cancel has to show in both places: the task ends as cancelled and the request itself as
    // aborted.
    EXPECT_TRUE(sending.IsCanceled());
    EXPECT_EQ(request.Result(), engine::WebRequestResult::Aborted);
}

TEST_F(WebRequestTests, ARequestIsSentOnceAndIsSetUpBeforeItIsSent) {
    server.Serve("/a", "a");
    engine::WebRequest request = engine::WebRequest::Get(server.BaseUrl() + "/a");
    request.Send();
    // A second Send is refused, and so is changing the set-up once the request is under way.
    EXPECT_THROW(request.Send(), engine::InvalidOperationException);
    EXPECT_THROW(request.SetTimeout(3), engine::InvalidOperationException);
    // Bad arguments are refused while the request is being made or set up, so the placeholder
    // address is not contacted.
    EXPECT_THROW(engine::WebRequest::Get("x").SetTimeout(-1), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(engine::WebRequest::Download("x", ""), engine::ArgumentException);
    // The refused calls must not have disturbed the request, which still runs to its end.
    ASSERT_TRUE(Finish(request));
}
