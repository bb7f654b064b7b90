#pragma once

#include <cstdint>

namespace Fenwyr::Engine {

/// Owns one object of the graphics device.
///
/// Its owner may die at any time, even after the window has closed, so the object is only noted then and deleted
/// with the next frame.
class GlObject {
public:
    enum class Kind : std::uint8_t { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

    GlObject() = default;
    explicit GlObject(Kind kind);
    GlObject(GlObject&& other) noexcept;
    GlObject& operator=(GlObject other) noexcept;
    ~GlObject();

    /// 0 when empty.
    unsigned Id() const { return _id; }
    /// Whether its context has been closed.
    bool IsLost() const;

    static void DeleteAbandoned();
    /// The context is gone, and every object with it.
    static void LoseAll();

private:
    Kind _kind = Kind::Buffer;
    unsigned _id = 0;
    int _context = 0;
};

/// Whether the current context draws on the processor, with no graphics hardware.
bool IsSoftwareRenderer();

} // namespace Fenwyr::Engine
