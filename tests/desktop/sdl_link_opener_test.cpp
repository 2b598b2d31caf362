#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/backends/sdl/sdl_link_opener.h"
#include "support/temp_data_folder.h"

namespace {

#if defined(__linux__) || defined(__FreeBSD__) || defined(__OpenBSD__) || defined(__NetBSD__)

// The desktop's link program is looked up on the PATH: each case puts a made-up xdg-open (or
// none) alone on it, so the opener's verdict can be checked without a browser.
class SdlLinkOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* path = std::getenv("PATH");
        oldPath_ = path ? path : "";
        setenv("PATH", folder.path().c_str(), 1);
    }
    void TearDown() override { setenv("PATH", oldPath_.c_str(), 1); }
    // An xdg-open that runs the given shell lines; it records the link it was given.
    void FakeXdgOpen(const std::string& body) {
        const std::string file = folder.path() + "/xdg-open";
        std::ofstream(file) << "#!/bin/sh\necho \"$1\" > '" << folder.path() << "/link'\n" << body << "\n";
        chmod(file.c_str(), 0755);
    }
    std::string Given() {
        std::ifstream in(folder.path() + "/link");
        std::string line;
        std::getline(in, line);
        return line;
    }

    testing_support::TempDataFolder folder;
    std::string error;

private:
    std::string oldPath_;
};

TEST_F(SdlLinkOpenerTest, WithoutAProgramForLinksNothingClaimsToHaveOpened) {
    EXPECT_FALSE(eng::OpenLinkOnDesktop("https://example.org/policy", error));
    EXPECT_NE(error.find("xdg-open"), std::string::npos) << error;
}

TEST_F(SdlLinkOpenerTest, TheProgramsVerdictIsTold) {
    struct Case {
        const char* body;
        bool opened;
    } cases[] = {
        {"exit 0", true},      // handed on to the desktop's browser
        {"exit 3", false},     // xdg-open's "no method available for opening"
        {"/bin/sleep 5", true},  // runs the browser itself: still going when the verdict is due
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        FakeXdgOpen(c.body);
        error.clear();
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(eng::OpenLinkOnDesktop("https://example.org/a b;rm -rf ~", error), c.opened) << error;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3)) << "the game waited on the browser";
        EXPECT_EQ(c.opened, error.empty());
        // One argument, passed as it stands: no shell splits or runs it.
        EXPECT_EQ(Given(), "https://example.org/a b;rm -rf ~");
    }
}

#endif

}  // namespace
