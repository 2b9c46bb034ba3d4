// Depth of field, circle of confusion: how blurred each pixel is, from -1 (near) to 1 (far), kept as 0 to 1.
#ifdef VERTEX
out vec2 v_Uv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_Uv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 v_Uv;
uniform sampler2D _postProcessSourceTex;
out vec4 o_Color;
uniform sampler2D _CAMERA_DEPTH_TEX;
uniform mat4 _ViewProjM;
uniform vec4 _CoCParams;
void main() {
    float depth = texture(_CAMERA_DEPTH_TEX, v_Uv).r;
    vec4 world = inverse(_ViewProjM) * vec4(v_Uv * 2.0 - 1.0, depth * 2.0 - 1.0, 1.0);
    float distance = (_ViewProjM * vec4(world.xyz / world.w, 1.0)).w;
    float coc = (1.0 - _CoCParams.x / max(distance, 0.0001)) * _CoCParams.y / _CoCParams.z;
    o_Color = vec4(clamp(coc, -1.0, 1.0) * 0.5 + 0.5, 0.0, 0.0, 1.0);
}
#endif
