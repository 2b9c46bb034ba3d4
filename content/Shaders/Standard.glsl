// Unlit: the main texture tinted by the colour.
#ifdef VERTEX
in vec3 a_Position;
in vec2 a_TexCoord;
uniform mat4 _ObjectToWorld;
uniform mat4 _MatrixVP;
uniform vec4 _MainTex_ST;
out vec2 v_Uv;
void main() {
    v_Uv = a_TexCoord * _MainTex_ST.xy + _MainTex_ST.zw;
    gl_Position = _MatrixVP * _ObjectToWorld * vec4(a_Position, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 v_Uv;
uniform sampler2D _MainTex;
uniform vec4 _Color;
out vec4 o_Color;
void main() {
    o_Color = texture(_MainTex, v_Uv) * _Color;
}
#endif
