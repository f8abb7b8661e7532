#include "engine/render/gpu/EdgeSmoothing.h"

#include <GLES3/gl3.h>

#include "engine/render/gpu/Programs.h"
#include "engine/render/gpu/RenderTarget.h"

namespace {

constexpr const char* kVertexSource = R"(#version 300 es
precision highp float;

out vec2 point;

void main() {
    // One triangle covers the screen, and the texture from 0 to 1 across it.
    vec2 corner = vec2(float((gl_VertexID & 1) << 2), float((gl_VertexID & 2) << 1));
    point = corner * 0.5;
    gl_Position = vec4(corner - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kFragmentSource = R"(#version 300 es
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
float BrightnessNear(int x, int y) {
    return Brightness(texelFetch(picture, clamp(here + ivec2(x, y), ivec2(0), last), 0));
}

void main() {
    here = ivec2(gl_FragCoord.xy);
    last = textureSize(picture, 0) - 1;
    vec4 own = texelFetch(picture, here, 0);
    float centre = Brightness(own);
    float left = BrightnessNear(-1, 0);
    float right = BrightnessNear(1, 0);
    float up = BrightnessNear(0, 1);
    float down = BrightnessNear(0, -1);
    // Each corner is the mean of the four pixels around it.
    float upLeft = 0.25 * (centre + left + up + BrightnessNear(-1, 1));
    float upRight = 0.25 * (centre + right + up + BrightnessNear(1, 1));
    float downLeft = 0.25 * (centre + left + down + BrightnessNear(-1, -1));
    float downRight = 0.25 * (centre + right + down + BrightnessNear(1, -1));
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
    if (program == 0) {
        program = LinkProgram(kVertexSource, kFragmentSource);
        glUniform1i(glGetUniformLocation(program, "picture"), 0);
        glGenVertexArrays(1, &layout);
    }
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "pixel"), 1.0f / static_cast<float>(width),
                1.0f / static_cast<float>(height));
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glActiveTexture(GL_TEXTURE0);
    picture.BindColor();
    glBindVertexArray(layout);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // The picture is drawn into again next time.
    glBindTexture(GL_TEXTURE_2D, 0);
}
