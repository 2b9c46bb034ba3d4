// Tints shadows, midtones and highlights apart, weighted by brightness; the colours come linear.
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
uniform vec4 _SMHShadows;
uniform vec4 _SMHMidtones;
uniform vec4 _SMHHighlights;
uniform vec4 _SMHRange;
void main() {
    vec4 color = texture(_postProcessSourceTex, v_Uv);
    float luma = dot(color.rgb, vec3(0.2126, 0.7152, 0.0722));
    float shadows = 1.0 - smoothstep(_SMHRange.x, _SMHRange.y, luma);
    float highlights = smoothstep(_SMHRange.z, _SMHRange.w, luma);
    float midtones = 1.0 - shadows - highlights;
    vec3 tint = _SMHShadows.rgb * shadows + _SMHMidtones.rgb * midtones + _SMHHighlights.rgb * highlights;
    o_Color = vec4(color.rgb * tint, color.a);
}
#endif
