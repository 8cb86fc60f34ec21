#pragma once

#include <epoxy/gl.h>

#include <string>

#include "engine/core/Math.h"

/// The shaders assets/shaders/<name>.vert and .frag, linked. Throws when they do not compile.
class GlProgram {
public:
    explicit GlProgram(const std::string& name, const std::string& defines = {});
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram() { glDeleteProgram(program_); }

    void Use() const { glUseProgram(program_); }

    // These act on the program in use, and pass over a uniform that it lacks.
    void Set(const char* uniform, int value) const { glUniform1i(Find(uniform), value); }
    void Set(const char* uniform, float value) const { glUniform1f(Find(uniform), value); }
    void Set(const char* uniform, Vec2i value) const { glUniform2i(Find(uniform), value.x, value.y); }
    void Set(const char* uniform, Vec3 value) const { glUniform3fv(Find(uniform), 1, &value.x); }
    void Set(const char* uniform, Vec4 value) const { glUniform4fv(Find(uniform), 1, &value.x); }
    void Set(const char* uniform, const Mat4& value) const { glUniformMatrix4fv(Find(uniform), 1, false, &value[0].x); }

private:
    GLint Find(const char* uniform) const { return glGetUniformLocation(program_, uniform); }
    void Attach(GLenum stage, const std::string& fileName, const std::string& defines) const;

    GLuint program_;
};
