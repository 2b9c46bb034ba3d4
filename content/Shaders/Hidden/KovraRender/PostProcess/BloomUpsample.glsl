// Bloom, up the chain: a box of four samples half a texel apart.
#ifdef VERTEX
out vec2 v_Uv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_Uv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 v_Uv;
uniform sampler2D _postProcessSourceTex;
out vec4 o_Color;
uniform float _Spread;
vec3 Box(float delta) {
    vec2 texel = delta * _Spread / vec2(textureSize(_postProcessSourceTex, 0));
    return 0.25 * (texture(_postProcessSourceTex, v_Uv + texel * vec2(-1.0, -1.0)).rgb +
                   texture(_postProcessSourceTex, v_Uv + texel * vec2(1.0, -1.0)).rgb +
                   texture(_postProcessSourceTex, v_Uv + texel * vec2(-1.0, 1.0)).rgb +
                   texture(_postProcessSourceTex, v_Uv + texel * vec2(1.0, 1.0)).rgb);
}
void main() {
    o_Color = vec4(Box(0.5), 1.0);
}
#endif
