// Moves each colour towards (below 1) or away from (above 1) its weighted brightness.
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
uniform vec4 _kovraColorCorrectionLumaWeights;
uniform float _kovraColorCorrectionSaturation;
void main() {
    vec4 color = texture(_postProcessSourceTex, v_Uv);
    vec3 weights = _kovraColorCorrectionLumaWeights.rgb;
    float luma = dot(color.rgb, weights / max(dot(weights, vec3(1.0)), 0.0001));
    o_Color = vec4(mix(vec3(luma), color.rgb, _kovraColorCorrectionSaturation), color.a);
}
#endif
