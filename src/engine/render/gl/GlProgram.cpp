/*
 * Builds a linked GL program from a vertex and a fragment shader that share a base name. Each
 * source is read from the shader folder and put behind a common header, then compiled and
 * attached, and the link comes after both. An unreadable file, a failed compile or a failed link
 * throws, so a constructor that returns leaves a linked program.
 */
#include "engine/render/gl/GlProgram.h"

#include <array>
#include <fstream>
#include <sstream>

#include "engine/assets/AssetPaths.h"
#include "engine/core/Errors.h"

namespace {

using InfoLog = std::array<char, 2048>;

std::string ReadShader(const std::string& fileName, const std::string& defines) {
    const auto path = AssetPaths::Source() / "shaders" / fileName;
    const std::ifstream file(path);
    if (!file) throw FatalError("Cannot read the shader " + path.string());
    std::ostringstream source;
    // The version line has to come first, so a shader file must not bring its own. Each define has
    // to end in a newline, since the line directive needs a line to itself. That directive
    // restarts the count, so that an error in the log carries the line number of the file.
    source << "#version 300 es\nprecision highp float;\n" << defines << "#line 1\n" << file.rdbuf();
    return source.str();
}

}  // namespace

GlProgram::GlProgram(const std::string& name, const std::string& defines) : program_(glCreateProgram()) {
    Attach(GL_VERTEX_SHADER, name + ".vert", defines);
    Attach(GL_FRAGMENT_SHADER, name + ".frag", defines);
    glLinkProgram(program_);
    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (linked) return;
    InfoLog log{};
    glGetProgramInfoLog(program_, log.size(), nullptr, log.data());
    throw FatalError("The " + name + " shaders do not link: " + log.data());
}

void GlProgram::Attach(GLenum stage, const std::string& fileName, const std::string& defines) const {
    const std::string source = ReadShader(fileName, defines);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program_, shader);
    glDeleteShader(shader);  // It lasts as long as it is attached.
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    InfoLog log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    throw FatalError("The shader " + fileName + " does not compile: " + log.data());
}
