/*
 * Executes frame plans with OpenGL ES 3 and keeps GPU copies of textures and meshes current as
 * they are drawn. Renderer::render stores the quality, has planFrame build the plan and hands it
 * to Backend::renderFrame, which runs shadows, clear, opaque and transparent draws per camera and
 * then the overlay. bindTexture and meshFor upload on demand, finding their GL objects in slots on
 * the textures, meshes and renderers. Those objects are tied to a GlOwner, which collects the
 * names to delete until the context is current. Constructing, using and destroying a Renderer all
 * make GL calls, so its context must be current each time.
 */
#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "platform/log.h"

namespace tb {
namespace {

// ---- GPU objects in the CPU objects' slots -----------------------------------

// What a Renderer knows of the objects it made. A GPU object never deletes
// its names itself: it hands them to its renderer, which deletes them with
// its context current (at the next frame or when it is destroyed). Once the
// renderer is gone, its objects are shells that free nothing.
struct GlObject;

struct GlOwner {
    // Objects whose owner pointer leads here. The backend's destructor walks this list to cut
    // those pointers, so that textures and meshes may outlive the renderer.
    std::vector<GlObject*> live;
    // Names waiting for deletion. A texture or mesh can be destroyed while no context is current,
    // so its destructor just queues them; deleteDead makes the GL calls.
    std::vector<GLuint> deadTextures, deadBuffers, deadVertexArrays;
};

struct GlObject : GpuResource {
    GlOwner* owner = nullptr;
    // Registers the object with its owner; detach is the counterpart. The owner keeps the raw
    // address, so the object must not move in memory.
    explicit GlObject(GlOwner& o) : owner(&o) { o.live.push_back(this); }
    ~GlObject() override = default;
    // Called by the final classes' destructors (a base destructor cannot
    // reach their names).
    void detach() {
        // A null owner means the object was already detached or its renderer is gone; there is
        // nothing left to hand back.
        if (!owner) return;
        std::erase(owner->live, this);
        release(*owner);
        owner = nullptr;
    }
    // A copy would hand in the same names a second time and would be missing from the live list.
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    // Moves the names to the owner's delete lists.
    virtual void release(GlOwner& o) = 0;
};

struct GlTexture final : GlObject {
    using GlObject::GlObject;
    ~GlTexture() override { detach(); }
    // What the GL texture currently holds, as opposed to what the Texture asks for. bindTexture
    // and setTextureParams compare the two and send the difference.
    GLuint name = 0;
    int width = 0, height = 0;
    int levels = 1;
    FilterMode filter = FilterMode::Bilinear;
    TextureWrapMode wrap = TextureWrapMode::Clamp;
    bool mipmaps = false;
    // -1 equals no real level, so the first comparison in setTextureParams fails and the
    // parameters are sent.
    int baseLevel = -1;
    bool paramsSet = false;
    void release(GlOwner& o) override {
        if (name) o.deadTextures.push_back(name);
        // Zeroing the name keeps a second release from queueing it again.
        name = 0;
    }
};

struct GlMesh final : GlObject {
    using GlObject::GlObject;
    ~GlMesh() override { detach(); }
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
    // Revision of the Mesh that the buffers were filled from; meshFor uploads again when the
    // numbers differ.
    std::uint64_t revision = ~0ULL;
    std::uint64_t weightsRevision = ~0ULL;
    // Compared by address alone. A renderer's own slot can be reused after its mesh was exchanged
    // for another with the same revision number, which the revision test would miss.
    const Mesh* source = nullptr;
    std::uint64_t indexHash = 0;
    std::size_t vertexBytes = 0, indexBytes = 0;
    void release(GlOwner& o) override {
        if (vbo) o.deadBuffers.push_back(vbo);
        if (ibo) o.deadBuffers.push_back(ibo);
        if (vao) o.deadVertexArrays.push_back(vao);
        vao = vbo = ibo = 0;
    }
};

// Finds this renderer's T in a slot or puts a new one there. The cast yields null for an empty
// slot or another type, and an object of another or a destroyed renderer fails the owner test.
// fresh tells the caller that nothing has been uploaded yet. A slot holds one object at a time, so
// two renderers drawing the same texture in turn each upload it anew.
template <class T>
T* ownSlot(std::unique_ptr<GpuResource>& slot, GlOwner& owner, bool& fresh) {
    auto* existing = dynamic_cast<T*>(slot.get());
    fresh = !existing || existing->owner != &owner;
    if (!fresh) return existing;
    auto made = std::make_unique<T>(owner);
    T* raw = made.get();
    slot = std::move(made);  // an old slot of another renderer hands its names back to it
    return raw;
}

// ---- shaders ----------------------------------------------------------------

const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_model;
uniform mat4 u_viewProj;
uniform mat4 u_normalMatrix;
uniform mat4 u_shadowMatrix;
uniform vec4 u_uvScaleOffset;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
out vec3 v_world;
out vec4 v_shadow;
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_world = world.xyz;
    v_normal = mat3(u_normalMatrix) * a_normal;
    v_uv = a_uv * u_uvScaleOffset.xy + u_uvScaleOffset.zw;
    v_color = a_color;
    v_shadow = u_shadowMatrix * world;
    gl_Position = u_viewProj * world;
}
)";

// Light wraps past the edge: a dot product of -0.25 gives 0, 0 gives 0.2 and 1 gives 1.
// shadowFactor averages four comparisons, so two of four lit give 0.675; points outside the map
// count as lit. The depth bias grows from 0.0015 facing the light to 0.0045 at grazing angles,
// against surfaces shadowing themselves. shoulder turns 1.0 into about 0.926 and approaches 1.
// Emission is added after it and may go beyond. Alpha stays free of lighting.
const char* kMeshFragment = R"(#version 300 es
precision highp float;
precision highp sampler2DShadow;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
in vec3 v_world;
in vec4 v_shadow;
uniform vec4 u_color;
uniform sampler2D u_texture;
uniform sampler2DShadow u_shadowMap;
uniform bool u_useTexture;
uniform bool u_useVertexColor;
uniform bool u_lit;
uniform bool u_shadows;
uniform vec3 u_lightDir;
uniform vec3 u_lightColor;
uniform vec3 u_ambient;
uniform float u_specular;
uniform vec3 u_emission;
uniform vec3 u_viewDir;
uniform vec3 u_cameraPos;
uniform bool u_orthographic;
uniform bool u_clip;
uniform vec4 u_clipPlane;
out vec4 o_color;

