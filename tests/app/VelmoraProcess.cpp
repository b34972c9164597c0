/*
 * Starts an executable as a child process with stdout and stderr sent to two files in a temporary
 * folder, waits for it to end, and hands back the exit status with both texts. The text helpers
 * then cut that output into lines and count the lines that hold given fragments.
 */
#include "app/VelmoraProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace app_tests {

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // A final newline adds no empty line, but blank lines inside the text are kept: "a\n\nb\n"
    // gives "a", "" and "b".
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

int linesWith(const std::vector<std::string>& lines, std::initializer_list<const char*> parts) {
    int n = 0;
    for (const auto& line : lines) {
        bool all = true;
        // With no parts at all, each line counts as a match.
        for (const char* p : parts) all = all && line.find(p) != std::string::npos;
        n += all ? 1 : 0;
    }
    return n;
}

std::vector<std::string> ProcessResult::outLines() const { return splitLines(out); }
std::vector<std::string> ProcessResult::errLines() const { return splitLines(err); }

ProcessResult runVelmora(const std::vector<std::string>& args) { return runVelmoraAt(VELMORA_BINARY, args); }

ProcessResult runVelmoraAt(const std::filesystem::path& binary, const std::vector<std::string>& args) {
    TempFolder capture;
    const std::string outPath = (capture.path() / "stdout").string();
    const std::string errPath = (capture.path() / "stderr").string();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Files take any amount of output, whereas a pipe nobody reads until the child exits could
    // fill up and block it.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

    std::vector<std::string> argv{binary.string()};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargs;
    // These pointers lead into the strings of argv, so argv must not change until the spawn call
    // is over.
    for (auto& a : argv) cargs.push_back(a.data());
    cargs.push_back(nullptr);

    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, cargs.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("cannot start " + argv[0]);

    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    ProcessResult r;
    // A child ended by a signal has no exit code and is reported as -1.
    r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    r.out = readFile(outPath);
    r.err = readFile(errPath);
    return r;
}

}  // namespace app_tests
