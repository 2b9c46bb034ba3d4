// Samples back along the way each pixel moved on the screen since the last frame: its world point, from the depth, seen with the previous view-projection.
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
uniform mat4 _PrevViewProjM;
uniform int _KovraMotionBlurIterations;
uniform float _KovraCameraVelocityClamp;
uniform float _KovraMotionBlurIntensity;
void main() {
    float depth = texture(_CAMERA_DEPTH_TEX, v_Uv).r;
    vec4 world = inverse(_ViewProjM) * vec4(v_Uv * 2.0 - 1.0, depth * 2.0 - 1.0, 1.0);
    vec4 previous = _PrevViewProjM * vec4(world.xyz / world.w, 1.0);
    vec2 velocity = (v_Uv - (previous.xy / previous.w * 0.5 + 0.5)) * _KovraMotionBlurIntensity;
    float speed = length(velocity);
    if (speed > _KovraCameraVelocityClamp) velocity *= _KovraCameraVelocityClamp / speed;
    int count = max(_KovraMotionBlurIterations, 1);
    vec4 sum = texture(_postProcessSourceTex, v_Uv);
    for (int i = 1; i < count; ++i)
        sum += texture(_postProcessSourceTex, v_Uv - velocity * (float(i) / float(count - 1)));
    o_Color = sum / float(count);
}
#endif