float shadowFactor(vec3 n, vec3 l) {
    vec3 p = v_shadow.xyz / v_shadow.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float bias = 0.0015 + 0.003 * (1.0 - clamp(dot(n, l), 0.0, 1.0));
    vec2 texel = 1.0 / vec2(textureSize(u_shadowMap, 0));
    float s = 0.0;
    s += texture(u_shadowMap, vec3(p.xy + vec2(-0.75, -0.75) * texel, p.z - bias));
    s += texture(u_shadowMap, vec3(p.xy + vec2( 0.75, -0.75) * texel, p.z - bias));
    s += texture(u_shadowMap, vec3(p.xy + vec2(-0.75,  0.75) * texel, p.z - bias));
    s += texture(u_shadowMap, vec3(p.xy + vec2( 0.75,  0.75) * texel, p.z - bias));
    return mix(0.35, 1.0, s * 0.25);  // shadows stay soft and never black
}

// A soft shoulder above 0.8: light plus ambient can reach past 1, and pale
// surfaces would clip to flat white; colours below the knee stay exact.
vec3 shoulder(vec3 x) {
    const float knee = 0.8;
    vec3 over = max(x - knee, 0.0);
    return min(x, vec3(knee)) + (1.0 - knee) * (1.0 - exp(-over / (1.0 - knee)));
}

void main() {
    if (u_clip && dot(u_clipPlane.xyz, v_world) + u_clipPlane.w > 0.0) discard;
    vec4 base = u_color;
    if (u_useVertexColor) base *= v_color;
    if (u_useTexture) base *= texture(u_texture, v_uv);
    vec3 rgb = base.rgb;
    if (u_lit) {
        vec3 n = normalize(v_normal);
        if (!gl_FrontFacing) n = -n;
        vec3 l = -u_lightDir;
        // Wrapped diffuse keeps the dark side soft.
        float wrapped = clamp((dot(n, l) + 0.25) / 1.25, 0.0, 1.0);
        float lit = u_shadows ? shadowFactor(n, l) : 1.0;
        vec3 ambient = u_ambient * (0.8 + 0.2 * n.y);
        vec3 v = u_orthographic ? -u_viewDir : normalize(u_cameraPos - v_world);
        vec3 h = normalize(l + v);
        float highlight = u_specular * pow(max(dot(n, h), 0.0), 40.0) * lit;
        rgb = shoulder(rgb * (ambient + u_lightColor * wrapped * lit) + u_lightColor * highlight);
    }
    rgb += u_emission;
    o_color = vec4(rgb, base.a);
}
)";

// Positions arrive in world space, or in pixels for the overlay, so there is no model matrix.
// Locations 0, 2 and 3 match the attributes set up for streamVao.
const char* kStreamVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_viewProj;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_viewProj * vec4(a_position, 1.0);
}
)";

const char* kStreamFragment = R"(#version 300 es
precision highp float;
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
uniform int u_mode;  // 0 colour, 1 textured, 2 soft disc
out vec4 o_color;
void main() {
    vec4 c = v_color;
    if (u_mode == 1) {
        c *= texture(u_texture, v_uv);
    } else if (u_mode == 2) {
        float d = length(v_uv * 2.0 - 1.0);
        c.a *= 1.0 - smoothstep(0.45, 1.0, d);
    }
    if (c.a <= 0.0) discard;
    o_color = c;
}
)";

// Builds one triangle from the vertex number alone: 0, 1 and 2 give (-1, -1), (3, -1) and (-1, 3).
// It covers the whole viewport without a vertex buffer and without a diagonal seam.
const char* kSkyVertex = R"(#version 300 es
out vec2 v_ndc;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    v_ndc = p;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Unprojects the pixel on the near and far planes to get its view ray, then mixes the ray's height
// with the height on screen into h. Above the horizon the top colour comes in with h to the power
// 0.6; below it the bottom colour is complete at h = -1/3. Stars sit in cells of 5 pixels, and
// with u_stars = 1 about 2 percent of the cells hold one. The cells follow the screen, so stars
// stay put when the camera turns.
const char* kSkyFragment = R"(#version 300 es
precision highp float;
in vec2 v_ndc;
uniform mat4 u_inverseViewProj;
uniform vec3 u_bottom;
uniform vec3 u_horizon;
uniform vec3 u_top;
uniform float u_stars;
uniform float u_screenWeight;
out vec4 o_color;
void main() {
    vec4 a = u_inverseViewProj * vec4(v_ndc, -1.0, 1.0);
    vec4 b = u_inverseViewProj * vec4(v_ndc, 1.0, 1.0);
    vec3 dir = normalize(b.xyz / b.w - a.xyz / a.w);
    float h = clamp(dir.y * (1.0 - u_screenWeight) + v_ndc.y * u_screenWeight, -1.0, 1.0);
    vec3 c = h >= 0.0 ? mix(u_horizon, u_top, pow(h, 0.6)) : mix(u_horizon, u_bottom, min(-h * 3.0, 1.0));
    if (u_stars > 0.0 && h > 0.02) {
        vec2 cell = floor(gl_FragCoord.xy / 5.0);
        float r = fract(sin(dot(cell, vec2(12.9898, 78.233))) * 43758.5453);
        float star = step(1.0 - 0.02 * u_stars, r);
        vec2 f = fract(gl_FragCoord.xy / 5.0) - 0.5;
        float glow = star * smoothstep(0.45, 0.05, length(f)) * (0.55 + 0.45 * fract(r * 91.7));
        c += vec3(glow) * smoothstep(0.02, 0.3, h);
    }
    o_color = vec4(c, 1.0);
}
)";

