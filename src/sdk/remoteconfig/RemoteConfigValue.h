#pragma once
#include <string>
#include <utility>
#include <vector>

namespace sdk {

// One remote value as the remote-configuration service hands it out: kept as text, read on demand
// as a number or a boolean. A reading the text does not support throws std::invalid_argument, so
// a caller handling many keys must take each one on its own.
class RemoteConfigValue {
  public:
    RemoteConfigValue() = default;
    explicit RemoteConfigValue(std::string text) : text_(std::move(text)) {}

    const std::string& stringValue() const { return text_; }
    // The whole text as a decimal number ("2.9", "-1e12", "nan"); surrounding blanks allowed.
    double doubleValue() const;
    // "true"/"1"/"yes"/"on" and "false"/"0"/"no"/"off"/"" in any case.
    bool booleanValue() const;

    bool operator==(const RemoteConfigValue&) const = default;

  private:
    std::string text_;
};

// A fetched set in the order the server listed it.
using RemoteConfigValues = std::vector<std::pair<std::string, RemoteConfigValue>>;

}  // namespace sdk
