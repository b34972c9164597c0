/*
 * Builds a GL program from two shader bodies and looks up its uniforms. The constructor compiles,
 * links and logs; a failure leaves id_ at 0 and the reason in error_.
 */
#include "engine/render/ShaderProgram.h"

#include <epoxy/gl.h>

#include "engine/platform/Log.h"

namespace engine {

// The version line must open the source, so bodies carry none. ES fragment shaders have no default
// precision for float or sampler2DShadow, so it is given here.
std::string ShaderProgram::header(GlslDialect dialect) {
    if (dialect == GlslDialect::Es300)
        return "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2DShadow;\n";
    return "#version 330 core\n";
}

ShaderProgram::ShaderProgram(GlslDialect dialect, const char* vertexBody, const char* fragmentBody, std::string name)
    : name_(std::move(name)) {
    const std::string head = header(dialect);
    const GLuint vs = compile(GL_VERTEX_SHADER, head + vertexBody);
    // Skipped after a vertex failure, which keeps that log in error_.
    const GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, head + fragmentBody) : 0;
    if (vs && fs) {
        const GLuint program = glCreateProgram();
        glAttachShader(program, vs);
        glAttachShader(program, fs);
        glLinkProgram(program);
        GLint ok = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (ok) {
            id_ = program;
        } else {
            char log[2048] = {};
            glGetProgramInfoLog(program, sizeof log, nullptr, log);
            error_ = std::string("link: ") + log;
            glDeleteProgram(program);
        }
    }
    // Shaders attached to a linked program live on until the program is deleted, so they can be
    // released here either way.
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    if (!id_) Log::error("Shader '" + name_ + "' failed: " + error_);
}

ShaderProgram::~ShaderProgram() {
    if (id_) glDeleteProgram(id_);
}

std::uint32_t ShaderProgram::compile(std::uint32_t stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    error_ = std::string(stage == GL_VERTEX_SHADER ? "vertex: " : "fragment: ") + log;
    glDeleteShader(shader);
    return 0;
}

void ShaderProgram::use() const { glUseProgram(id_); }

// Caches each location by name, -1 included, so a missing uniform is also looked up once. GL
// ignores writes to location -1.
int ShaderProgram::uniform(const char* name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    const int location = id_ ? glGetUniformLocation(id_, name) : -1;
    uniforms_.emplace(name, location);
    return location;
}

}  // namespace engine
