// Depth only: the shadow map's view of opaque objects.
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
    o_Color = vec4(1.0);
}
#endif
