// Depth of field, post filter: a small tent over the bokeh to hide its sampling.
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
uniform vec4 _BokehConstants;
void main() {
    vec2 texel = 1.0 / vec2(textureSize(_postProcessSourceTex, 0)) * 0.5;
    vec4 sum = texture(_postProcessSourceTex, v_Uv + vec2(-texel.x, -texel.y)) +
               texture(_postProcessSourceTex, v_Uv + vec2(texel.x, -texel.y)) +
               texture(_postProcessSourceTex, v_Uv + vec2(-texel.x, texel.y)) +
               texture(_postProcessSourceTex, v_Uv + vec2(texel.x, texel.y));
    o_Color = sum * 0.25;
}
#endif
