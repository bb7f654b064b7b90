#include "engine/assets/picture.hpp"
#include "engine/base/log.hpp"
#include "engine/http/http.hpp"
#include "engine/http/module.hpp"
#include "engine/http/url.hpp"
#include "engine/scene/frame.hpp"
#include "standins/web_stand_in.hpp"
#include "support/frames.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Fenwyr::Engine {
namespace {

using namespace Testing;

class Web : public testing::Test {
protected:
    Web() {
        InstallHttp();
        web.On("GET", "/gold*", WebAnswer::OfJson(Json::Object({{"gold", 12}})));
    }

    WebStandIn web;
};

// Even a request that is refused before sending must not be done when the call returns, so callers
// can rely on the result coming later. A partly received body isn't handed over.
void ExpectNetworkError(const Task<HttpResult>& task) {
    EXPECT_FALSE(task.IsDone());
    const HttpResult result = Finish(task);
    EXPECT_TRUE(result.isNetworkError);
    EXPECT_FALSE(result.isHttpError);
    EXPECT_NE(result.error, "");
    EXPECT_EQ(result.body, "");
}

TEST_F(Web, AGetCarriesItsEncodedQueryInOrder) {
    // The blank and the ö in the path are escaped, the ö as its two UTF-8 bytes C3 B6. The &
    // inside a value becomes %26, or it would begin another parameter. z stays before a, as given.
    const std::string url = Url::WithQuery(Url::Join(web.Url("/"), "/gold/Old Töwn"), {{"z", "a&b c"}, {"a", "1"}});
    const HttpResult result = Finish(Http::Get(url, HttpHeader::Bearer("")));
    EXPECT_FALSE(result.IsError());
    EXPECT_EQ(result.ParseBody()["gold"].AsInt(), 12);
    const WebRequest& request = web.Requests().at(0);
    EXPECT_EQ(request.target, "/gold/Old%20T%C3%B6wn?z=a%26b%20c&a=1");
    EXPECT_EQ(request.Query("z"), "a&b c");
    EXPECT_FALSE(request.Header("Authorization"));
}

TEST_F(Web, APostSendsJsonWithItsKey) {
    web.On("POST", "/save", WebAnswer{});
    // Two megabytes, a size at which some HTTP clients first send an Expect header and wait for
    // the server's consent. The check below rules that out.
    const Json body = Json::Object({{"text", std::string(2 << 20, 'x')}});
    EXPECT_EQ(Finish(Http::Post(web.Url("/save"), body, HttpHeader::Bearer("key"))).status, 200);
    const WebRequest& request = web.Requests().at(0);
    // Compared as a plain truth, so that a failure doesn't print both bodies in full.
    EXPECT_TRUE(request.body == body.Dump());
    EXPECT_EQ(request.Header("Content-Type"), "application/json");
    EXPECT_EQ(request.Header("Authorization"), "Bearer key");
    EXPECT_FALSE(request.Header("Expect"));
}

TEST_F(Web, AnErrorStatusIsExplainedByItsBodyOrItsName) {
    // A field of a JSON object explains the error first, and Error wins over message even when it
    // comes second. An object with neither gives the fixed text, compared letter by letter. With
    // other bodies the status speaks: 404 by its name, 429 and 507 by their class.
    const std::pair<WebAnswer, const char*> cases[] = {
        {{400, R"({"message":"second","Error":"first"})"}, "first"},
        {{409, R"({"code":7})"}, "Unknow Error"},
        {{404, "<html>"}, "Not Found"},
        {{429, ""}, "Client Error"},
        {{507, "[]"}, "Server Error"},
    };
    for (const auto& [answer, expected] : cases) {
        web.On("GET", "/fail", answer);
        const HttpResult result = Finish(Http::Get(web.Url("/fail")));
        EXPECT_TRUE(result.isHttpError && !result.isNetworkError);
        EXPECT_EQ(result.status, answer.status);
        EXPECT_EQ(result.body, answer.body);
        EXPECT_EQ(result.error, expected);
    }
}

TEST_F(Web, NoWholeAnswerIsANetworkError) {
    ExpectNetworkError(Http::Get(WebStandIn::DeadUrl()));
    // The answer is longer than four bytes, and going over the bound fails the request instead of
    // cutting the body.
    ExpectNetworkError(Http::Send({.url = web.Url("/gold"), .maxAnswerBytes = 4}));
    for (const WebFault fault : {WebFault::Drop, WebFault::Truncate}) {
        web.SetFault(fault);
        ExpectNetworkError(Http::Get(web.Url("/gold")));
    }
}

TEST_F(Web, UnsafeRequestsAreNeverSent) {
    ExpectNetworkError(Http::Get("file:///etc/hostname"));
    ExpectNetworkError(Http::Get(""));
    // A line break inside a header's value would start a further header, so the request is stopped
    // before it leaves.
    ExpectNetworkError(Http::Get(web.Url("/gold"), {"x-api-key", "key\r\nInjected: 1"}));
    EXPECT_THAT(web.Requests(), testing::IsEmpty());

    // The certificate is refused while the connection is being set up, so this server never gets
    // to see the request.
    const WebStandIn impostor(WebStandIn::Security::UntrustedTls);
    const HttpResult result = Finish(Http::Get(impostor.Url("/gold")));
    EXPECT_TRUE(result.isNetworkError);
    EXPECT_THAT(result.error, testing::HasSubstr("certificate"));
    EXPECT_THAT(impostor.Requests(), testing::IsEmpty());
}

TEST_F(Web, AKeyDoesNotFollowARedirect) {
    web.On("GET", "/moved", WebAnswer{.status = 302, .location = web.Url("/gold")});
    // With a key, the redirect itself is the answer and the caller sees 302. Without one it is
    // followed to its target, which answers 200.
    EXPECT_EQ(Finish(Http::Get(web.Url("/moved"), {"x-api-key", "key"})).status, 302);
    EXPECT_EQ(Finish(Http::Get(web.Url("/moved"))).status, 200);
}

TEST_F(Web, AnUnreadableAnswerIsLoggedWithoutItsSecrets) {
    std::string logged;
    const Log::Listener listener([&](const Log::Entry& entry) { logged += entry.message; });
    // The text in the body is never closed, so parsing fails. The log must say so without quoting
    // the body, and the caller gets a null value.
    web.On("GET", "/token", WebAnswer{.body = R"({"token":"secret)"});
    EXPECT_TRUE(Finish(Http::Get(web.Url("/token"))).ParseBody().IsNull());
    EXPECT_THAT(logged, testing::StartsWith("Can't deserialize content: "));
    EXPECT_THAT(logged, testing::Not(testing::HasSubstr("secret")));
}

TEST_F(Web, RequestsBeyondALimitWaitTheirTurn) {
    Http::SetMaxConnectionsPerHost(3);
    web.Hold();
    std::vector<Task<HttpResult>> tasks;
    for (int request = 0; request < 8; ++request) {
        tasks.push_back(Http::Get(web.Url("/gold")));
    }
    StepUntil([&] { return web.Requests().size() >= 3; });
    // Three requests are held at the server. These frames give a fourth time to arrive if the
    // limit didn't hold.
    StepFrames(30);
    web.Release();
    EXPECT_THAT(Finish(WhenAll(tasks)), testing::Each(testing::Field(&HttpResult::status, 200)));
    // Exactly three: more would break the limit, fewer would mean that it wasn't used to the full.
    EXPECT_EQ(web.PeakConcurrency(), 3);
}

TEST_F(Web, ShutdownDropsTheOpenTransfers) {
    web.Hold();
    const Task<HttpResult> held = Http::Get(web.Url("/gold"));
    StepUntil([&] { return web.Requests().size() == 1; });
    EXPECT_EQ(Http::PendingCount(), 1);
    Frame::Shutdown();
    EXPECT_EQ(Http::PendingCount(), 0);
    EXPECT_FALSE(held.IsRunning());
    // Comes last, so that the transfer is surely still open when the shutdown drops it.
    web.Release();
}

TEST_F(Web, APictureReportsProgressAndIsDecoded) {
    web.On("GET", "/icon.png", WebAnswer{.body = Picture::Filled(3, 2, {1, 2, 3, 255}).EncodePng()});
    web.Throttle(20);
    const auto progress = std::make_shared<HttpProgress>();

    const Result<Picture> picture = Finish(Http::GetPicture(web.Url("/icon.png"), progress));
    ASSERT_TRUE(picture) << picture.Reason();
    // The last pixel of a picture three wide and two high, so the whole of it must have been
    // decoded.
    EXPECT_EQ(picture->At(2, 1), (Pixel{1, 2, 3, 255}));
    EXPECT_EQ(progress->Fraction(), 1.0f);
    // The request succeeds, but JSON is no picture, so the result still fails.
    EXPECT_FALSE(Finish(Http::GetPicture(web.Url("/gold"))));
}

} // namespace
} // namespace Fenwyr::Engine
