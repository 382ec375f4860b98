// engine/render/gl/SceneShaders.h — the GLSL of the 3D passes: lit flat-shaded instances
// (normals come from screen-space derivatives, so every face is flat whatever its scale), the
// moon's depth pass, additive halos around lamps and signs, and the sky. Written once for GLSL
// 3.30 core and GLSL ES 3.00: Shader puts the version line and precisions in front. The lit
// pass comes in variants (SHADOWS with its SOFTNESS, WET, LAMPS: how many slots; or not): a software
// rasteriser pays for every branch not taken, so what a quality level leaves out is left out of
// its program. Each
// instance names the few lamps that reach it (its lamp slots); the loop over them has a fixed
// length, since a loop of a length known only at run time costs llvmpipe dearly even empty.
#pragma once

namespace engine::shaders {

inline const char* litVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aM0;
layout(location = 2) in vec4 aM1;
layout(location = 3) in vec4 aM2;
layout(location = 4) in vec4 aM3;
layout(location = 5) in vec4 aColor;
layout(location = 6) in vec4 aExtra;
layout(location = 7) in vec4 aLamps;
layout(location = 8) in vec4 aMoreLamps;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
out vec3 vWorld;
// The instance's own, the same at every corner: handed on unblended, which a software
// rasteriser sets up and reads for nothing.
flat out vec4 vColor;
flat out float vEmissive;
#ifdef SHADOWS
out vec4 vLight;
#endif
#if defined(LAMPS) && !defined(GL_ES)
// The instance's lamps looked up here, once a corner, and handed on as they are: read by
// index in each pixel, a software rasteriser gathers them lane by lane. (OpenGL ES 3 promises
// too few varyings for them: there the pixels look them up.)
#define LAMPS_BY_CORNER 1
uniform vec4 uLightPos[17];
uniform vec4 uLightColor[17];
flat out vec4 vLampPos[LAMPS];
flat out vec3 vLampColor[LAMPS];
#elif defined(LAMPS)
flat out ivec4 vLamps;
flat out ivec4 vMoreLamps;
#endif
void main() {
#ifdef LAMPS_BY_CORNER
    ivec4 lamps = ivec4(aLamps + 0.5), moreLamps = ivec4(aMoreLamps + 0.5);
    for (int k = 0; k < LAMPS; ++k) {
        int i = k < 4 ? lamps[k] : moreLamps[k - 4];
        vLampPos[k] = uLightPos[i];
        vLampColor[k] = uLightColor[i].rgb;
    }
#elif defined(LAMPS)
    vLamps = ivec4(aLamps + 0.5);
    vMoreLamps = ivec4(aMoreLamps + 0.5);
#endif
    vec4 w = mat4(aM0, aM1, aM2, aM3) * vec4(aPos, 1.0);
    vWorld = w.xyz;
    vColor = aColor;
    vEmissive = aExtra.x;
#ifdef SHADOWS
    vLight = uLightViewProj * w;
#endif
    gl_Position = uViewProj * w;
}
)";

inline const char* litFragment = R"(
in vec3 vWorld;
flat in vec4 vColor;
flat in float vEmissive;
#ifdef SHADOWS
in vec4 vLight;
#endif
uniform vec3 uCamPos;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uFogColor;
uniform float uFogDensity;
out vec4 fragColor;

#if defined(LAMPS) && !defined(GL_ES)
flat in vec4 vLampPos[LAMPS];
flat in vec3 vLampColor[LAMPS];
vec4 lampPos(int k) { return vLampPos[k]; }
vec3 lampColor(int k) { return vLampColor[k]; }
#elif defined(LAMPS)
flat in ivec4 vLamps;
flat in ivec4 vMoreLamps;
// The frame's lamps, and a dark one after them for the empty slots; w: one over the range squared.
uniform vec4 uLightPos[17];
uniform vec4 uLightColor[17];
int lampIndex(int k) { return k < 4 ? vLamps[k] : vMoreLamps[k - 4]; }
vec4 lampPos(int k) { return uLightPos[lampIndex(k)]; }
vec3 lampColor(int k) { return uLightColor[lampIndex(k)].rgb; }
#endif

#ifdef LAMPS
// How much of a lamp at `pos` reaches here: full at the lamp, none at its range.
float nearness(vec4 pos, float dd) {
    float near = 1.0 - min(dd * pos.w, 1.0);
    return near * near;
}
#endif

#ifdef SHADOWS
uniform float uShadowTexel;
uniform sampler2DShadow uShadowMap;

