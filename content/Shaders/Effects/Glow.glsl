// Beams and trails: one unlit colour over what is behind, its alpha the coverage; bright enough to
// read on any floor, unlike an added colour, which washes out to white on a light one.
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
    o_Color = vec4(_Color.rgb * _Intensity, _Color.a);
}
#endif
