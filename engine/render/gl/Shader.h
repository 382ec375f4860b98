// engine/render/gl/Shader.h — a GLSL program written once for both GL 3.3 core and GLES 3.0:
// the version line and precision are put in front here.
#pragma once

#include "engine/render/gl/GlApi.h"

#include <string>

namespace engine {

class Shader {
public:
    Shader() = default;
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;
    ~Shader();

    /// Compiles and links; false with `error` holding the driver's log.
    bool build(bool gles, const char* vertex, const char* fragment, std::string& error, const std::string& defines = "");
    void use() const { glUseProgram(program_); }
    GLint uniform(const char* name) const { return glGetUniformLocation(program_, name); }
    GLuint id() const { return program_; }

private:
    GLuint program_ = 0;
};

}  // namespace engine