float sunShadow(vec3 n) {
    vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
    if (p.z >= 1.0 || p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0) return 1.0;
    float bias = 0.0006 + 0.0015 * (1.0 - abs(dot(n, uSunDir)));
#if SOFTNESS == 0
    return texture(uShadowMap, vec3(p.xy, p.z - bias));
#else
    // Taps between texel centres, each filtered tap already blending 2x2 texels: a 2x2 grid a
    // texel apart when slightly soft, a 3x3 grid spread over the same width as the softness's
    // whole square when softer (nine taps in place of sixteen or more).
    const int taps = SOFTNESS == 1 ? 2 : 3;
    const float reach = float(SOFTNESS) - 0.5;
    const float step = 2.0 * reach / float(taps - 1);
    float sum = 0.0;
    for (int x = 0; x < taps; ++x) {
        for (int y = 0; y < taps; ++y) {
            sum += texture(uShadowMap, vec3(p.xy + (vec2(x, y) * step - reach) * uShadowTexel, p.z - bias));
        }
    }
    return sum / float(taps * taps);
#endif
}
#endif

// x to the 28th and 90th: the wet street's glints, by squaring (cheaper than pow).
float pow28(float x) {
    float x2 = x * x, x4 = x2 * x2, x8 = x4 * x4;
    return x8 * x8 * x8 * x4;
}
float pow90(float x) {
    float x2 = x * x, x4 = x2 * x2, x8 = x4 * x4, x16 = x8 * x8;
    return x16 * x16 * x16 * x16 * x16 * x8 * x2;
}

void main() {
    vec3 toCam = uCamPos - vWorld;
    vec3 n = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
    if (dot(n, toCam) < 0.0) n = -n;
    vec3 base = vColor.rgb;
    vec3 c;
    float fd = uFogDensity * length(toCam);
    if (vEmissive > 0.5) {
        // Lit glass and neon shine through the haze longer than walls do.
        c = base;
        fd *= 0.6;
    } else {
        float sun = max(dot(n, -uSunDir), 0.0);
#ifdef SHADOWS
        sun *= sunShadow(n);
#endif
        vec3 light = uAmbient * (0.8 + 0.3 * n.y) + uSunColor * sun;
#ifdef WET
        // Rain on the ground: darker, and the moon, lamps and signs glint in it.
        vec3 v = normalize(toCam);
        vec3 glint = uSunColor * sun * pow90(max(dot(n, normalize(v - uSunDir)), 0.0));
#endif
#ifdef LAMPS
        for (int k = 0; k < LAMPS; ++k) {
            vec4 pos = lampPos(k);
            vec3 color = lampColor(k);
            vec3 d = pos.xyz - vWorld;
            float dd = max(dot(d, d), 1e-6);
            float near = nearness(pos, dd);
            float facing = max(dot(n, d), 0.0) * inversesqrt(dd);
            light += color * (near * (0.25 + 0.75 * facing));
#ifdef WET
            glint += color * near * pow28(max(dot(n, normalize(d * inversesqrt(dd) + v)), 0.0));
#endif
        }
#endif
        c = base * light;
#ifdef WET
        if (n.y > 0.8) c = c * 0.7 + glint;
#endif
    }
    c = mix(uFogColor, c, exp(-fd * fd));
    fragColor = vec4(c, vColor.a);  // below 1 only for see-through occluders, drawn blended
}
)";

inline const char* depthVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aM0;
layout(location = 2) in vec4 aM1;
layout(location = 3) in vec4 aM2;
layout(location = 4) in vec4 aM3;
uniform mat4 uLightViewProj;
void main() { gl_Position = uLightViewProj * mat4(aM0, aM1, aM2, aM3) * vec4(aPos, 1.0); }
)";

inline const char* depthFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

inline const char* haloVertex = R"(
layout(location = 0) in vec4 aCentre;  // xyz, radius
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProj;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec2 corners[6] = vec2[6](vec2(-1, -1), vec2(1, -1), vec2(1, 1), vec2(-1, -1), vec2(1, 1), vec2(-1, 1));
    vec2 c = corners[gl_VertexID % 6];  // flattened quads run on through the buffer
    vUv = c;
    vColor = aColor;
    vec3 p = aCentre.xyz + (uRight * c.x + uUp * c.y) * aCentre.w;
    gl_Position = uViewProj * vec4(p, 1.0);
}
)";

