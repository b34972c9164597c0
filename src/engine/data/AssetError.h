#pragma once
#include <stdexcept>
#include <string>

#include "engine/data/PrintableText.h"

namespace engine {

// A data file that cannot be used: names the file, the field (a JSON path such as
// "mates[2].position") and the reason. The message escapes bytes that are not text; the parts
// are kept as given.
class AssetError : public std::runtime_error {
  public:
    AssetError(std::string file, std::string field, std::string reason)
        : std::runtime_error(printableText(file + (field.empty() ? "" : ": " + field) + ": " + reason)),
          file_(std::move(file)),
          field_(std::move(field)),
          reason_(std::move(reason)) {}
    const std::string& file() const { return file_; }
    const std::string& field() const { return field_; }
    const std::string& reason() const { return reason_; }

  private:
    std::string file_, field_, reason_;
};

}  // namespace engine
