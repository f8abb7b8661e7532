/*
 * Smooths the jagged edges of a finished picture in one pass over the whole screen. The first Draw
 * chooses how the shader reads neighbouring pixels, then builds the program and the vertex layout,
 * which later calls reuse. The fragment shader estimates the direction of an edge from the
 * brightness around each pixel and averages samples along it. Draw needs a current context, and it
 * paints into whatever framebuffer and viewport the caller has set.
 */
#include "engine/render/gpu/EdgeSmoothing.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <string>

#include "engine/render/gpu/Programs.h"
#include "engine/render/gpu/RenderTarget.h"

namespace {

// Vertices 0, 1 and 2 get the corners (0, 0), (4, 0) and (0, 4), which become the positions (-1,
// -1), (3, -1) and (-1, 3). What sticks out of the screen is clipped.
constexpr const char* kVertexSource = R"(
precision highp float;

out vec2 point;

void main() {
    // One triangle covers the screen, and the texture from 0 to 1 across it.
    vec2 corner = vec2(float((gl_VertexID & 1) << 2), float((gl_VertexID & 2) << 1));
    point = corner * 0.5;
    gl_Position = vec4(corner - 1.0, 0.0, 1.0);
}
)";

// Take a bright pixel (1) just above a dark half (0). Its upper corners average 1 and its lower
// ones 0.5, so the direction is (-1, 0). Divided by the damping of 0.125 it becomes 8 pixels long,
// and the outer samples lie 4 pixels to either side. The contrast of 0.5 exceeds the threshold of
// 0.0625, so the pixel is smoothed. For shared reading, take columns 10.5 and 11.5: the squares
// differ by 22, the sum of both. The left pixel finds its outward side to be -1, and adding the
// derivative to its value gives the right one's value.
constexpr const char* kFragmentSource = R"(
precision highp float;

uniform sampler2D picture;
uniform vec2 pixel;

in vec2 point;
out vec4 result;

float Brightness(vec4 colour) {
    return dot(colour.rgb, vec3(0.299, 0.587, 0.114));
}

vec4 At(vec2 offset) {
    return texture(picture, point + offset);
}

ivec2 here;
ivec2 last;

/// A neighbour's own brightness. Reading it whole is cheaper than a filtered sample on a software renderer.
float BrightnessNear(ivec2 offset) {
    return Brightness(texelFetch(picture, clamp(here + offset, ivec2(0), last), 0));
}

#if SHARES_NEIGHBOURS
// The pixels are shaded in blocks of two by two, and a derivative is the difference between a pixel and the other one
// of its row or its column there. So each pixel reads the four of the sixteen around the block that lie on its own
// side, and takes the other twelve from the rest of the block. Where each of them lies is found from the derivatives
// of its position, which are the same whichever way the rows run.
vec2 outward;
vec2 across;

void FindThePartners() {
    vec2 position = gl_FragCoord.xy;
    vec2 step = vec2(dFdx(position.x), dFdy(position.y));
    // The partners' positions add up to this, in the row and in the column.
    vec2 sums = vec2(dFdx(position.x * position.x), dFdy(position.y * position.y)) * step;
    outward = sign(2.0 * position - sums);
    across = -step * outward;
}

float OfRowPartner(float value) {
    return value + across.x * dFdx(value);
}

float OfColumnPartner(float value) {
    return value + across.y * dFdy(value);
}
#endif