// Also the soft patches under figures: then the quad lies on the ground and darkens.
inline const char* haloFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform float uFalloff;
out vec4 fragColor;
void main() {
    float r = length(vUv);
    float a = pow(max(1.0 - r, 0.0), uFalloff);
    fragColor = vec4(vColor.rgb * a * vColor.a, 1.0);
}
)";

// The night sky behind everything: haze at the horizon darkening upward, and, when the
// quality level allows effects, a sprinkle of stars.
inline const char* skyVertex = R"(
uniform mat4 uInvViewProj;
out vec4 vFar;
void main() {
    vec2 corners[3] = vec2[3](vec2(-1, -1), vec2(3, -1), vec2(-1, 3));
    vec2 ndc = corners[gl_VertexID];
    // The far point before its divide is linear across the screen: interpolated, not recomputed.
    vFar = uInvViewProj * vec4(ndc, 1.0, 1.0);
    // At the far plane: drawn after the street, only where nothing else was.
    gl_Position = vec4(ndc, 1.0, 1.0);
}
)";

inline const char* skyFragment = R"(
in vec4 vFar;
uniform vec3 uCamPos;
uniform vec3 uFogColor;
uniform int uStars;
out vec4 fragColor;
float hash(vec3 p) {
    p = fract(p * vec3(0.1031, 0.1030, 0.0973));
    p += dot(p, p.yxz + 33.33);
    return fract((p.x + p.y) * p.z);
}
void main() {
    vec3 dir = normalize(vFar.xyz / vFar.w - uCamPos);
    float up = clamp(dir.y, 0.0, 1.0);
    vec3 c = mix(uFogColor, uFogColor * 0.3, pow(up, 0.6));
    if (uStars == 1 && up > 0.15) {
        vec3 cell = floor(dir * 260.0);
        float h = hash(cell);
        if (h > 0.9965) c += vec3(0.55, 0.58, 0.7) * (h - 0.9965) / 0.0035 * smoothstep(0.15, 0.4, up);
    }
    fragColor = vec4(c, 1.0);
}
)";

// The edge filter between the scene's picture and the window: where brightness steps across
// a few texels, the pixel is blended along the step (never across it), so stair-stepped edges
// read as smooth ones for a fraction of what multisampling costs a software rasteriser.
inline const char* edgeVertex = R"(
out vec2 vUv;
void main() {
    vec2 corners[3] = vec2[3](vec2(-1, -1), vec2(3, -1), vec2(-1, 3));
    vec2 ndc = corners[gl_VertexID];
    vUv = ndc * 0.5 + 0.5;
    gl_Position = vec4(ndc, 0.0, 1.0);
}
)";

inline const char* edgeFragment = R"(
in vec2 vUv;
uniform sampler2D uPicture;
uniform vec2 uTexel;  // one texel of the picture, in texture units
out vec4 fragColor;
float luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
vec3 at(vec2 offset) { return texture(uPicture, vUv + offset).rgb; }
void main() {
    // Half a texel off on each diagonal: each bilinear tap is the mean of a 2x2 block. Taken as
    // whole-texel offsets from one corner, which a software sampler works out more cheaply.
    vec3 m = at(vec2(0.0));
    float lm = luma(m);
    vec2 corner = vUv - 0.5 * uTexel;
    float dl = luma(texture(uPicture, corner).rgb), dr = luma(textureOffset(uPicture, corner, ivec2(1, 0)).rgb);
    float ul = luma(textureOffset(uPicture, corner, ivec2(0, 1)).rgb), ur = luma(textureOffset(uPicture, corner, ivec2(1, 1)).rgb);
    float lo = min(lm, min(min(ul, ur), min(dl, dr)));
    float hi = max(lm, max(max(ul, ur), max(dl, dr)));
    // Along the edge: at right angles to the way brightness climbs.
    vec2 along = vec2((dl + dr) - (ul + ur), (ul + dl) - (ur + dr));
    float floor_ = max((ul + ur + dl + dr) * 0.03, 1.0 / 128.0);
    along *= 1.0 / (min(abs(along.x), abs(along.y)) + floor_);
    along = clamp(along, vec2(-6.0), vec2(6.0)) * uTexel;
    vec3 near = 0.5 * (at(along * (-1.0 / 6.0)) + at(along * (1.0 / 6.0)));
    vec3 far = near * 0.5 + 0.25 * (at(along * -0.5) + at(along * 0.5));
    // The wide blend only while it stays within what is around: otherwise it crossed the edge.
    float lf = luma(far);
    fragColor = vec4(lf < lo || lf > hi ? near : far, 1.0);
}
)";

}  // namespace engine::shaders
