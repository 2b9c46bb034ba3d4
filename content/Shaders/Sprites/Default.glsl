// Sprites: the sprite's picture tinted by the renderer's colour (in the vertices) and the material's.
#ifdef VERTEX
in vec3 a_Position;
in vec2 a_TexCoord;
in vec4 a_Color;
uniform mat4 _ObjectToWorld;
uniform mat4 _MatrixVP;
out vec2 v_Uv;
out vec4 v_Color;
void main() {
    v_Uv = a_TexCoord;
    v_Color = a_Color;
    gl_Position = _MatrixVP * _ObjectToWorld * vec4(a_Position, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 v_Uv;
in vec4 v_Color;
uniform sampler2D _MainTex;
uniform vec4 _Color;
out vec4 o_Color;
void main() {
    o_Color = texture(_MainTex, v_Uv) * v_Color * _Color;
}
#endif
