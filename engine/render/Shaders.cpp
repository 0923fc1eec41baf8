#include "engine/render/Shaders.h"

namespace eng::shaders {

// Lighting and fog are worked out per vertex: the meshes are flat-shaded (one normal per
// face), so this is exact for them and keeps the per-pixel work to a texture fetch and a
// blend, which matters on software rasterizers. For untextured meshes the fog is mixed in
// per vertex too (vFogged), so their fragments only pass one interpolated colour on: on
// llvmpipe every fragment input costs per pixel, and this is most of the screen.
//
// Vertex colours: a colour whose largest component is above 1 glows (lit less, fully
// unlit from 2 up) and is clamped to 1. Normals go through the cofactor of the model
// matrix, which is the inverse transpose up to scale, so scaled instances shade right.
const char* const kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
uniform mat4 uView;
uniform mat4 uProj;
uniform vec2 uBend;
uniform float uCurveInv;
uniform vec4 uUvTransform;
uniform vec4 uColor;
uniform float uLit;
uniform float uEmission;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec2 uFogRange;
uniform vec3 uFogColor;
out vec4 vColor;
out vec4 vFogged;
out vec2 vUv;
out float vFog;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec3 c0 = model[0].xyz, c1 = model[1].xyz, c2 = model[2].xyz;
    vec3 n = (cross(c1, c2) * aNormal.x + cross(c2, c0) * aNormal.y + cross(c0, c1) * aNormal.z) *
             sign(dot(c0, cross(c1, c2)));
    float len = length(n);
    n = len > 1e-8 ? n / len : vec3(0.0, 1.0, 0.0);
    float glow = clamp(max(max(aColor.r, aColor.g), aColor.b) - 1.0, 0.0, 1.0);
    vec4 base = uColor * min(aColor, vec4(1.0));
    vec3 light = uAmbient * (0.8 + 0.2 * n.y) + uLightColor * max(dot(n, uLightDir), 0.0);
    light = mix(light, vec3(1.0), max(glow, 1.0 - uLit));
    vColor = vec4(min(base.rgb * (light + vec3(uEmission)), vec3(1.0)), base.a);

    vec4 v = uView * (model * vec4(aPos, 1.0));
    float k = v.z * uCurveInv;
    v.xy += uBend * (k * k);
    vFog = uFogRange.y > uFogRange.x ? clamp((uFogRange.y - length(v.xyz)) / (uFogRange.y - uFogRange.x), 0.0, 1.0) : 1.0;
    vFogged = vec4(mix(uFogColor, vColor.rgb, vFog), vColor.a);
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    gl_Position = uProj * v;
}
)";

// The textured program's outputs that this one leaves unread are dropped when it links.
const char* const kMeshFragment = R"(#version 330 core
in vec4 vFogged;
out vec4 fragColor;
void main() {
    fragColor = vFogged;
}
)";

const char* const kMeshFragmentTextured = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
in float vFog;
uniform sampler2D uTex;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
    vec4 c = vColor * texture(uTex, vUv);
    fragColor = vec4(mix(uFogColor, c.rgb, vFog), c.a);
}
)";

const char* const kParticleVertex = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iPosSize;
layout(location = 2) in vec4 iColor;
layout(location = 3) in vec4 iStretch;
uniform mat4 uView;
uniform mat4 uProj;
uniform vec2 uBend;
uniform float uCurveInv;
out vec2 vCorner;
out vec4 vColor;
out float vDist;
out float vStreak;
void main() {
    vec3 centre = (uView * vec4(iPosSize.xyz, 1.0)).xyz;
    vec3 offset = vec3(aCorner * iPosSize.w, 0.0);
    vStreak = 0.0;
    vec3 dir = mat3(uView) * iStretch.xyz;
    vec3 side = cross(dir, centre);
    if (dot(dir, dir) > 1e-8 && dot(side, side) > 1e-10) {
        offset = dir * aCorner.y + normalize(side) * aCorner.x * iPosSize.w;
        vStreak = 1.0;
    }
    vec3 v = centre + offset;
    float k = v.z * uCurveInv;
    v.xy += uBend * (k * k);
    vDist = length(v);
    vCorner = aCorner;
    vColor = iColor;
    gl_Position = uProj * vec4(v, 1.0);
}
)";

const char* const kParticleFragment = R"(#version 330 core
in vec2 vCorner;
in vec4 vColor;
in float vDist;
in float vStreak;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform float uAdditive;
out vec4 fragColor;
void main() {
    float r = vStreak > 0.5 ? abs(vCorner.x) : length(vCorner);
    float a = 1.0 - smoothstep(0.0, 1.0, r);
    if (vStreak > 0.5) a *= 1.0 - smoothstep(0.5, 1.0, abs(vCorner.y));
    float fog = uFogRange.y > uFogRange.x ? clamp((uFogRange.y - vDist) / (uFogRange.y - uFogRange.x), 0.0, 1.0) : 1.0;
    // Premultiplied: glowing particles cover only part of what is behind them, so they add
    // light at night and keep their colour against a bright sky.
    vec3 color = min(vColor.rgb, vec3(1.0));
    float alpha = vColor.a * a;
    if (uAdditive > 0.5) fragColor = vec4(color * alpha * fog, alpha * fog * 0.8);
    else fragColor = vec4(mix(uFogColor, color, fog) * alpha, alpha);
}
)";

} // namespace eng::shaders
