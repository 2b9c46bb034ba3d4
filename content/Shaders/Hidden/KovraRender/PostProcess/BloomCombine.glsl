// Bloom, last pass: the picture with the blurred bright parts added.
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
uniform sampler2D _POSTPROCESS_BLOOM_TEX_TEMP;
uniform float _BloomIntensity;
void main() {
    vec4 color = texture(_postProcessSourceTex, v_Uv);
    o_Color = vec4(color.rgb + texture(_POSTPROCESS_BLOOM_TEX_TEMP, v_Uv).rgb * _BloomIntensity, color.a);
}
#endif