// Reads the position alone from the same vertex layout as the mesh shader, since the shadow pass
// needs nothing but depth.
const char* kShadowVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
uniform mat4 u_lightMvp;
void main() { gl_Position = u_lightMvp * vec4(a_position, 1.0); }
)";

// Writes no colour; the depth comes from rasterisation. OpenGL ES does not link a program without
// a fragment shader, so an empty one is needed.
const char* kShadowFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// A failure is logged and the shader name returned all the same, so link reports an error for the
// program as well.
GLuint compile(GLenum type, const char* source) {
    const GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        logError(std::string("shader does not compile: ") + log);
    }
    return s;
}

GLuint link(const char* vertex, const char* fragment) {
    const GLuint vs = compile(GL_VERTEX_SHADER, vertex), fs = compile(GL_FRAGMENT_SHADER, fragment);
    const GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // The shaders are still attached, so GL merely marks them here and frees them together with
    // the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        logError(std::string("shader program does not link: ") + log);
    }
    return p;
}

struct Program {
    GLuint id = 0;
    // Gives -1 for a uniform the program does not have or does not use, and the glUniform calls
    // ignore that location.
    GLint loc(const char* name) const { return glGetUniformLocation(id, name); }
};

// GL_FALSE means the values go over as stored, so Mat4 has to keep its elements column by column.
void setMat4(GLint loc, const Mat4& m) { glUniformMatrix4fv(loc, 1, GL_FALSE, m.m); }
void setColor3(GLint loc, Color c) { glUniform3f(loc, c.r, c.g, c.b); }

// Interleaved mesh vertex: position, normal, uv, colour.
struct MeshVertex {
    // Twelve floats without padding, 48 bytes in all: position at byte 0, normal at 12, uv at 24
    // and colour at 32. The attribute pointers in meshFor take their offsets from these members,
    // but the component counts there must be changed by hand.
    float p[3];
    float n[3];
    float uv[2];
    float c[4];
};

// Folds the indices in one after another, so their order matters, and mixes in the count. meshFor
// compares this number instead of keeping a copy of the last list, and takes equal hashes as equal
// triangles.
std::uint64_t hashIndices(const std::vector<std::uint32_t>& indices) {
    std::uint64_t h = 1469598103934665603ULL;
    for (std::uint32_t i : indices) h = (h ^ i) * 1099511628211ULL;
    return h ^ indices.size();
}

