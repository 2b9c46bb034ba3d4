// The colour "_Tint", or its inverse with _INVERT on.
#ifdef VERTEX
in vec3 a_Position;
uniform mat4 _ObjectToWorld;
uniform mat4 _MatrixVP;
void main() { gl_Position = _MatrixVP * _ObjectToWorld * vec4(a_Position, 1.0); }
#endif
#ifdef FRAGMENT
uniform vec4 _Tint;
out vec4 o_Color;
void main() {
#ifdef _INVERT
    o_Color = vec4(1.0 - _Tint.rgb, 1.0);
#else
    o_Color = vec4(_Tint.rgb, 1.0);
#endif
}
#endif
