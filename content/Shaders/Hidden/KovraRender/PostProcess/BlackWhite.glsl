// Grey with contrast, keeping the colour that _colorWeight picks out, tinted by _bwToColorByWeight.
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
uniform float _bwContrast;
uniform float _bwSaturation;
uniform vec4 _colorWeight;
uniform vec4 _bwToColorByWeight;
void main() {
    vec4 color = texture(_postProcessSourceTex, v_Uv);
    float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    grey = clamp((grey - 0.5) * _bwContrast + 0.5, 0.0, 1.0);
    float kept = clamp(dot(color.rgb, _colorWeight.rgb) - dot(color.rgb, vec3(1.0) - _colorWeight.rgb) * 0.5, 0.0, 1.0);
    vec3 keptColor = mix(vec3(grey), color.rgb * _bwToColorByWeight.rgb, clamp(kept * _bwSaturation, 0.0, 1.0));
    o_Color = vec4(keptColor, color.a);
}
#endif
