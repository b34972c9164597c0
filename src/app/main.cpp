#include <exception>

#include "app/CommandLine.h"
#include "app/ExitStatus.h"
#include "app/Launcher.h"

int main(int argc, char** argv) {
    using namespace velmora::app;
    const CommandLineResult parsed = parseCommandLine(argc, argv);
    if (!parsed.options) return parsed.exitStatus;
    try {
        return launch(*parsed.options);
    } catch (const std::exception& e) {
        // Bad data files (AssetError names file, field and reason) and anything else unexpected.
        printError(e.what());
        return kExitFailure;
    }
}
