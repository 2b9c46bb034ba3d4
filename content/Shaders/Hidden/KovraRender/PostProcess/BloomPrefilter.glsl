// Bloom, first pass: the parts brighter than the threshold, with a soft knee.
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
uniform vec4 _BloomFilter;
void main() {
    vec3 color = texture(_postProcessSourceTex, v_Uv).rgb;
    float brightness = max(color.r, max(color.g, color.b));
    float soft = clamp(brightness - _BloomFilter.y, 0.0, _BloomFilter.z);
    soft = soft * soft * _BloomFilter.w;
    float contribution = max(soft, brightness - _BloomFilter.x) / max(brightness, 0.00001);
    o_Color = vec4(color * contribution, 1.0);
}
#endif
