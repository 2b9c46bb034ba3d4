// Positions only, in one colour: what depth passes draw with (the colour goes nowhere), and with
// _MAGENTA what a pass whose own source cannot be built draws; with _FULL_SCREEN also the
// full-screen triangle of a material whose shader is missing.
#ifdef VERTEX
#ifdef _FULL_SCREEN
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
#else
in vec3 a_Position;
uniform mat4 _ObjectToWorld;
uniform mat4 _MatrixVP;
void main() {
    gl_Position = _MatrixVP * _ObjectToWorld * vec4(a_Position, 1.0);
}
#endif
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
