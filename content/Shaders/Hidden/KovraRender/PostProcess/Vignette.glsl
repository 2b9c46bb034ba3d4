// Darkens towards the edges in a colour: _vignette is how far in the darkening reaches.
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
uniform vec4 _vignetteColor;
uniform float _vignette;
void main() {
    vec4 color = texture(_postProcessSourceTex, v_Uv);
    vec2 centred = v_Uv * 2.0 - 1.0;
    float edge = smoothstep(1.0 - _vignette, 1.5, length(centred));
    o_Color = vec4(mix(color.rgb, color.rgb * _vignetteColor.rgb, edge * _vignetteColor.a), color.a);
}
#endif
