#include "engine/ui/UiShaders.h"

namespace eng::uishaders {

// Colours leave the vertex shader premultiplied by their alpha, and both fragment shaders
// are the plainest there are (the colour; the colour times the atlas): a software GL
// (llvmpipe) then draws them on its 8-bit fast path, a tenth off the interface there.
const char* const kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScale; // 2 / display size
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    gl_Position = vec4(aPos.x * uScale.x - 1.0, 1.0 - aPos.y * uScale.y, 0.0, 1.0);
}
)";

const char* const kPlain = R"(#version 330 core
in vec4 vColor;
out vec4 outColor;
void main() { outColor = vColor; }
)";

const char* const kTextured = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uFont;
out vec4 outColor;
void main() { outColor = vColor * texture(uFont, vUv).r; }
)";

} // namespace eng::uishaders
