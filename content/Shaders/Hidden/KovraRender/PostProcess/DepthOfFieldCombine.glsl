// Depth of field, combine: the sharp picture blended with the blurred one by the circle of confusion.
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
uniform sampler2D _DoFTex_0;
void main() {
    vec4 color = texture(_postProcessSourceTex, v_Uv);
    float coc = abs(texture(_FullCoCTexture, v_Uv).r * 2.0 - 1.0);
    vec3 blurred = texture(_DoFTex_0, v_Uv).rgb;
    o_Color = vec4(mix(color.rgb, blurred, smoothstep(0.1, 0.6, coc)), color.a);
}
#endif
