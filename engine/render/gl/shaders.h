/*
 * These are the GLSL sources for drawing quads, strokes and bloom, held as text to be joined into
 * programs. Both vertex shaders turn pixel positions into clip space and hand the shape's measures
 * on unblended. COVERAGE then supplies the edge and mask functions with which the two fragment
 * shaders scale a premultiplied colour. The bloom steps are fed by COVER_VERTEX, whose coordinate
 * the shared Tap function reads: one step keeps the bright parts, one blurs along a single
 * direction, and one tints the result for adding.
 */
#pragma once
// The shaders. A software rasteriser runs every branch for every pixel, so each program is compiled with only the
// code that it needs: KIND is a constant in all but the mixed one, and MASKS is the number of shaped masks.

#include <string_view>

namespace Engine::Shaders {

// Positions come in pixels: 0 maps to -1 and the target's size to +1, so x = 200 in a target 800
// wide lands at -0.5. What v_Measures holds depends on the kind: half size, corner radius and
// thickness for a shape, steepness and offset for a glyph. The style must arrive as plain numbers,
// not normalised ones, because x is the kind itself and y a softness from 0 to 255 that is scaled
// to 0..1 here.
inline constexpr std::string_view QUAD_VERTEX = R"(
uniform vec2 u_TargetSize;
layout(location = 0) in vec2 a_Position;
layout(location = 1) in vec2 a_Coordinate;
layout(location = 2) in vec4 a_Measures;
layout(location = 3) in vec4 a_Color;
layout(location = 4) in vec2 a_Style;
out vec2 v_Coordinate;
out vec4 v_Color;
flat out vec4 v_Measures;
flat out vec2 v_Style;

void main() {
    gl_Position = vec4(a_Position / u_TargetSize * 2.0 - 1.0, 0.0, 1.0);
    v_Coordinate = a_Coordinate;
    v_Color = a_Color;
    v_Measures = a_Measures;
    v_Style = vec2(a_Style.x, a_Style.y / 255.0);
}
)";

// The quad merely has to cover the pixels that the segment may touch. Everything except the
// position is flat and the same at all four corners, since the fragment shader works out its own
// distance from gl_FragCoord and blends widths and colours itself. Segment and neighbours must
// therefore be in the pixels of the target, with the same origin as gl_FragCoord.
inline constexpr std::string_view STROKE_VERTEX = R"(
uniform vec2 u_TargetSize;
layout(location = 0) in vec2 a_Position;
layout(location = 1) in vec4 a_Segment;
layout(location = 2) in vec4 a_Neighbours;
layout(location = 3) in vec3 a_Measures;
layout(location = 4) in vec4 a_StartColor;
layout(location = 5) in vec4 a_EndColor;
flat out vec4 v_Segment;
flat out vec4 v_Neighbours;
flat out vec3 v_Measures;
flat out vec4 v_StartColor;
flat out vec4 v_EndColor;

void main() {
    gl_Position = vec4(a_Position / u_TargetSize * 2.0 - 1.0, 0.0, 1.0);
    v_Segment = a_Segment;
    v_Neighbours = a_Neighbours;
    v_Measures = a_Measures;
    v_StartColor = a_StartColor;
    v_EndColor = a_EndColor;
}
)";

/// Goes before QUAD_FRAGMENT and STROKE_FRAGMENT. Distances are in pixels, and negative inside.
inline constexpr std::string_view COVERAGE = R"(
out vec4 o_Color;

float Saturate(float x) {
    return clamp(x, 0.0, 1.0);
}

float RoundedDistance(vec2 point, vec2 halfSize, float radius) {
    vec2 corner = abs(point) - halfSize + radius;
    return length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - radius;
}

// How much of a pixel a band covers. Taking off what lies beyond its far edge keeps hairlines at their true weight.
float BandCoverage(float distance, float thickness, float softness) {
    float depth = 0.5 - distance;
    float edge = Saturate(depth / max(softness * thickness * 0.5, 1.0));
    float eased = mix(edge, edge * edge * (2.0 - edge), softness);
    return max(eased - Saturate(depth - thickness), 0.0);
}

#if MASKS > 0
uniform mat3x2 u_MaskFromPixels[MASKS];
uniform vec3 u_MaskShape[MASKS];
uniform vec2 u_MaskSoftness[MASKS];
#endif

float MaskCoverage() {
    float coverage = 1.0;
#if MASKS > 0
    for (int i = 0; i < MASKS; ++i) {
        vec2 point = u_MaskFromPixels[i] * vec3(gl_FragCoord.xy, 1.0);
        vec2 inside = u_MaskShape[i].xy - abs(point);
        vec2 fade = smoothstep(0.0, 1.0, (inside + 1.0) / (u_MaskSoftness[i] + 0.5));
        coverage *= fade.x * fade.y * Saturate(0.5 - RoundedDistance(point, u_MaskShape[i].xy, u_MaskShape[i].z));
    }
#endif
    return coverage;
}
)";

// The colour is premultiplied, so coverage scales all four channels alike. A glyph's outline lies
// at a field of 128/255: with a steepness of 4 and an offset of 0.5 that gives half coverage, and
// a field 0.125 higher gives full. A glow falls as (1 - d²)³, which is about 0.42 halfway out and
// 0 from a distance of 1. The mixed form samples the texture before it looks at the kind, because
// derivatives are undefined for a texture read inside a branch that varies between pixels.
inline constexpr std::string_view QUAD_FRAGMENT = R"(
uniform sampler2D u_Texture;
in vec2 v_Coordinate;
in vec4 v_Color;
flat in vec4 v_Measures;
flat in vec2 v_Style;

