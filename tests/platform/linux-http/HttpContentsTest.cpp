#include "platform/linux/HttpContents.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "mac/ModelNameLookup.h"
#include "platform/linux/FileDescriptor.h"
#include "tests/platform/linux-http/HttpServer.h"
#include "tests/support/QtPrinters.h"

using namespace quindle;
using namespace std::chrono_literals;

namespace {

constexpr HttpLimits patient{.time = 30s};

class HttpContents : public testing::Test
{
protected:
    static void SetUpTestSuite() { server = std::make_unique<HttpServer>(); }
    static void TearDownTestSuite() { server.reset(); }

    static std::optional<QByteArray> get(const char* path, const HttpLimits& limits = patient)
    {
        return httpContents(server->address(path), limits);
    }

    static QList<QByteArray> seen() { return get("/seen").value().split('\n'); }

    static std::unique_ptr<HttpServer> server;
};

std::unique_ptr<HttpServer> HttpContents::server;

TEST_F(HttpContents, CompleteAnswers)
{
    for (const char* path :
         {"/ok", "/chunked", "/until-close", "/gzip", "/deflate", "/redirect", "/hang-after-answer"})
        EXPECT_EQ(get(path), QByteArray("hello")) << path;
    EXPECT_EQ(get("/empty"), QByteArray(""));
    EXPECT_EQ(get("/longest").value_or(QByteArray()).size(), 64 * 1024);
}

TEST_F(HttpContents, FailuresGiveNothing)
{
    for (const char* path : {"/cut", "/cut-chunk", "/404", "/500", "/401", "/no-http", "/no-gzip",
                             "/odd-encoding", "/reset", "/reset-at-once", "/redirect-loop"})
        EXPECT_EQ(get(path), std::nullopt) << path;
}

TEST_F(HttpContents, LongAnswersGiveNothingAndAreNotReadToTheirEnd)
{
    for (const char* path : {"/too-long", "/endless", "/endless-head", "/gzip-bomb"})
        EXPECT_EQ(get(path), std::nullopt) << path;
}

TEST_F(HttpContents, OtherHostsAreNeverAsked)
{
    for (const char* path : {"/redirect-host", "/redirect-port", "/redirect-tls", "/redirect-file"})
        EXPECT_EQ(get(path), std::nullopt) << path;
    EXPECT_FALSE(seen().contains("/other-host"));
}

TEST_F(HttpContents, TheWholeExchangeIsBounded)
{
    for (const char* path : {"/slow", "/slow-body", "/silent"}) {
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(get(path, {.time = 300ms}), std::nullopt) << path;
        EXPECT_GE(timer.elapsed(), 299) << path;
        EXPECT_LT(timer.elapsed(), 2000) << path;
    }
}

TEST_F(HttpContents, TheUsualBoundIsThreeSeconds)
{
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(httpContents(server->address("/slow")), std::nullopt);
    EXPECT_GE(timer.elapsed(), 2999);
    EXPECT_LT(timer.elapsed(), 6000);
}

TEST_F(HttpContents, NothingOfTheUserIsTold)
{
    const QByteArray headers = get("/redirect-cookie").value().toLower();
    EXPECT_TRUE(headers.startsWith("get /headers http/1.1\r\n")) << headers.toStdString();
    EXPECT_TRUE(headers.contains("user-agent: quindle-helper\r\n"));
    EXPECT_FALSE(headers.contains("cookie"));
    EXPECT_FALSE(headers.contains("referer"));
    EXPECT_FALSE(headers.contains("language"));
}

TEST_F(HttpContents, AddressesThatAreNotAsked)
{
    for (const char* address :
         {"", "http:///ok", "http://", "https://127.0.0.1/ok", "file:///etc/hostname", "ftp://127.0.0.1/",
          "http://user:word@127.0.0.1/ok", "127.0.0.1/ok", "http://a b/ok", "http://[::1/ok"})
        EXPECT_EQ(httpContents(QLatin1String(address), patient), std::nullopt) << address;
}

TEST_F(HttpContents, NobodyListens)
{
    // A port that is taken and not listened on.
    const FileDescriptor taken(socket(AF_INET, SOCK_STREAM, 0));
    sockaddr_in address{};
    socklen_t size = sizeof address;
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(taken.get(), reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(getsockname(taken.get(), reinterpret_cast<sockaddr*>(&address), &size), 0);
    EXPECT_EQ(httpContents(QStringLiteral("http://127.0.0.1:%1/ok").arg(ntohs(address.sin_port)), patient),
              std::nullopt);
}

TEST_F(HttpContents, NoEventIsDispatchedMeanwhile)
{
    bool dispatched = false;
    QTimer::singleShot(0, QCoreApplication::instance(), [&] { dispatched = true; });
    EXPECT_EQ(get("/slow-body", {.time = 200ms}), std::nullopt);
    EXPECT_FALSE(dispatched);
    QCoreApplication::processEvents();
    EXPECT_TRUE(dispatched);
}

TEST_F(HttpContents, RepliesAsModelTexts)
{
    const auto modelText = [](const char* path) {
        return modelTextFromReply(QStringLiteral("F5YX"), get(path).value());
    };
    EXPECT_EQ(modelText("/xml"), QStringLiteral("(x)"));
    EXPECT_EQ(modelText("/xml-gzip"), QStringLiteral("(x)"));
    EXPECT_EQ(modelText("/xml-utf16"), QStringLiteral("(x)"));
    // Letters beyond ASCII begin another piece, and only the last one stays.
    EXPECT_EQ(modelText("/xml-latin1"), std::nullopt);
    for (const char* path :
         {"/xml-broken", "/xml-not-utf8", "/xml-unknown-encoding", "/ok", "/empty", "/204"})
        EXPECT_EQ(modelText(path), std::nullopt) << path;
}

} // namespace
