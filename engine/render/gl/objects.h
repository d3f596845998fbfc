#pragma once
// OpenGL's objects, each freed with its owner. They are made, used and destroyed with their context current.

#include "engine/math/math.h"

#include <GLES3/gl3.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Gl {

/// An RGBA texture that can also be drawn into.
class Surface {
public:
    explicit Surface(Int2 size);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    void BindAsTexture() const;
    /// Draws and reads go to the whole of it from now on. It is clear the first time.
    void BindAsTarget();

    const Int2 Size;

private:
    GLuint m_Texture = 0;
    GLuint m_Framebuffer = 0;
};

class Program {
public:
    /// The fragment shader is its parts joined. Throws DisplayError when the driver refuses either shader.
    Program(std::string_view vertex, std::initializer_list<std::string_view> fragment);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(m_Name); }
    GLint Uniform(const std::string& name) const { return glGetUniformLocation(m_Name, name.c_str()); }

private:
    GLuint m_Name;
};

/// Vertices that are replaced every frame, and drawn four to a quad.
class QuadBuffer {
public:
    struct Attribute {
        GLint Count;
        GLenum Type;
        std::size_t Offset;
        bool Normalised = false;
    };

    /// The attributes take the locations from 0 on.
    QuadBuffer(GLsizei stride, std::initializer_list<Attribute> attributes);
    ~QuadBuffer();
    QuadBuffer(const QuadBuffer&) = delete;
    QuadBuffer& operator=(const QuadBuffer&) = delete;

    void Fill(const void* vertices, std::size_t count);
    void Draw(int firstQuad, int quadCount) const;

private:
    GLsizei m_Stride;
    GLuint m_Array = 0;
    GLuint m_Vertices = 0;
    GLuint m_Indices = 0;
    std::size_t m_IndexedQuads = 0;
};

} // namespace Engine::Gl
