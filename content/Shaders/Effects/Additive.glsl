// Effects (sparks, beams, trails): one colour, unlit, added to what is behind; the alpha fades it.
#ifdef VERTEX
in vec3 a_Position;
uniform mat4 _ObjectToWorld;
uniform mat4 _MatrixVP;
void main() {
    gl_Position = _MatrixVP * _ObjectToWorld * vec4(a_Position, 1.0);
}
#endif

#ifdef FRAGMENT
uniform vec4 _Color;
uniform float _Intensity;
out vec4 o_Color;
void main() {
    o_Color = vec4(_Color.rgb * _Color.a * _Intensity, 1.0);
}
#endif
