#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

namespace engine {

// Which GLSL the running context speaks. Shader bodies are written once; the header that opens
// them (version line, precision) is chosen when the context is known.
enum class GlslDialect { Desktop330, Es300 };

// A linked vertex + fragment program. Needs a current GL context for its whole life.
class ShaderProgram {
  public:
    ShaderProgram(GlslDialect dialect, const char* vertexBody, const char* fragmentBody, std::string name);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    static std::string header(GlslDialect dialect);

    bool valid() const { return id_ != 0; }
    const std::string& error() const { return error_; }  // compile or link log when not valid
    std::uint32_t id() const { return id_; }
    void use() const;
    int uniform(const char* name);  // -1 when the program has no such active uniform

  private:
    std::uint32_t compile(std::uint32_t stage, const std::string& source);

    std::string name_;
    std::string error_;
    std::uint32_t id_ = 0;
    std::unordered_map<std::string, int> uniforms_;
};

}  // namespace engine
