/*
 * Gathers the files a run would write and the files it must keep, then compares each output with
 * the kept files and with the outputs after it. The first pair that turns out to be one file ends
 * the search with its message. It has to run before anything opens an output for writing, since
 * opening could already truncate the file it protects.
 */
#include "app/OutputPaths.h"

#include <system_error>
#include <utility>
#include <vector>

#include "app/DataFolder.h"

namespace velmora::app {

namespace fs = std::filesystem;

bool sameFile(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    if (fs::equivalent(a, b, ec)) return true;
    // equivalent() needs both to exist; a file still to be made is compared by where it would be.
    const fs::path wa = fs::weakly_canonical(fs::absolute(a, ec), ec);
    if (ec) return false;
    const fs::path wb = fs::weakly_canonical(fs::absolute(b, ec), ec);
    if (ec) return false;
    // With no shots folder and no a.png yet, shots/../a.png and a.png both resolve to a.png in the
    // working folder and match.
    return wa == wb;
}

std::string outputClash(const LaunchOptions& options) {
    std::vector<std::pair<std::string, fs::path>> outputs;
    if (!options.traceFile.empty() && options.traceFile != "-") outputs.emplace_back("--trace", options.traceFile);
    if (options.screenshot()) outputs.emplace_back("--screenshot", options.screenshotFile);

    std::vector<std::pair<std::string, fs::path>> kept;
    for (const fs::path& file : keptFiles(options.dataDir)) kept.emplace_back("a file of the data folder", file);
    if (!options.inputFile.empty()) kept.emplace_back("the --input file", options.inputFile);

    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const auto& [option, file] = outputs[i];
        for (const auto& [what, other] : kept)
            if (sameFile(file, other))
                return option + ": " + file.string() + " is " + what + " (" + other.string() +
                       "); writing there would destroy it";
        // Starting at i + 1 tests each pair of outputs once and keeps a file from clashing with
        // itself.
        for (std::size_t j = i + 1; j < outputs.size(); ++j)
            if (sameFile(file, outputs[j].second))
                return option + " and " + outputs[j].first + " name the same file " + file.string();
    }
    return {};
}

}  // namespace velmora::app
