// Depth of field, prefilter: the picture at half size with its circle of confusion in alpha.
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
uniform sampler2D _FullCoCTexture;
uniform vec4 _DownSampleScaleFactor;
void main() {
    vec3 color = texture(_postProcessSourceTex, v_Uv).rgb;
    float coc = texture(_FullCoCTexture, v_Uv).r * 2.0 - 1.0;
    o_Color = vec4(color, coc);
}
#endif
