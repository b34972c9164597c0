#include "app/LogFile.h"

#include "engine/platform/Log.h"

namespace velmora::app {

namespace {
const char* levelName(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Info: return "info";
        case engine::LogLevel::Warning: return "warning";
        case engine::LogLevel::Error: return "error";
    }
    return "info";
}
}  // namespace

LogFile::LogFile(const std::filesystem::path& file) : out_(file, std::ios::trunc) {
    if (!out_) return;
    subscription_ = engine::Log::subscribe([this](const engine::LogLine& line) {
        // Flushed per line: the lines just before a crash are the ones worth having.
        out_ << levelName(line.level) << ": " << engine::Log::stripRichText(line.text) << std::endl;
    });
}

LogFile::~LogFile() {
    if (subscription_) engine::Log::unsubscribe(subscription_);
}

}  // namespace velmora::app
