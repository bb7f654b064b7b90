/*
 * Owns OpenGL objects and puts off their deletion. A destructor only notes the name in a shared
 * list, and `DeleteAbandoned` later deletes what was noted, so an object may die when no context
 * is current. `LoseAll` starts a new context number, by which older objects know that their names
 * no longer count.
 */
#include "engine/render/gpu/gl_object.hpp"

#include <GLES3/gl3.h>

#include <string_view>
#include <utility>
#include <vector>

namespace Fenwyr::Engine {
namespace {

// Programs are made one at a time, so their entries ignore the count; callers must pass 1.
struct Lifecycle {
    void (*create)(GLsizei, GLuint*);
    void (*destroy)(GLsizei, const GLuint*);
};

// In the order of `GlObject::Kind`.
constexpr Lifecycle kLifecycles[] = {
    {&glGenBuffers, &glDeleteBuffers},
    {&glGenVertexArrays, &glDeleteVertexArrays},
    {&glGenTextures, &glDeleteTextures},
    {&glGenFramebuffers, &glDeleteFramebuffers},
    {&glGenRenderbuffers, &glDeleteRenderbuffers},
    {[](GLsizei, GLuint* id) { *id = glCreateProgram(); }, [](GLsizei, const GLuint* id) { glDeleteProgram(*id); }},
};

int s_context = 1;

/// Never destroyed, because static textures abandon their objects while the program exits.
std::vector<std::pair<GlObject::Kind, GLuint>>& Abandoned() {
    static auto* s_abandoned = new std::vector<std::pair<GlObject::Kind, GLuint>>();
    return *s_abandoned;
}

} // namespace

GlObject::GlObject(Kind kind) : _kind(kind), _context(s_context) {
    kLifecycles[static_cast<int>(kind)].create(1, &_id);
}

// The source is left with 0, which its destructor skips.
GlObject::GlObject(GlObject&& other) noexcept
    : _kind(other._kind), _id(std::exchange(other._id, 0)), _context(other._context) {}

// The parameter leaves with the old object, and its destructor abandons it.
GlObject& GlObject::operator=(GlObject other) noexcept {
    std::swap(_kind, other._kind);
    std::swap(_id, other._id);
    std::swap(_context, other._context);
    return *this;
}

GlObject::~GlObject() {
    // A name from a lost context must not be noted, as the new context may have given it to
    // another object.
    if (_id != 0 && !IsLost()) {
        Abandoned().emplace_back(_kind, _id);
    }
}

bool GlObject::IsLost() const {
    return _context != s_context;
}

// Needs a current context.
void GlObject::DeleteAbandoned() {
    for (const auto& [kind, id] : Abandoned()) {
        kLifecycles[static_cast<int>(kind)].destroy(1, &id);
    }
    Abandoned().clear();
}

// The noted names died with the old context, so they are dropped without being deleted.
void GlObject::LoseAll() {
    ++s_context;
    Abandoned().clear();
}

bool IsSoftwareRenderer() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

} // namespace Fenwyr::Engine