// Colours are not premultiplied, so the source is weighted by its alpha. The alpha channel has
// factors of its own: for transparency, 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75, and an opaque
// target stays at 1. Additive drawing leaves the target's alpha as it was.
void setBlend(BlendMode mode) {
    if (mode == BlendMode::Opaque) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    if (mode == BlendMode::Additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Texels along each side. The largest light box from planShadows is about 69 units across, which
// makes a texel roughly 0.07 units wide.
constexpr int kShadowMapSize = 1024;

}  // namespace

// ---- the backend ------------------------------------------------------------

struct Renderer::Backend {
    // GPU objects in the slots of textures and meshes point at this member, so a Backend must stay
    // at one address. Renderer therefore holds it through a unique_ptr.
    GlOwner owner;
    RendererStats stats;
    Program mesh, stream, sky, shadow;
    // One set of buffers for all generated geometry. Each camera pass and then the overlay
    // replaces the contents, so a pass must be drawn before the next upload.
    GLuint streamVao = 0, streamVbo = 0, streamIbo = 0;
    // Has no attributes enabled; the sky shader makes its triangle from the vertex number.
    GLuint emptyVao = 0;
    GLuint shadowTexture = 0, shadowFbo = 0;
    // Side length currently allocated; renderShadows compares it with kShadowMapSize.
    int shadowSize = 1;
    GLuint targetFbo = 0;            // where the frame goes
    GLuint msaaFbo = 0, msaaColor = 0, msaaDepth = 0;
    GLuint resolveFbo = 0, resolveColor = 0;
    // Size and sample count of the current offscreen buffers. -1 matches no sample count, since
    // prepareOffscreen clamps requests to 0 or more.
    int offscreenW = 0, offscreenH = 0, offscreenSamples = -1;
    // Set by Renderer::render ahead of each frame; setTextureParams reads the mipmap limit from
    // it.
    RenderQuality quality;

    Backend() {
        mesh.id = link(kMeshVertex, kMeshFragment);
        stream.id = link(kStreamVertex, kStreamFragment);
        sky.id = link(kSkyVertex, kSkyFragment);
        shadow.id = link(kShadowVertex, kShadowFragment);
        glUseProgram(mesh.id);
        // Sampler units are stored in the program, so setting them once is enough. Colour and
        // shadow samplers differ in type and may not share a unit, hence 0 and 1.
        glUniform1i(mesh.loc("u_texture"), 0);
        glUniform1i(mesh.loc("u_shadowMap"), 1);
        glUseProgram(stream.id);
        glUniform1i(stream.loc("u_texture"), 0);
        glUseProgram(0);

        glGenVertexArrays(1, &streamVao);
        glGenBuffers(1, &streamVbo);
        glGenBuffers(1, &streamIbo);
        glBindVertexArray(streamVao);
        glBindBuffer(GL_ARRAY_BUFFER, streamVbo);
        // The index buffer binding is part of the vertex array and comes back with it. The
        // GL_ARRAY_BUFFER binding is not, though each attribute pointer below remembers the buffer
        // bound at its call.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, streamIbo);
        const auto stride = static_cast<GLsizei>(sizeof(StreamVertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(StreamVertex, position)));
        // Location 1 is the normal in the mesh layout; generated geometry has none.
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(StreamVertex, uv)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(StreamVertex, color)));
        // Unbinds the vertex array so that later index buffer bindings do not change it.
        glBindVertexArray(0);
        glGenVertexArrays(1, &emptyVao);

        // The shadow map starts at one texel and grows on first use, so a
        // run with shadows off pays nothing for it.
        glGenTextures(1, &shadowTexture);
        allocateShadowMap(1);
        glGenFramebuffers(1, &shadowFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture, 0);
        // The framebuffer has depth and no colour image, so drawing to and reading from colour are
        // both switched off.
        const GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    ~Backend() {
        // Each object queues its names and then loses its owner. Its destructor, which may run
        // much later, then finds a null owner and leaves the vanished list alone. detach would not
        // do here, as it erases from the list being walked.
        for (GlObject* o : owner.live) {
            o->release(owner);
            o->owner = nullptr;
        }
        owner.live.clear();
        // Has to follow the loop, which has just filled the delete lists.
        deleteDead();
        glDeleteProgram(mesh.id);
        glDeleteProgram(stream.id);
        glDeleteProgram(sky.id);
        glDeleteProgram(shadow.id);
        glDeleteVertexArrays(1, &streamVao);
        glDeleteVertexArrays(1, &emptyVao);
        glDeleteBuffers(1, &streamVbo);
        glDeleteBuffers(1, &streamIbo);
        glDeleteFramebuffers(1, &shadowFbo);
        glDeleteTextures(1, &shadowTexture);
        deleteOffscreen();
    }

    // Gives the same texture name new storage, so the attachment to shadowFbo remains valid after
    // the map grows.
    void allocateShadowMap(int size) {
        shadowSize = size;
        glBindTexture(GL_TEXTURE_2D, shadowTexture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
        // With comparison switched on, linear filtering blends the results of neighbouring
        // comparisons instead of the depths, which softens the edge of the shadow.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Makes the texture answer sampler2DShadow lookups: 1 where the tested depth is at most
        // the stored one, which means lit, and 0 where something lies nearer to the light.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    }

    void deleteOffscreen() {
        if (msaaFbo) glDeleteFramebuffers(1, &msaaFbo);
        if (resolveFbo) glDeleteFramebuffers(1, &resolveFbo);
        const GLuint rbs[3] = {msaaColor, msaaDepth, resolveColor};
        for (GLuint rb : rbs)
            if (rb) glDeleteRenderbuffers(1, &rb);
        // Zeroed names and a sample count of -1 make the next prepareOffscreen build everything
        // again, and calling this twice does no harm.
        msaaFbo = resolveFbo = msaaColor = msaaDepth = resolveColor = 0;
        offscreenW = offscreenH = 0;
        offscreenSamples = -1;
    }

    // Needs the context current, so it runs at the start of a frame and in the destructor. The
    // lists are cleared afterwards, because GL may give the same names out again.
    void deleteDead() {
        if (!owner.deadTextures.empty())
            glDeleteTextures(static_cast<GLsizei>(owner.deadTextures.size()), owner.deadTextures.data());
        if (!owner.deadBuffers.empty())
            glDeleteBuffers(static_cast<GLsizei>(owner.deadBuffers.size()), owner.deadBuffers.data());
        if (!owner.deadVertexArrays.empty())
            glDeleteVertexArrays(static_cast<GLsizei>(owner.deadVertexArrays.size()), owner.deadVertexArrays.data());
        owner.deadTextures.clear();
        owner.deadBuffers.clear();
        owner.deadVertexArrays.clear();
    }

    // ---- textures ----

    void setTextureParams(GlTexture& g, const Texture& t) {
        const int maxLevel = g.levels - 1;
        // The limit skips the largest levels but leaves at least the smallest. A 256 wide texture
        // has levels 0 to 8, so a limit of 1 draws from the 128 wide one; a 2 x 2 texture has
        // levels 0 and 1, so a limit of 5 becomes 1.
        const int base = t.mipmaps ? std::clamp(quality.mipmapLimit, 0, maxLevel) : 0;
        // GL keeps these parameters with the texture object, so nothing needs sending while they
        // are unchanged.
        if (g.paramsSet && g.filter == t.filter && g.wrap == t.wrap && g.mipmaps == t.mipmaps && g.baseLevel == base)
            return;
        const bool point = t.filter == FilterMode::Point;
        GLint minFilter = point ? GL_NEAREST : GL_LINEAR;
        // A mipmap filter on a texture that has level 0 alone would make it incomplete, and it
        // would sample as black. It is therefore tied to t.mipmaps.
        if (t.mipmaps) minFilter = point ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
        const GLint wrap = t.wrap == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, base);
        g.filter = t.filter;
        g.wrap = t.wrap;
        g.mipmaps = t.mipmaps;
        g.baseLevel = base;
        g.paramsSet = true;
    }

    // Binds `t` to the active unit, uploading what is pending first.
    void bindTexture(const Texture& t) {
        bool fresh = false;
        GlTexture& g = *ownSlot<GlTexture>(t.gpu, owner, fresh);
        const PixelRect pending = t.pendingUpload();
        // glTexSubImage2D cannot change the size of a texture, so a new size needs fresh storage
        // and the whole picture, whatever rectangle is pending.
        const bool resized = g.width != t.width() || g.height != t.height();
        if (fresh || !g.name) glGenTextures(1, &g.name);
        glBindTexture(GL_TEXTURE_2D, g.name);
        const void* pixels = t.pixels().data();
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        bool uploaded = false;
        if (fresh || resized) {
            g.width = t.width();
            g.height = t.height();
            g.levels = 1;
            // Counts halvings of the longer side down to 1: 300 x 200 goes 300, 150, 75, 37, 18,
            // 9, 4, 2, 1 and has 9 levels.
            for (int s = std::max(g.width, g.height); s > 1; s /= 2) ++g.levels;
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, g.width, g.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
            stats.texelsUploaded += static_cast<std::uint64_t>(g.width) * static_cast<std::uint64_t>(g.height);
            uploaded = true;
        } else if (!pending.empty()) {
            // Only the dirty rectangle: rows of the whole picture, skipping to it.
            glPixelStorei(GL_UNPACK_ROW_LENGTH, t.width());
            glPixelStorei(GL_UNPACK_SKIP_PIXELS, pending.x);
            glPixelStorei(GL_UNPACK_SKIP_ROWS, pending.y);
            glTexSubImage2D(GL_TEXTURE_2D, 0, pending.x, pending.y, pending.width, pending.height, GL_RGBA,
                            GL_UNSIGNED_BYTE, pixels);
            // These settings belong to the context, not to the texture. Left in place, they would
            // shift the source rows of the next full upload.
            glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
            glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
            glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
            // Counts just the rectangle: 16 x 8 changed texels in a 256 x 256 texture add 128, not
            // 65536.
            stats.texelsUploaded += static_cast<std::uint64_t>(pending.width) * static_cast<std::uint64_t>(pending.height);
            uploaded = true;
        }
        if (uploaded) {
            ++stats.textureUploads;
            if (t.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
            // Textures are made non-const by their owners; the renderer is
            // the one party that records what reached the GPU.
            const_cast<Texture&>(t).markUploaded();
        }
        if (uploaded && t.mipmaps && !g.mipmaps) g.paramsSet = false;
        // Runs on every bind, because filter, wrap mode or the mipmap limit can change without any
        // new pixels.
        setTextureParams(g, t);
    }

    // ---- meshes ----

    GlMesh* meshFor(const MeshRenderer& r) {
        const Mesh& m = *r.mesh;
        // Blend shape weights belong to the renderer, so a deformed mesh gets buffers in the
        // renderer's own slot. Without active shapes the buffers sit in the mesh's slot and are
        // shared by the renderers that use it.
        const bool blended = r.hasActiveBlendShapes();
        bool fresh = false;
        GlMesh* g = blended ? ownSlot<GlMesh>(r.gpu, owner, fresh) : ownSlot<GlMesh>(m.gpu, owner, fresh);
        if (!blended && r.gpu) r.gpu.reset();  // the blended copy is no longer needed
        // Weights count only for a blended copy; the shared buffers hold the undeformed shape and
        // do not depend on them.
        const bool stale = fresh || g->revision != m.revision() || g->source != &m ||
                           (blended && g->weightsRevision != r.weightsRevision());
        if (!stale) return g;
        // Checked only when uploading: a mesh that changed may have become unusable.
        if (!m.valid()) return nullptr;
        // Made once per object. The vertex array remembers both the attribute layout and the index
        // buffer, so later uploads refill buffers without describing them again.
        if (!g->vao) {
            glGenVertexArrays(1, &g->vao);
            glGenBuffers(1, &g->vbo);
            glGenBuffers(1, &g->ibo);
            glBindVertexArray(g->vao);
            glBindBuffer(GL_ARRAY_BUFFER, g->vbo);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g->ibo);
            const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
            glEnableVertexAttribArray(0);
            glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, p)));
            glEnableVertexAttribArray(1);
            glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, n)));
            glEnableVertexAttribArray(2);
            glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
            glEnableVertexAttribArray(3);
            glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, c)));
        } else {
            // The vertex array brings its index buffer along, but the vertex buffer has to be
            // bound by hand before it can be refilled.
            glBindVertexArray(g->vao);
            glBindBuffer(GL_ARRAY_BUFFER, g->vbo);
        }
        std::vector<Vec3> positions = blended ? m.blendedVertices(r.blendShapeWeights()) : std::vector<Vec3>{};
        std::vector<Vec3> normals;
        // Normals count as given only if there is one for each vertex; otherwise they are
        // computed, from the deformed positions when blended.
        if (m.normals.size() == m.vertices.size()) {
            if (blended) normals = m.blendedNormals(r.blendShapeWeights());
        } else {
            Mesh shape;  // no normals given: smooth ones from the triangles
            shape.vertices = blended ? positions : m.vertices;
            shape.indices = m.indices;
            shape.recalculateNormals();
            normals = std::move(shape.normals);
        }
        // References avoid copying an undeformed mesh. normals is left empty exactly when the
        // mesh's own can be used as they are.
        const std::vector<Vec3>& ps = blended ? positions : m.vertices;
        const std::vector<Vec3>& ns = normals.empty() ? m.normals : normals;
        std::vector<MeshVertex> vertices(m.vertices.size());
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            MeshVertex& v = vertices[i];
            v.p[0] = ps[i].x, v.p[1] = ps[i].y, v.p[2] = ps[i].z;
            v.n[0] = ns[i].x, v.n[1] = ns[i].y, v.n[2] = ns[i].z;
            // uv and colours may be shorter than the vertex list. The rest get a default uv and
            // white, which leaves the material's colour unchanged when multiplied.
            const Vec2 uv = i < m.uv.size() ? m.uv[i] : Vec2{};
            v.uv[0] = uv.x, v.uv[1] = uv.y;
            const Color c = i < m.colors.size() ? m.colors[i] : Color::white();
            v.c[0] = c.r, v.c[1] = c.g, v.c[2] = c.b, v.c[3] = c.a;
        }
        const bool streaming = m.dynamic || blended;
        const std::size_t vbytes = vertices.size() * sizeof(MeshVertex);
        // The same byte count means the existing storage fits and can be overwritten. A new object
        // has no storage yet and needs glBufferData.
        if (vbytes == g->vertexBytes && !fresh)
            glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vbytes), vertices.data());
        else
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vbytes), vertices.data(),
                         streaming ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
        g->vertexBytes = vbytes;
        // Dynamic meshes mostly move their vertices: the triangles go up only when they changed.
        const std::uint64_t h = hashIndices(m.indices);
        // source is compared as well, so that another mesh in this slot gets its triangles sent
        // whatever its hash.
        if (fresh || h != g->indexHash || g->source != &m) {
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.indices.size() * sizeof(std::uint32_t)),
                         m.indices.data(), streaming ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
            g->indexHash = h;
        }
        glBindVertexArray(0);
        // Recorded after the upload. An unusable mesh returns earlier and leaves the old revision,
        // so it is looked at again on the next draw.
        g->indexCount = static_cast<GLsizei>(m.indices.size());
        g->revision = m.revision();
        g->weightsRevision = r.weightsRevision();
        g->source = &m;
        ++stats.meshUploads;
        return g;
    }

    // ---- drawing ----

    int drawCalls = 0;

    // Requires pass.sky, which clearPass checks. The sky fills the viewport and writes no depth,
    // so whatever is drawn later appears in front of it.
    void drawSky(const CameraPass& pass) {
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        glDisable(GL_BLEND);
        glDisable(GL_CULL_FACE);
        glUseProgram(sky.id);
        // The inverse takes screen positions back to world space, where the shader builds its view
        // rays.
        setMat4(sky.loc("u_inverseViewProj"), inverse(pass.viewProjection));
        setColor3(sky.loc("u_bottom"), pass.sky->bottom);
        setColor3(sky.loc("u_horizon"), pass.sky->horizon);
        setColor3(sky.loc("u_top"), pass.sky->top);
        glUniform1f(sky.loc("u_stars"), pass.sky->stars);
        const bool ortho = pass.camera && pass.camera->orthographic;
        // Orthographic rays are parallel and give one height for the whole picture, so most of the
        // gradient has to come from the screen. Looking level, h runs from -0.7 at the bottom to
        // 0.7 at the top.
        glUniform1f(sky.loc("u_screenWeight"), ortho ? 0.7f : 0.25f);
        glBindVertexArray(emptyVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        ++drawCalls;
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
    }

    void clearPass(const CameraPass& pass) {
        // glClear ignores the viewport. The scissor keeps one camera from wiping what another has
        // drawn beside it.
        glEnable(GL_SCISSOR_TEST);
        glScissor(pass.viewport.x, pass.viewport.y, pass.viewport.width, pass.viewport.height);
        // glClear obeys the write masks, so a depth mask left off would leave old depth behind.
        glDepthMask(GL_TRUE);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        const Color bg = pass.background;
        glClearColor(bg.r, bg.g, bg.b, bg.a);
        switch (pass.clearFlags) {
            case CameraClearFlags::Skybox:
                // The sky paints every pixel of the viewport, so clearing colour first would be
                // wasted. Without a sky the background colour takes its place.
                glClear(pass.sky ? GL_DEPTH_BUFFER_BIT : (GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT));
                if (pass.sky) drawSky(pass);
                break;
            case CameraClearFlags::SolidColor:
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                break;
            // Keeps the colours of earlier cameras and forgets their depth, so this camera's
            // meshes are drawn over the picture already there.
            case CameraClearFlags::DepthOnly:
                glClear(GL_DEPTH_BUFFER_BIT);
                break;
            case CameraClearFlags::Nothing:
                break;
        }
        glDisable(GL_SCISSOR_TEST);
    }

    // Draws the casters as seen from the light into the depth map that drawMesh samples later. It
    // changes framebuffer and viewport, so it comes before the pass's own drawing and puts both
    // back at the end.
    void renderShadows(const ShadowPlan& plan, const PixelRect& viewport) {
        if (shadowSize != kShadowMapSize) allocateShadowMap(kShadowMapSize);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
        glViewport(0, 0, shadowSize, shadowSize);
        // Without the depth test GL writes no depth at all.
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        glDisable(GL_BLEND);
        // Both sides of a triangle cast, so thin or open meshes throw a shadow whichever way they
        // face the light.
        glDisable(GL_CULL_FACE);
        // Pushes the stored depth slightly away from the light, more on steep slopes, so that a
        // lit surface does not shadow itself. The bias in the mesh shader works to the same end.
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(1.5f, 3.0f);
        glUseProgram(shadow.id);
        const GLint mvp = shadow.loc("u_lightMvp");
        for (const MeshDraw& d : plan.casters) {
            // Uploads the mesh if needed, so a visible caster is already on the GPU when drawMesh
            // asks for it.
            GlMesh* g = meshFor(*d.renderer);
            if (!g) continue;
            setMat4(mvp, plan.lightViewProjection * d.model);
            glBindVertexArray(g->vao);
            glDrawElements(GL_TRIANGLES, g->indexCount, GL_UNSIGNED_INT, nullptr);
            ++drawCalls;
        }
        glDisable(GL_POLYGON_OFFSET_FILL);
        // targetFbo is whatever was bound when the frame began, which is not necessarily
        // framebuffer 0.
        glBindFramebuffer(GL_FRAMEBUFFER, targetFbo);
        glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    }

    void drawMesh(const MeshDraw& d, const CameraPass& pass, const FramePlan& frame, bool shadows) {
        // Comes first because an upload unbinds the vertex array; the mesh's own is bound just
        // before the draw.
        GlMesh* g = meshFor(*d.renderer);
        if (!g) return;
        const Material& m = *d.material;
        glUseProgram(mesh.id);
        setMat4(mesh.loc("u_model"), d.model);
        setMat4(mesh.loc("u_viewProj"), pass.viewProjection);
        // Normals need the inverse transpose to stay perpendicular under uneven scaling. With x
        // scaled by 2, the tangent (1, -1) becomes (2, -1) and the normal (1, 1) becomes (0.5, 1);
        // their product is still 0.
        setMat4(mesh.loc("u_normalMatrix"), transpose(inverse(d.model)));
        glUniform4f(mesh.loc("u_color"), m.color.r, m.color.g, m.color.b, m.color.a);
        glUniform4f(mesh.loc("u_uvScaleOffset"), m.textureScale.x, m.textureScale.y, m.textureOffset.x,
                    m.textureOffset.y);
        glUniform1i(mesh.loc("u_useVertexColor"), m.vertexColors ? 1 : 0);
        const bool lit = m.shading == Shading::Lit;
        glUniform1i(mesh.loc("u_lit"), lit ? 1 : 0);
        const SceneLighting& L = frame.lighting;
        // Without a light the colour is black, so a lit mesh shows ambient light and emission
        // alone.
        const Color light = L.hasLight ? L.color * L.intensity : Color::black();
        const Vec3 dir = normalized(L.direction);
        glUniform3f(mesh.loc("u_lightDir"), dir.x, dir.y, dir.z);
        setColor3(mesh.loc("u_lightColor"), light);
        setColor3(mesh.loc("u_ambient"), L.ambient);
        glUniform1f(mesh.loc("u_specular"), m.specular);
        // The alpha of the emission serves as its strength: (1, 0.5, 0) with alpha 2 adds (2, 1,
        // 0).
        setColor3(mesh.loc("u_emission"), m.emission * m.emission.a);
        glUniform1i(mesh.loc("u_clip"), m.clipping ? 1 : 0);
        glUniform4f(mesh.loc("u_clipPlane"), m.clipPlane.x, m.clipPlane.y, m.clipPlane.z, m.clipPlane.w);
        const Vec3 forward = pass.camera ? pass.camera->transform().forward() : Vec3::forward();
        glUniform3f(mesh.loc("u_viewDir"), forward.x, forward.y, forward.z);
        glUniform3f(mesh.loc("u_cameraPos"), pass.position.x, pass.position.y, pass.position.z);
        glUniform1i(mesh.loc("u_orthographic"), pass.camera && pass.camera->orthographic ? 1 : 0);
        // Shadows need a map in this pass, a lit material and a renderer that receives them.
        const bool receive = shadows && lit && d.renderer->receiveShadows;
        glUniform1i(mesh.loc("u_shadows"), receive ? 1 : 0);
        if (pass.shadows) setMat4(mesh.loc("u_shadowMatrix"), pass.shadows->lightViewProjection);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, shadowTexture);
        // Back to unit 0, because bindTexture works on the active unit and would otherwise replace
        // the shadow map.
        glActiveTexture(GL_TEXTURE0);
        if (m.texture) bindTexture(*m.texture);
        glUniform1i(mesh.loc("u_useTexture"), m.texture ? 1 : 0);

        setBlend(m.blend);
        // Transparent meshes are tested against depth but do not write it, so that they do not
        // hide blended things drawn after them.
        glDepthMask(m.blend == BlendMode::Opaque ? GL_TRUE : GL_FALSE);
        if (m.cull == CullMode::None) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
            glCullFace(m.cull == CullMode::Back ? GL_BACK : GL_FRONT);
        }
        // A mirrored transform turns clockwise triangles anticlockwise.
        glFrontFace(determinant(d.model) < 0.0f ? GL_CCW : GL_CW);
        glBindVertexArray(g->vao);
        glDrawElements(GL_TRIANGLES, g->indexCount, GL_UNSIGNED_INT, nullptr);
        ++drawCalls;
        // Clockwise is the rule everywhere else, so the exception for mirrored meshes ends here.
        glFrontFace(GL_CW);
    }

    void uploadStream(const std::vector<StreamVertex>& vertices, const std::vector<std::uint32_t>& indices) {
        // The vertex array has to be bound first: the index upload below goes to whichever buffer
        // it holds.
        glBindVertexArray(streamVao);
        glBindBuffer(GL_ARRAY_BUFFER, streamVbo);
        // glBufferData replaces the whole storage, so draws already issued from the previous
        // contents are not disturbed.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(StreamVertex)), vertices.data(),
                     GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                     indices.data(), GL_STREAM_DRAW);
    }

    void drawStream(const Texture* texture, bool softDisc, BlendMode blend, std::uint32_t first, std::uint32_t count,
                    const Mat4& viewProj) {
        glUseProgram(stream.id);
        setMat4(stream.loc("u_viewProj"), viewProj);
        // Matches u_mode in the stream shader. A texture takes precedence over the soft disc.
        int mode = 0;
        if (texture) {
            glActiveTexture(GL_TEXTURE0);
            bindTexture(*texture);
            mode = 1;
        } else if (softDisc) {
            mode = 2;
        }
        glUniform1i(stream.loc("u_mode"), mode);
        setBlend(blend == BlendMode::Opaque ? BlendMode::Transparent : blend);
        // Generated geometry is seen from both sides; a flat sprite stays visible from behind.
        glDisable(GL_CULL_FACE);
        // Bound for each draw, because a transparent mesh in between will have bound its own.
        glBindVertexArray(streamVao);
        // GL expects the start as a byte offset into the index buffer: first = 12 becomes 48.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<std::uintptr_t>(first) * sizeof(std::uint32_t)));
        ++drawCalls;
    }

    void renderPass(const CameraPass& pass, const FramePlan& frame) {
        const bool shadows = pass.shadows.has_value();
        // Before the clear, because filling the shadow map leaves this pass's framebuffer for a
        // while.
        if (shadows) renderShadows(*pass.shadows, pass.viewport);
        glViewport(pass.viewport.x, pass.viewport.y, pass.viewport.width, pass.viewport.height);
        clearPass(pass);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        // Opaque meshes go first and write the depth that the transparent draws are tested
        // against.
        for (const MeshDraw& d : pass.opaque) drawMesh(d, pass, frame, shadows);
        // Uploaded once per pass; the stream draws below pick their ranges out of it by first
        // index and count.
        if (!pass.vertices.empty()) uploadStream(pass.vertices, pass.indices);
        for (const TransparentDraw& t : pass.transparent) {
            if (t.isMesh) {
                drawMesh(t.mesh, pass, frame, shadows);
            } else {
                // Set for each stream draw; generated geometry does not write depth, and its order
                // comes from the plan.
                glDepthMask(GL_FALSE);
                drawStream(t.stream.texture, t.stream.softDisc, t.stream.blend, t.stream.firstIndex,
                           t.stream.indexCount, pass.viewProjection);
            }
        }
        glDepthMask(GL_TRUE);
    }

    // Quads lie over each other in plan order, so depth is neither tested nor written. The
    // viewport becomes the whole drawable, since the last camera may have left a smaller one.
    void renderOverlay(const FramePlan& frame) {
        if (frame.overlay.empty()) return;
        glViewport(0, 0, frame.width, frame.height);
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        uploadStream(frame.overlayVertices, frame.overlayIndices);
        // Maps pixel positions to clip space: in a frame 800 wide, x = 200 becomes -0.5 and x =
        // 800 becomes 1.
        const Mat4 pixels = orthographic(0.0f, static_cast<float>(frame.width), 0.0f, static_cast<float>(frame.height),
                                         -1.0f, 1.0f);
        for (const OverlayBatch& b : frame.overlay) {
            // An empty rectangle means no clipping, so the test is switched off rather than set to
            // zero pixels, which would hide the batch.
            if (b.scissor.empty()) {
                glDisable(GL_SCISSOR_TEST);
            } else {
                glEnable(GL_SCISSOR_TEST);
                glScissor(b.scissor.x, b.scissor.y, b.scissor.width, b.scissor.height);
            }
            drawStream(b.texture, false, BlendMode::Transparent, b.firstIndex, b.indexCount, pixels);
        }
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glEnable(GL_DEPTH_TEST);
    }

    int renderFrame(const FramePlan& frame) {
        // The context is current here, so names queued since the last frame can be deleted before
        // drawing starts.
        deleteDead();
        drawCalls = 0;
        GLint bound = 0;
        // The frame goes to the framebuffer the caller has bound. renderToTexture relies on this
        // to redirect it.
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
        targetFbo = static_cast<GLuint>(bound);
        // Every frame starts from known state, whatever ran on the context before.
        glFrontFace(GL_CW);
        glDisable(GL_DITHER);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_BLEND);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        if (frame.passes.empty()) {
            // No camera: the frame shows nothing but its overlay.
            glViewport(0, 0, frame.width, frame.height);
            glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        }
        for (const CameraPass& pass : frame.passes) renderPass(pass, frame);
        renderOverlay(frame);
        glBindVertexArray(0);
        glUseProgram(0);
        return drawCalls;
    }

    bool prepareOffscreen(int w, int h, int samples) {
        GLint maxSamples = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
        // Clamped before the comparison, so a request for 16 samples on a device that allows 4 is
        // stored as 4 and matches again next time.
        samples = std::clamp(samples, 0, static_cast<int>(maxSamples));
        if (w == offscreenW && h == offscreenH && samples == offscreenSamples && resolveFbo) return true;
        deleteOffscreen();
        // This image has a single sample per pixel, because glReadPixels cannot read a
        // multisampled framebuffer.
        glGenRenderbuffers(1, &resolveColor);
        glBindRenderbuffer(GL_RENDERBUFFER, resolveColor);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
        glGenFramebuffers(1, &resolveFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColor);
        glGenRenderbuffers(1, &msaaDepth);
        if (samples > 0) {
            glGenRenderbuffers(1, &msaaColor);
            glBindRenderbuffer(GL_RENDERBUFFER, msaaColor);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, w, h);
            glBindRenderbuffer(GL_RENDERBUFFER, msaaDepth);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, w, h);
            glGenFramebuffers(1, &msaaFbo);
            glBindFramebuffer(GL_FRAMEBUFFER, msaaFbo);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msaaColor);
        } else {
            glBindRenderbuffer(GL_RENDERBUFFER, msaaDepth);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
        }
        // Goes to the framebuffer bound last: the multisampled one if there is one, otherwise the
        // resolve framebuffer, which is then drawn to directly. Its sample count has to match the
        // colour image beside it.
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, msaaDepth);
        const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        offscreenW = w;
        offscreenH = h;
        offscreenSamples = samples;
        // Dropping the buffers also resets the stored size, so the next request tries again
        // instead of reusing a broken set.
        if (!ok) {
            logError("offscreen framebuffer is incomplete");
            deleteOffscreen();
        }
        return ok;
    }
};