void main() {
    here = ivec2(gl_FragCoord.xy);
    last = textureSize(picture, 0) - 1;
#if SHARES_NEIGHBOURS
    FindThePartners();
    // A block at the picture's edge reaches past it, and its pixels there must read what the edge clamps them to.
    vec4 own = texelFetch(picture, clamp(here, ivec2(0), last), 0);
    ivec2 side = ivec2(outward);
    float centre = Brightness(own);
    float outX = BrightnessNear(ivec2(side.x, 0));
    float outY = BrightnessNear(ivec2(0, side.y));
    float outXY = BrightnessNear(side);
    float inX = OfRowPartner(centre);
    float inY = OfColumnPartner(centre);
    float inXOutY = OfRowPartner(outY);
    float outXInY = OfColumnPartner(outX);
    float inXY = OfColumnPartner(inX);
    bool isRight = side.x > 0;
    bool isTop = side.y > 0;
    float left = isRight ? inX : outX;
    float right = isRight ? outX : inX;
    float up = isTop ? outY : inY;
    float down = isTop ? inY : outY;
    float upLeftPixel = isRight ? (isTop ? inXOutY : inXY) : (isTop ? outXY : outXInY);
    float upRightPixel = isRight ? (isTop ? outXY : outXInY) : (isTop ? inXOutY : inXY);
    float downLeftPixel = isRight ? (isTop ? inXY : inXOutY) : (isTop ? outXInY : outXY);
    float downRightPixel = isRight ? (isTop ? outXInY : outXY) : (isTop ? inXY : inXOutY);
#else
    vec4 own = texelFetch(picture, here, 0);
    float centre = Brightness(own);
    float left = BrightnessNear(ivec2(-1, 0));
    float right = BrightnessNear(ivec2(1, 0));
    float up = BrightnessNear(ivec2(0, 1));
    float down = BrightnessNear(ivec2(0, -1));
    float upLeftPixel = BrightnessNear(ivec2(-1, 1));
    float upRightPixel = BrightnessNear(ivec2(1, 1));
    float downLeftPixel = BrightnessNear(ivec2(-1, -1));
    float downRightPixel = BrightnessNear(ivec2(1, -1));
#endif
    // Each corner is the mean of the four pixels around it.
    float upLeft = 0.25 * (centre + left + up + upLeftPixel);
    float upRight = 0.25 * (centre + right + up + upRightPixel);
    float downLeft = 0.25 * (centre + left + down + downLeftPixel);
    float downRight = 0.25 * (centre + right + down + downRightPixel);
    float least = min(centre, min(min(upLeft, upRight), min(downLeft, downRight)));
    float most = max(centre, max(max(upLeft, upRight), max(downLeft, downRight)));

    // Along the edge, across the slope of the brightness, and the farther the nearer the edge runs to a row or a column.
    vec2 along = vec2((downLeft + downRight) - (upLeft + upRight), (upRight + downRight) - (upLeft + downLeft));
    float damping = max(centre * 0.125, 1.0 / 128.0);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + damping), -8.0, 8.0) * pixel;

    vec4 near = 0.5 * (At(along * (-1.0 / 6.0)) + At(along * (1.0 / 6.0)));
    vec4 far = 0.5 * near + 0.25 * (At(along * -0.5) + At(along * 0.5));
    float farBrightness = Brightness(far);
    // Reaching past the edge's own colours means that it found another edge.
    result = farBrightness < least || farBrightness > most ? near : far;
    if (most - least < max(0.02, most * 0.0625)) {
        result = own;
    }
}
)";

}  // namespace

void EdgeSmoothing::Draw(const RenderTarget& picture, int width, int height) {
    // A program of 0 marks the first call. The way of reading is compiled in, so it is settled
    // here for all later pictures.
    if (program == 0) {
        // Cheapest means sharing on a software renderer and reading every neighbour directly
        // elsewhere.
        const bool isShared = reading == Reading::Shared || (reading == Reading::Cheapest && IsSoftwareRenderer());
        // The version has to stand on the first line of a GLSL source, so the header goes in front
        // of both shaders. The flag is written as 1 or 0 for the preprocessor.
        const std::string header = fmt::format("#version 300 es\n#define SHARES_NEIGHBOURS {:d}\n", isShared);
        program = LinkProgram(header + kVertexSource, header + kFragmentSource);
        glUniform1i(glGetUniformLocation(program, "picture"), 0);
        // The layout stays without attributes, because the vertex shader works out its positions
        // from gl_VertexID.
        glGenVertexArrays(1, &layout);
    }
    glUseProgram(program);
    // The size of one pixel in texture coordinates, 0.00125 across a width of 800. It is set on
    // every call, since the size may differ from the last picture's.
    glUniform2f(glGetUniformLocation(program, "pixel"), 1.0f / static_cast<float>(width),
                1.0f / static_cast<float>(height));
    // Earlier drawing may have left any of these on. Blending would mix the result with what is
    // already there, and the depth test, culling or the scissor could discard part of the
    // triangle. Nothing is switched back afterwards, so later drawing has to set the state that it
    // needs.
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_POLYGON_OFFSET_FILL);
    // The sampler reads from unit 0, so that unit is made active before the picture is bound.
    glActiveTexture(GL_TEXTURE0);
    picture.BindColor();
    glBindVertexArray(layout);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // The picture is drawn into again next time.
    glBindTexture(GL_TEXTURE_2D, 0);
}
