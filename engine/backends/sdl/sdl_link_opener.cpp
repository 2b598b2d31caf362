#include "engine/backends/sdl/sdl_link_opener.h"

#include <SDL.h>

#if defined(__linux__) || defined(__FreeBSD__) || defined(__OpenBSD__) || defined(__NetBSD__)
#define VILLAGE_XDG_OPEN 1
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

extern char** environ;
#endif

namespace eng {

#ifdef VILLAGE_XDG_OPEN
namespace {

// How long xdg-open may take to fail before it counts as having taken the link: it either hands
// the link on and exits, or runs the browser itself and stays.
constexpr auto kVerdictWait = std::chrono::milliseconds(600);
constexpr auto kPollStep = std::chrono::milliseconds(20);
constexpr int kNotFound = 127;  // a shell's and posix_spawnp's child status for a missing program

// Openers still running when their verdict came; reaped at the next link, so none stays a zombie.
std::vector<pid_t>& Running() {
    static std::vector<pid_t> pids;
    return pids;
}

void ReapFinished() {
    auto& pids = Running();
    pids.erase(std::remove_if(pids.begin(), pids.end(), [](pid_t p) { return waitpid(p, nullptr, WNOHANG) != 0; }),
               pids.end());
}

}  // namespace

bool OpenLinkOnDesktop(const std::string& url, std::string& error) {
    ReapFinished();
    std::string program = "xdg-open", link = url;
    char* argv[] = {program.data(), link.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (spawned != 0) {
        error = spawned == ENOENT ? "no xdg-open on this system to open links" : std::string("xdg-open: ") + std::strerror(spawned);
        return false;
    }
    const auto until = std::chrono::steady_clock::now() + kVerdictWait;
    while (std::chrono::steady_clock::now() < until) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
            const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            error = code == kNotFound ? "no xdg-open on this system to open links"
                                      : "xdg-open found no program to open the link (status " + std::to_string(code) + ")";
            return false;
        }
        if (done < 0) return true;  // already reaped elsewhere: it ran
        std::this_thread::sleep_for(kPollStep);
    }
    Running().push_back(pid);
    return true;  // still at work: a browser is starting
}

#else

bool OpenLinkOnDesktop(const std::string& url, std::string& error) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    error = SDL_GetError();
    return false;
}

#endif

}  // namespace eng
