// Outlines: the back faces pushed out along the normals, in one colour.
#ifdef VERTEX
in vec3 a_Position;
in vec3 a_Normal;
uniform mat4 _ObjectToWorld;
uniform mat4 _MatrixVP;
uniform float _OutlineWidth;
void main() {
    vec4 world = _ObjectToWorld * vec4(a_Position, 1.0);
    vec3 normal = normalize(mat3(_ObjectToWorld) * a_Normal);
    gl_Position = _MatrixVP * vec4(world.xyz + normal * _OutlineWidth, 1.0);
}
#endif

#ifdef FRAGMENT
uniform vec4 _OutlineColor;
out vec4 o_Color;
void main() {
    o_Color = _OutlineColor;
}
#endif
