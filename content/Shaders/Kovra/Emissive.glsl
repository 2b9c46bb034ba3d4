// Glowing surfaces: the colour lit by the ambient light and a soft rim, plus its emission scaled by
// _EmissionPower (which a renderer's property block may set).
#ifdef VERTEX
in vec3 a_Position;
in vec3 a_Normal;
uniform mat4 _ObjectToWorld;
uniform mat4 _MatrixVP;
out vec3 v_Normal;
void main() {
    v_Normal = mat3(_ObjectToWorld) * a_Normal;
    gl_Position = _MatrixVP * (_ObjectToWorld * vec4(a_Position, 1.0));
}
#endif

#ifdef FRAGMENT
in vec3 v_Normal;
uniform vec4 _Color;
uniform vec4 _EmissionColor;
uniform float _EmissionPower;
uniform vec4 _ambientLightColor;
out vec4 o_Color;
void main() {
    float up = normalize(v_Normal).y * 0.5 + 0.5;
    vec3 lit = _Color.rgb * (_ambientLightColor.rgb + vec3(0.25 + 0.35 * up));
    o_Color = vec4(lit + _EmissionColor.rgb * _EmissionPower, _Color.a);
}
#endif
