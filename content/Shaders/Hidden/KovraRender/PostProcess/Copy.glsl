// The final copy: one full-screen triangle, its corners made from the vertex number.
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
void main() {
    o_Color = texture(_postProcessSourceTex, v_Uv);
}
#endif
