/*
 * Builds the shader programs from one vertex and one fragment source, whose parts are switched on
 * and off by preprocessor defines. Programs::Get compiles a combination of features when it is
 * first asked for and keeps the result. Compile puts the defines before both sources and passes
 * them to LinkProgram, which also serves callers with sources of their own. A shader that fails to
 * compile or link throws. The Program methods set uniforms by name, and need Use to have been
 * called first.
 */
#include "engine/render/gpu/Programs.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// Little is interpolated and less is sampled, which keeps a software renderer's pixels cheap.
constexpr const char* kVertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 uv;

uniform mat4 viewProjection;
uniform mat4 toShadow;
uniform float shadowLift;
uniform vec3 towardsSun;

invariant gl_Position;
#if LIT
flat
#endif
out vec4 paint;
out vec3 exposure;
out vec3 shadowPoint;
out vec2 texturePoint;
out vec2 groundPoint;

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    paint = vec4(color.rgb * color.a, color.a);
    texturePoint = uv;
    groundPoint = position.xz;
    // How far the surface faces the sun and the sky, and how far it is the foot of a wall.
    exposure = vec3(dot(normal, towardsSun), normal.y * 0.5 + 0.5, (1.0 - abs(normal.y)) * (1.0 - position.y));
    shadowPoint = (toShadow * vec4(position + normal * shadowLift, 1.0)).xyz;
}
)";

// The colour is the paint, times the light, times the texel, all premultiplied; that is why the
// ripples are scaled by alpha before they are added. SHADOW_TAPS 0 leaves shadows out, 1 takes a
// single sample and other values take two. At the foot of a wall, where share.z is 1, the ambient
// light falls to 0.92 of its strength. With DEPTH_ONLY main is empty, and the pass is useful for
// its depth alone. `flat` must match the vertex source, so both depend on LIT.
constexpr const char* kFragmentSource = R"(
uniform sampler2D picture;
uniform highp sampler2DShadow shadowMap;
uniform float shadowBlur;
uniform vec3 sun;
uniform vec3 sky;
uniform vec3 bounce;
uniform vec4 wavePhases;
uniform float waveScale;

#if LIT
flat
#endif
in vec4 paint;
in vec3 exposure;
in vec3 shadowPoint;
in vec2 texturePoint;
in vec2 groundPoint;
out vec4 result;

float Sunshine() {
#if SHADOW_TAPS == 1
    return texture(shadowMap, shadowPoint);
#else
    // Each tap is already the blend of four texels. Two of them, a diagonal apart, soften an edge that runs any way
    // but along that diagonal nearly as well as a ring of four does, at half the price.
    vec3 apart = vec3(0.45, 0.975, 0.0) * shadowBlur;
    return 0.5 * (texture(shadowMap, shadowPoint + apart) + texture(shadowMap, shadowPoint - apart));
#endif
}

vec3 Light() {
    // At the edge of a thin triangle, multisampling carries the values far past those of its corners.
    vec3 share = clamp(exposure, 0.0, 1.0);
    vec3 ambient = mix(bounce, sky, share.y);
#if SHADOW_TAPS > 0
    return ambient * (1.0 - 0.08 * share.z) + sun * (share.x * Sunshine());
#else
    return ambient + sun * share.x;
#endif
}

float Ripples() {
    vec2 point = groundPoint / waveScale;
    vec4 waves = sin(6.2831853 * (vec4(point, dot(point, vec2(0.37, 0.53)), dot(point, vec2(-0.61, 0.29))) + wavePhases));
    float height = sin(2.0 * (waves.x + waves.z) + 6.2831853 * point.y) * 0.5 + waves.w * 0.3 + waves.y * 0.2;
    return height * 0.025 + smoothstep(0.7, 0.92, height) * 0.13;
}

void main() {
#if !DEPTH_ONLY
    result = paint;
#if LIT
    result.rgb *= Light();
#endif
#if TEXTURED
    vec4 texel = texture(picture, texturePoint);
    result *= texel;
#if CUTOUT
    if (texel.a < 0.1) {
        discard;
    }
#endif
#endif
#if WATER
    result.rgb += Ripples() * result.a;
#endif
#endif
}
)";

void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    // Without a length, GL reads up to the terminating zero, which c_str provides.
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled == GL_FALSE) {
        std::array<char, 1024> message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        throw std::runtime_error(fmt::format("The graphics driver refuses a shader: {}", message.data()));
    }
    glAttachShader(program, shader);
    // GL only marks an attached shader for deletion, so it lives on until the program lets go of
    // it.
    glDeleteShader(shader);
}

GLuint Compile(const Programs::Features& features) {
    // The version has to be the first line of the source. The flags are printed as numbers because
    // `#if` needs them so: a lit surface with two taps gets `LIT 1` and `SHADOW_TAPS 2`. Fragment
    // shaders in GLSL ES have no default precision for floats, hence the last line.
    const std::string header = fmt::format(
        "#version 300 es\n#define TEXTURED {:d}\n#define CUTOUT {:d}\n#define LIT {:d}\n#define SHADOW_TAPS {:d}\n"
        "#define WATER {:d}\n#define DEPTH_ONLY {:d}\nprecision highp float;\n",
        features.isTextured, features.isCutout, features.isLit, features.shadowTaps, features.isWater,
        features.isDepthOnly);
    const GLuint program = LinkProgram(header + kVertexSource, header + kFragmentSource);
    // This works because LinkProgram leaves the program current. `picture` stays on unit 0, and
    // two samplers of different types may not share a unit when drawing. Where the shader does not
    // use the shadow map, the location is -1 and GL ignores the call.
    glUniform1i(glGetUniformLocation(program, "shadowMap"), Programs::kShadowUnit);
    return program;
}

}  // namespace

// The new program is left current, in place of whichever was bound before, so callers can set
// uniforms at once but must not count on their old program.
unsigned LinkProgram(const std::string& vertexSource, const std::string& fragmentSource) {
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, vertexSource);
    Attach(program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked == GL_FALSE) {
        throw std::runtime_error("The graphics driver cannot link the game's shaders");
    }
    glUseProgram(program);
    return program;
}

bool IsSoftwareRenderer() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // GL returns null when it cannot answer, for instance without a context, and that counts as
    // not being a software renderer.
    return name && std::string_view(name).starts_with("llvmpipe");
}

void Program::Use() const {
    glUseProgram(id);
}

void Program::Set(const char* name, float value) const {
    // The id serves only to look up the name; the value goes to the program that is current. A
    // name that the compiled shader does not use gives -1, which GL ignores, so callers may set
    // uniforms that some combinations lack.
    glUniform1f(glGetUniformLocation(id, name), value);
}

void Program::Set(const char* name, Vec3 value) const {
    glUniform3fv(glGetUniformLocation(id, name), 1, &value.x);
}

void Program::Set(const char* name, Vec4 value) const {
    glUniform4fv(glGetUniformLocation(id, name), 1, &value.x);
}

void Program::Set(const char* name, const Mat4& value) const {
    // The matrix is passed untransposed, as 16 floats in a row, column after column.
    glUniformMatrix4fv(glGetUniformLocation(id, name), 1, GL_FALSE, &value[0].x);
}

const Program& Programs::Get(const Features& features) {
    const auto found = compiled.find(features);
    // Looking first matters: the arguments of emplace are evaluated before the call, so emplacing
    // straight away would compile a program each time, even for features already there.
    return found != compiled.end() ? found->second : compiled.emplace(features, Compile(features)).first->second;
}
