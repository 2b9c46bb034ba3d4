// Shifts red and blue apart towards the edges; the axial part also blurs them, in 3 or 6 steps.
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
uniform float _LateralShift;
uniform float _AxialStrength;
uniform float _AxialShift;
void main() {
    vec2 fromCentre = v_Uv - 0.5;
    vec2 shift = fromCentre * dot(fromCentre, fromCentre) * _LateralShift * 0.1;
    vec4 color = texture(_postProcessSourceTex, v_Uv);
    float red = texture(_postProcessSourceTex, v_Uv - shift).r;
    float blue = texture(_postProcessSourceTex, v_Uv + shift).b;
#if defined(AXIAL_SAMPLE_LOW) || defined(AXIAL_SAMPLE_HIGH)
#ifdef AXIAL_SAMPLE_HIGH
    const int kSteps = 6;
#else
    const int kSteps = 3;
#endif
    vec2 axial = fromCentre * _AxialShift * 0.02;
    float axialRed = 0.0;
    float axialBlue = 0.0;
    for (int i = 1; i <= kSteps; ++i) {
        float t = float(i) / float(kSteps);
        axialRed += texture(_postProcessSourceTex, v_Uv - shift - axial * t).r;
        axialBlue += texture(_postProcessSourceTex, v_Uv + shift + axial * t).b;
    }
    red = mix(red, axialRed / float(kSteps), clamp(_AxialStrength, 0.0, 1.0));
    blue = mix(blue, axialBlue / float(kSteps), clamp(_AxialStrength, 0.0, 1.0));
#endif
    o_Color = vec4(red, color.g, blue, color.a);
}
#endif