// The backend compiles its shaders right away, so the GL context must be current already.
Renderer::Renderer() : backend_(std::make_unique<Backend>()) {}

// Defined here because unique_ptr needs the complete Backend type to destroy it. The context must
// be current, as the destructor deletes GL objects.
Renderer::~Renderer() = default;

// Values given to the renderer directly win over those the device services recorded.
RenderQuality Renderer::quality(const Scene& scene) const { return override_ ? *override_ : qualityFromDevice(scene); }

const RendererStats& Renderer::stats() const { return backend_->stats; }

// Sends pending pixels now instead of at the first draw that uses the texture. bindTexture works
// on the active unit, so unit 0 is selected first.
void Renderer::upload(const Texture& texture) {
    glActiveTexture(GL_TEXTURE0);
    backend_->bindTexture(texture);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void Renderer::render(Scene& scene, int width, int height) {
    if (width <= 0 || height <= 0) return;
    // Stored before drawing, because the plan takes the shadow setting from it and the backend the
    // mipmap limit.
    backend_->quality = quality(scene);
    const FramePlan plan = planFrame(scene, width, height, backend_->quality);
    lastDrawCalls_ = backend_->renderFrame(plan);
    // Written after drawing, so anything that shows this number within the frame still sees the
    // previous frame's.
    scene.environment().drawCalls = lastDrawCalls_;
}

// Returns null for a size without pixels or when the offscreen buffers cannot be made. The
// offscreen buffers are kept, so repeated calls of the same size and sample count reuse them.
std::unique_ptr<Texture> Renderer::renderToTexture(Scene& scene, int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    Backend& b = *backend_;
    if (!b.prepareOffscreen(width, height, samples_)) return nullptr;
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    // render draws into whatever is bound, so binding here is what redirects the frame.
    glBindFramebuffer(GL_FRAMEBUFFER, b.msaaFbo ? b.msaaFbo : b.resolveFbo);
    render(scene, width, height);
    // Averages the samples into the single-sample image. A multisampled blit needs source and
    // target rectangles of the same size.
    if (b.msaaFbo) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, b.msaaFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, b.resolveFbo);
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, b.resolveFbo);
    auto out = std::make_unique<Texture>(width, height);
    // Rows are written one after another without padding.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL's rows run from the bottom up, like the Texture's: no flip needed.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out->pixels().data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return out;
}

}  // namespace tb
