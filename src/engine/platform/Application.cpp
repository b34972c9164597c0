/*
 * Tracks the app's pause and focus state, reports device memory and opens web addresses. Scripted
 * states go through the same setters as direct calls, so listeners hear only real changes, after
 * the flag has its new value.
 */
#include "engine/platform/Application.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <thread>

#include "engine/platform/Log.h"

extern char** environ;

namespace engine {

int Application::systemMemoryMB() const {
    if (memoryOverrideMB_ > 0) return memoryOverrideMB_;
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    // sysconf returns -1 on failure, which becomes 0 here. Otherwise 4194304 pages of 4096 bytes
    // give 16384 MB.
    if (pages <= 0 || pageSize <= 0) return 0;
    return static_cast<int>((static_cast<long long>(pages) * pageSize) / (1024 * 1024));
}

void Application::setPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    if (onPause_) onPause_(paused);
}

void Application::setFocused(bool focused) {
    if (focused_ == focused) return;
    focused_ = focused;
    if (onFocus_) onFocus_(focused);
}

void Application::setListeners(std::function<void(bool)> onPause, std::function<void(bool)> onFocus) {
    onPause_ = std::move(onPause);
    onFocus_ = std::move(onFocus);
}

void Application::setScriptedStates(std::vector<AppStateChange> changes) {
    std::stable_sort(changes.begin(), changes.end(),
                     [](const AppStateChange& a, const AppStateChange& b) { return a.t < b.t; });
    scripted_ = std::move(changes);
    nextScripted_ = 0;
}

void Application::playScriptedStates(double realTime) {
    // Plays every change that is due, so a long frame skips none; the 1e-9 absorbs rounding in the
    // summed time.
    while (nextScripted_ < scripted_.size() && scripted_[nextScripted_].t <= realTime + 1e-9) {
        if (scripted_[nextScripted_++].background) {
            setFocused(false);
            setPaused(true);
        } else {
            setPaused(false);
            setFocused(true);
        }
    }
}

bool Application::isWebUrl(const std::string& url) {
    std::string lower(url.substr(0, 8));
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const bool scheme = lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
    if (!scheme) return false;
    // Control characters are refused anywhere in the address; as unsigned values, UTF-8 bytes from
    // 0x80 up pass.
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

bool Application::openUrl(const std::string& url) {
    if (!isWebUrl(url)) {
        Log::warning("Refusing to open a non-web address");
        return false;
    }
    // posix_spawnp passes the address as one argument: no shell ever parses it.
    pid_t pid = 0;
    char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log::warning("No browser could be started for " + url);
        return false;
    }
    // Waiting on a detached thread leaves no zombie process and does not hold up the caller.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();  // reap it whenever it ends
    return true;
}

}  // namespace engine
