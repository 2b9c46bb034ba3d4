// Positions only, in one colour: what depth passes draw with (the colour goes nowhere), and with
// _MAGENTA what a pass whose own source cannot be built draws.
#ifdef VERTEX
in vec3 a_Position;
uniform mat4 _ObjectToWorld;
uniform mat4 _MatrixVP;
void main() {
    gl_Position = _MatrixVP * _ObjectToWorld * vec4(a_Position, 1.0);
}
#endif

#ifdef FRAGMENT
out vec4 o_Color;
void main() {
#ifdef _MAGENTA
    o_Color = vec4(1.0, 0.0, 1.0, 1.0);
#else
    o_Color = vec4(1.0);
#endif
}
#endif
