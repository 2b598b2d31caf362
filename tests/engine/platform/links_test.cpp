/*
 * Checks which URLs Links::Open hands to the installed opener, and what it returns when no opener
 * is set or the opener fails. The fixture collects log lines through a sink, while the first
 * test's opener collects the URLs it receives. Opener and sink are set by static calls, so they
 * would outlast a test unless cleared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/links.h"

using namespace eng;

namespace {

struct LinksTest : ::testing::Test {
    std::vector<std::string> opened;
    std::vector<std::string> logged;
    void SetUp() override {
        Log::SetSink([this](LogLevel, const std::string& line) { logged.push_back(line); });
    }
    // The callbacks capture the fixture's address, and gtest destroys the fixture after each test;
    // one left set could write into vectors that are gone.
    void TearDown() override {
        Links::SetOpener({});
        Log::SetSink({});
    }
};

TEST_F(LinksTest, OnlyWebAndMailLinksReachTheOpener) {
    Links::SetOpener([this](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"https://example.org/rate", true},
        {"http://example.org", true},
        {"mailto:king@example.org?subject=Hello there", true},
        {"", false},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.org/\nrm -rf", false},
        {"/usr/bin/xterm", false},
    };
    for (const Case& c : cases) {
        opened.clear();
        EXPECT_EQ(Links::Open(c.url), c.opens) << c.url;
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.url;
    }
}

// With no opener (headless) nothing shows the link: it is logged, and not reported as opened.
TEST_F(LinksTest, WithoutOpenerTheLinkIsLoggedAndAFailingOpenerIsReported) {
    EXPECT_FALSE(Links::Open("https://example.org/rate"));
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("https://example.org/rate"), std::string::npos);

    Links::SetOpener([](const std::string&) { return false; });
    EXPECT_FALSE(Links::Open("https://example.org/rate"));
}

}  // namespace
