// Depth of field, bokeh: the kernel of the blades gathered around each pixel, each sample weighted by whether its own blur reaches this far.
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
uniform vec4 _BokehKernel[42];
uniform vec4 _CoCParams;
void main() {
    vec4 centre = texture(_postProcessSourceTex, v_Uv);
    float maxRadius = _CoCParams.z;
    vec3 sum = centre.rgb;
    float weight = 1.0;
    for (int i = 0; i < 42; ++i) {
        vec4 tap = _BokehKernel[i];
        vec4 s = texture(_postProcessSourceTex, v_Uv + vec2(tap.w, tap.y));
        float reach = abs(s.a) * maxRadius;
        float w = clamp((reach - tap.z) / max(maxRadius * 0.1, 0.00001) + 1.0, 0.0, 1.0);
        sum += s.rgb * w;
        weight += w;
    }
    o_Color = vec4(sum / weight, centre.a);
}
#endif
