// The UI: positions in screen pixels, the picture tinted by the vertex colour. With _UI_COVERAGE the
// texture is a glyph page whose one channel is the glyph's coverage.
#ifdef VERTEX
in vec3 a_Position;
in vec2 a_TexCoord;
in vec4 a_Color;
uniform mat4 _MatrixVP;
out vec2 v_Uv;
out vec4 v_Color;
void main() {
    v_Uv = a_TexCoord;
    v_Color = a_Color;
    gl_Position = _MatrixVP * vec4(a_Position, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 v_Uv;
in vec4 v_Color;
uniform sampler2D _MainTex;
out vec4 o_Color;
void main() {
#ifdef _UI_COVERAGE
    o_Color = vec4(v_Color.rgb, v_Color.a * texture(_MainTex, v_Uv).r);
#else
    o_Color = texture(_MainTex, v_Uv) * v_Color;
#endif
}
#endif