// Just under half a step either way: it breaks up bands, and leaves an even colour as it is.
vec4 Dithered(vec4 color) {
    float noise = fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403)));
    return vec4(color.rgb + (noise - 0.5) * (0.98 / 255.0), color.a);
}

float GlyphCoverage(float field) {
    return Saturate((field - 128.0 / 255.0) * v_Measures.x + v_Measures.y);
}

float ShapeCoverage() {
    return BandCoverage(RoundedDistance(v_Coordinate, v_Measures.xy, v_Measures.z), v_Measures.w, v_Style.y);
}

float GlowCoverage() {
    float fall = max(1.0 - dot(v_Coordinate, v_Coordinate), 0.0);
    return fall * fall * fall;
}

vec4 Shade() {
#if KIND == FLAT
    return Dithered(v_Color);
#elif KIND == PICTURE
    return v_Color * texture(u_Texture, v_Coordinate);
#elif KIND == GLYPH
    return v_Color * GlyphCoverage(texture(u_Texture, v_Coordinate).a);
#elif KIND == SHAPE
    return v_Color * ShapeCoverage();
#elif KIND == GLOW
    return Dithered(v_Color * GlowCoverage());
#else
    int kind = int(v_Style.x);
    vec4 texel = texture(u_Texture, v_Coordinate);
    float coverage = kind == GLYPH ? GlyphCoverage(texel.a) : 1.0;
    coverage = kind == SHAPE ? ShapeCoverage() : coverage;
    coverage = kind == GLOW ? GlowCoverage() : coverage;
    return v_Color * (kind == PICTURE ? texel : vec4(coverage));
#endif
}

void main() {
    o_Color = Shade() * MaskCoverage();
}
)";

inline constexpr std::string_view STROKE_FRAGMENT = R"(
flat in vec4 v_Segment;
flat in vec4 v_Neighbours;
flat in vec3 v_Measures;
flat in vec4 v_StartColor;
flat in vec4 v_EndColor;

// Outside a corner both segments are equally near; this much decides it for the later one.
const float TIE = 0.002;

// The distance to a segment, and how far along it the nearest point lies.
vec2 Nearest(vec2 from, vec2 to) {
    vec2 offset = gl_FragCoord.xy - from;
    vec2 span = to - from;
    float along = Saturate(dot(offset, span) / max(dot(span, span), 1e-6));
    return vec2(length(offset - span * along), along);
}

void main() {
    vec2 own = Nearest(v_Segment.xy, v_Segment.zw);
    bool beatsPrevious = own.x <= Nearest(v_Neighbours.xy, v_Segment.xy).x + TIE;
    bool beatsNext = own.x + TIE < Nearest(v_Segment.zw, v_Neighbours.zw).x || v_Neighbours.zw == v_Segment.zw;
    float radius = mix(v_Measures.x, v_Measures.y, own.y);
    float coverage = beatsPrevious && beatsNext ? BandCoverage(own.x - radius, 2.0 * radius, v_Measures.z) : 0.0;
    o_Color = mix(v_StartColor, v_EndColor, own.y) * (coverage * MaskCoverage());
}
)";

/// One triangle that covers the target.
inline constexpr std::string_view COVER_VERTEX = R"(
out vec2 v_Coordinate;

void main() {
    v_Coordinate = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(v_Coordinate * 2.0 - 1.0, 0.0, 1.0);
}
)";

/// Goes before each of the bloom's steps.
inline constexpr std::string_view BLOOM_COMMON = R"(
uniform sampler2D u_Texture;
uniform vec4 u_Setting;
in vec2 v_Coordinate;
out vec4 o_Color;

vec3 Tap(vec2 offset) {
    return texture(u_Texture, v_Coordinate + offset).rgb;
}
)";

/// The setting is a quarter of the target's texel, and the threshold.
inline constexpr std::string_view BLOOM_EXTRACT = R"(
vec3 Bright(vec2 corner) {
    vec3 color = Tap(corner * u_Setting.xy);
    return color * smoothstep(u_Setting.z - 0.15, u_Setting.z + 0.1, dot(color, vec3(0.3, 0.55, 0.15)));
}

void main() {
    o_Color = vec4((Bright(vec2(-1, -1)) + Bright(vec2(1, -1)) + Bright(vec2(-1, 1)) + Bright(vec2(1, 1))) * 0.25, 0.0);
}
)";

/// The setting is one texel along the blur. Each tap falls between two texels, and so weighs both.
inline constexpr std::string_view BLOOM_BLUR = R"(
vec3 Pair(float texels) {
    return Tap(u_Setting.xy * texels) + Tap(u_Setting.xy * -texels);
}

void main() {
    o_Color = vec4(Tap(vec2(0.0)) * 0.164 + Pair(1.44) * 0.268 + Pair(3.36) * 0.120 + Pair(5.28) * 0.030, 0.0);
}
)";

/// The setting is the tint.
inline constexpr std::string_view BLOOM_ADD = R"(
void main() {
    o_Color = vec4(Tap(vec2(0.0)) * u_Setting.rgb, 0.0);
}
)";

} // namespace Engine::Shaders
