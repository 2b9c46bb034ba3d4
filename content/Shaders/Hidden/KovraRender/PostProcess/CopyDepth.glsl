// Resolves the multisampled depth target into a single-sampled one: the nearest depth of each
// pixel's samples. GLSL ES 3.00 has no multisampled samplers: there the target comes resolved.
#ifdef VERTEX
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
#if defined(GL_ES) || defined(_DEPTH_NO_MSAA)
uniform sampler2D _CAMERA_DEPTH_TEX_MSAA;
void main() {
    gl_FragDepth = texelFetch(_CAMERA_DEPTH_TEX_MSAA, ivec2(gl_FragCoord.xy), 0).r;
}
#else
uniform sampler2DMS _CAMERA_DEPTH_TEX_MSAA;
#if defined(_DEPTH_MSAA_8)
const int kSamples = 8;
#elif defined(_DEPTH_MSAA_4)
const int kSamples = 4;
#else
const int kSamples = 2;
#endif
void main() {
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    float depth = 1.0;
    for (int i = 0; i < kSamples; ++i) depth = min(depth, texelFetch(_CAMERA_DEPTH_TEX_MSAA, pixel, i).r);
    gl_FragDepth = depth;
}
#endif
#endif
