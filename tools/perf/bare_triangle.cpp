// The least a window can cost on this driver: an SDL2 window with an OpenGL 3.3 context drawing
// one triangle a frame for a few seconds, then exiting. tools/perf-table compares the game
// window's peak memory and how soon its first frame shows with this one's.
//
// Usage: velmora_bare_triangle [SECONDS] [WxH]   (default 3 and 540x960)
#include <SDL.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const char* const kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 position;
void main() { gl_Position = vec4(position, 0.0, 1.0); }
)";

const char* const kFragmentShader = R"(#version 330 core
out vec4 colour;
void main() { colour = vec4(0.9, 0.5, 0.1, 1.0); }
)";

// Returns the shader's name, or 0 when the source does not compile. OpenGL never gives a real
// shader the name 0, so program() can test for failure with a plain !vs.
GLuint compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    return ok ? shader : 0;
}

GLuint program() {
    const GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fs = compile(GL_FRAGMENT_SHADER, kFragmentShader);
    if (!vs || !fs) return 0;
    const GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // A shader attached to a program is only marked for deletion here. OpenGL frees it once the
    // program itself goes, so main has just the program to delete.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    return ok ? p : 0;
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 3.0;
    int width = 540, height = 960;
    // Both numbers must be read: "540x960" gives 2 and passes, while "540" gives 1 and ends in the
    // usage line.
    if (argc > 2 && std::sscanf(argv[2], "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "usage: %s [SECONDS] [WxH]\n", argv[0]);
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "no window: %s\n", SDL_GetError());
        return 3;
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window =
        SDL_CreateWindow("triangle", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_OPENGL);
    // A failed window leaves the context null too, so one check covers both failures.
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "no OpenGL 3.3 context: %s\n", SDL_GetError());
        return 3;
    }
    // Makes each swap wait for the display where the driver allows it, so three seconds at 60 Hz
    // come to about 180 frames.
    SDL_GL_SetSwapInterval(1);
    const GLuint shaders = program();
    if (!shaders) {
        std::fprintf(stderr, "the triangle's shaders did not build\n");
        return 1;
    }
    const float corners[] = {-0.6f, -0.5f, 0.6f, -0.5f, 0.0f, 0.6f};
    GLuint vao = 0, vbo = 0;
    // A core profile context has no default vertex array, so one must be bound before the
    // attribute calls below.
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(1, &vbo);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    // Two tightly packed floats per vertex make three vertices of the six numbers. The call
    // records the buffer bound at this moment.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(0);

    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 start = SDL_GetPerformanceCounter();
    long frames = 0;
    bool open = true;
    // The time is checked once a frame, so the last frame may end past the limit, and 0 seconds
    // draws nothing.
    while (open &&
           static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(frequency) < seconds) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (e.type == SDL_QUIT) open = false;
        glViewport(0, 0, width, height);
        glClearColor(0.1f, 0.2f, 0.1f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glUseProgram(shaders);
        glBindVertexArray(vao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        SDL_GL_SwapWindow(window);
        // Taken after the first swap returns. The flush lets a reader on a pipe see the line while
        // the window still runs.
        if (++frames == 1) {
            // The same clock as the game's frame report, so the table can set the two side by side.
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            std::printf("first frame steady clock %.3f ms\n", std::chrono::duration<double, std::milli>(now).count());
            std::fflush(stdout);
        }
    }
    std::printf("frames %ld\n", frames);

    // The OpenGL objects go first, while their context is still current.
    glDeleteBuffers(1, &vbo);
    glDeleteVertexArrays(1, &vao);
    glDeleteProgram(shaders);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
