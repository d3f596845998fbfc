/*
 * Ties OpenGL textures, framebuffers, programs and buffers to the lifetime of C++ objects. They
 * share the context's bindings: what a method binds stays bound for the calls that follow. A
 * QuadBuffer must be filled before it is drawn, with at least as many quads as Draw reaches.
 */
#include "engine/render/gl/objects.h"

#include "engine/render/display.h"

#include <array>

namespace Engine::Gl {
namespace {

constexpr std::string_view PREAMBLE = "#version 300 es\nprecision highp float;\n";
constexpr std::array<GLuint, 6> QUAD_INDICES{0, 1, 2, 0, 2, 3};

// Compile errors are not looked at here: a shader that failed to compile makes the link fail, and
// Program's constructor reports that.
void AttachShader(GLuint program, GLenum stage, std::initializer_list<std::string_view> parts) {
    std::string source(PREAMBLE);
    for (const std::string_view part : parts) {
        source += part;
    }
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader, which lives on for as long as it is attached to the program.
    glDeleteShader(shader);
}

} // namespace

Surface::Surface(Int2 size) : Size(size) {
    glGenTextures(1, &m_Texture);
    BindAsTexture();
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    // The default filter reads mipmaps, and the storage has a single level.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Surface::~Surface() {
    // OpenGL ignores the name 0, so a surface that was never a target needs no check.
    glDeleteFramebuffers(1, &m_Framebuffer);
    glDeleteTextures(1, &m_Texture);
}

void Surface::BindAsTexture() const {
    glBindTexture(GL_TEXTURE_2D, m_Texture);
}

void Surface::BindAsTarget() {
    const bool isNew = m_Framebuffer == 0;
    if (isNew) {
        glGenFramebuffers(1, &m_Framebuffer);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glViewport(0, 0, Size.x, Size.y);
    // Clears obey the scissor rectangle, so one left by an earlier draw would cut them short.
    glScissor(0, 0, Size.x, Size.y);
    // New storage has undefined contents. The first binding wipes it, along with anything uploaded
    // before.
    if (isNew) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Texture, 0);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

Program::Program(std::string_view vertex, std::initializer_list<std::string_view> fragment)
    : m_Name(glCreateProgram()) {
    AttachShader(m_Name, GL_VERTEX_SHADER, {vertex});
    AttachShader(m_Name, GL_FRAGMENT_SHADER, fragment);
    glLinkProgram(m_Name);
    GLint linked = GL_FALSE;
    glGetProgramiv(m_Name, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 256> log{};
        glGetProgramInfoLog(m_Name, log.size(), nullptr, log.data());
        // The destructor does not run when the constructor throws, so the name is freed here.
        glDeleteProgram(m_Name);
        const std::string_view reason = log.data();
        throw DisplayError("the graphics driver refused a shader: " + std::string(reason.substr(0, reason.find('\n'))));
    }
}

Program::~Program() {
    glDeleteProgram(m_Name);
}

QuadBuffer::QuadBuffer(GLsizei stride, std::initializer_list<Attribute> attributes) : m_Stride(stride) {
    glGenVertexArrays(1, &m_Array);
    glGenBuffers(1, &m_Vertices);
    glGenBuffers(1, &m_Indices);
    glBindVertexArray(m_Array);
    glBindBuffer(GL_ARRAY_BUFFER, m_Vertices);
    // The vertex array remembers this binding, which is how Fill and Draw reach the indices by
    // binding m_Array alone.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Indices);
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.Count, attribute.Type, attribute.Normalised, stride,
                              reinterpret_cast<const void*>(attribute.Offset));
    }
}

QuadBuffer::~QuadBuffer() {
    glDeleteVertexArrays(1, &m_Array);
    glDeleteBuffers(1, &m_Vertices);
    glDeleteBuffers(1, &m_Indices);
}

void QuadBuffer::Fill(const void* vertices, std::size_t count) {
    glBindVertexArray(m_Array);
    glBindBuffer(GL_ARRAY_BUFFER, m_Vertices);
    glBufferData(GL_ARRAY_BUFFER, count * m_Stride, vertices, GL_STREAM_DRAW);
    if (count / 4 <= m_IndexedQuads) {
        return;
    }
    // Twice what is needed, so that a slowly growing scene seldom rebuilds the indices: 10 quads
    // make room for 20. Quad 1 gets the indices 4, 5, 6, 4, 6, 7.
    m_IndexedQuads = count / 4 * 2;
    std::vector<GLuint> indices;
    for (GLuint quad = 0; quad < m_IndexedQuads; ++quad) {
        for (const GLuint corner : QUAD_INDICES) {
            indices.push_back(quad * 4 + corner);
        }
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLuint), indices.data(), GL_STATIC_DRAW);
}

void QuadBuffer::Draw(int firstQuad, int quadCount) const {
    glBindVertexArray(m_Array);
    // The offset is in bytes: six indices of 4 bytes make 24 a quad, so quad 3 starts at 72.
    glDrawElements(GL_TRIANGLES, quadCount * QUAD_INDICES.size(), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstQuad * sizeof QUAD_INDICES));
}

} // namespace Engine::Gl
