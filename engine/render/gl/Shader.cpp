/*
 * Turns a vertex and a fragment source into one linked GL program. The same header, made of the
 * version line, the GLES precisions and the caller's defines, goes in front of both stages, so a
 * define reaches either of them. The first stage or link that fails ends the build and leaves the
 * driver's log in the caller's error string.
 */
#include "engine/render/gl/Shader.h"

namespace engine {
namespace {

// Returns 0 on failure with the shader already deleted, so the caller has only the other stage to
// clean up.
GLuint compile(GLenum kind, const std::string& source, std::string& error) {
    GLuint s = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

Shader::~Shader() {
    if (program_) glDeleteProgram(program_);
}

bool Shader::build(bool gles, const char* vertex, const char* fragment, std::string& error, const std::string& defines) {
    const std::string head = std::string(gles ? "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n"
                                              : "#version 330 core\n") +
                             defines;
    GLuint vs = compile(GL_VERTEX_SHADER, head + vertex, error);
    if (!vs) return false;
    GLuint fs = compile(GL_FRAGMENT_SHADER, head + fragment, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // Deletion is only flagged while a shader is attached: GL frees both together with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program_, sizeof log, nullptr, log);
        error = std::string("shader link: ") + log;
        // The failed program's name stays in program_, where the destructor frees it.
        return false;
    }
    return true;
}

}  // namespace engine
