// engine/render/gl/SceneShaders.h — the GLSL of the 3D passes: lit flat-shaded instances
// (normals come from screen-space derivatives, so every face is flat whatever its scale), the
// sun's depth pass, and additive halos around lamps and signs.
#pragma once

namespace engine::shaders {

inline constexpr int kMaxLights = 16;

inline const char* litVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aM0;
layout(location = 2) in vec4 aM1;
layout(location = 3) in vec4 aM2;
layout(location = 4) in vec4 aM3;
layout(location = 5) in vec4 aColor;
layout(location = 6) in vec4 aExtra;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
out vec3 vWorld;
out vec4 vColor;
out float vEmissive;
out vec4 vLight;
void main() {
    vec4 w = mat4(aM0, aM1, aM2, aM3) * vec4(aPos, 1.0);
    vWorld = w.xyz;
    vColor = aColor;
    vEmissive = aExtra.x;
    vLight = uLightViewProj * w;
    gl_Position = uViewProj * w;
}
)";

inline const char* litFragment = R"(
in vec3 vWorld;
in vec4 vColor;
in float vEmissive;
in vec4 vLight;
uniform vec3 uCamPos;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform int uLightCount;
uniform vec4 uLightPos[16];
uniform vec4 uLightColor[16];
uniform int uShadows;
uniform int uSoftness;
uniform float uShadowTexel;
uniform sampler2DShadow uShadowMap;
out vec4 fragColor;

float sunShadow(vec3 n) {
    vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
    if (p.z >= 1.0 || p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0) return 1.0;
    float bias = 0.0008 + 0.002 * (1.0 - abs(dot(n, uSunDir)));
    float sum = 0.0;
    float count = 0.0;
    for (int x = -3; x <= 3; ++x) {
        for (int y = -3; y <= 3; ++y) {
            if (abs(x) > uSoftness || abs(y) > uSoftness) continue;
            sum += texture(uShadowMap, vec3(p.xy + vec2(float(x), float(y)) * uShadowTexel, p.z - bias));
            count += 1.0;
        }
    }
    return sum / count;
}

void main() {
    vec3 toCam = uCamPos - vWorld;
    vec3 n = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
    if (dot(n, toCam) < 0.0) n = -n;
    vec3 base = vColor.rgb;
    vec3 c;
    if (vEmissive > 0.5) {
        c = base * 1.1;
    } else {
        float sun = max(dot(n, -uSunDir), 0.0);
        if (uShadows == 1 && sun > 0.0) sun *= sunShadow(n);
        vec3 light = uAmbient * (0.75 + 0.35 * n.y) + uSunColor * sun;
        for (int i = 0; i < 16; ++i) {
            if (i >= uLightCount) break;
            vec3 d = uLightPos[i].xyz - vWorld;
            float dist = length(d);
            float att = clamp(1.0 - dist / uLightPos[i].w, 0.0, 1.0);
            light += uLightColor[i].rgb * att * att * (0.3 + 0.7 * max(dot(n, d / max(dist, 0.001)), 0.0));
        }
        c = base * light;
    }
    float fd = uFogDensity * length(toCam);
    c = mix(uFogColor, c, exp(-fd * fd));
    fragColor = vec4(c, 1.0);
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
layout(location = 0) in vec4 aCentre;  // xyz, size
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProj;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec2 corners[6] = vec2[6](vec2(-1, -1), vec2(1, -1), vec2(1, 1), vec2(-1, -1), vec2(1, 1), vec2(-1, 1));
    vec2 c = corners[gl_VertexID];
    vUv = c;
    vColor = aColor;
    vec3 p = aCentre.xyz + (uRight * c.x + uUp * c.y) * aCentre.w;
    gl_Position = uViewProj * vec4(p, 1.0);
}
)";

inline const char* haloFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
    float r = length(vUv);
    float a = pow(max(1.0 - r, 0.0), 2.2);
    fragColor = vec4(vColor.rgb * a * vColor.a, 1.0);
}
)";

} // namespace engine::shaders
