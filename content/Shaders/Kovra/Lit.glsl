// Lit surfaces: ambient light, the directional light with its shadow map, up to 8 point and 4 spot
// lights. Also the transparent pass (the alpha of the colour is kept). "FlashHardness" (a unit's hit
// flash, 0 to about 0.3) brightens the surface toward white.
#ifdef VERTEX
in vec3 a_Position;
in vec3 a_Normal;
in vec2 a_TexCoord;
uniform mat4 _ObjectToWorld;
uniform mat4 _MatrixVP;
uniform vec4 _MainTex_ST;
out vec3 v_World;
out vec3 v_Normal;
out vec2 v_Uv;
void main() {
    vec4 world = _ObjectToWorld * vec4(a_Position, 1.0);
    v_World = world.xyz;
    v_Normal = mat3(_ObjectToWorld) * a_Normal;
    v_Uv = a_TexCoord * _MainTex_ST.xy + _MainTex_ST.zw;
    gl_Position = _MatrixVP * world;
}
#endif

#ifdef FRAGMENT
in vec3 v_World;
in vec3 v_Normal;
in vec2 v_Uv;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _ambientLightColor;
uniform float FlashHardness;
out vec4 o_Color;

#ifdef _DIRECTIONAL_LIGHT_ON
uniform vec4 _globalLightDir;
uniform vec4 _globalLightColor;
#endif

#ifdef _POINT_LIGHTS_ON
uniform float _lightsCount;
uniform vec4 _lightColors[8];
uniform vec4 _lightPositionAndSizes[8];
#endif

#ifdef _SPOT_LIGHTS_ON
uniform float _lightsCountSpots;
uniform vec4 _lightColorsSpots[4];
uniform vec4 _lightPositionAndSizesSpots[4];
uniform vec4 _lightSpotsDirections[4];
uniform vec4 _lightAnglesSpots[4];
#endif

#if defined(_DIRECTIONAL_LIGHT_ON) && defined(_SHADOWS_ON)
uniform sampler2D _shadowTxr;
uniform mat4 _shadowProjectionMatrix;
uniform float _shadowBias;
uniform float _shadowCorrection;
uniform vec4 _shadowColor;
#ifdef _SHADOWS_BLUR_ON
uniform float _shadowsBlur;
#endif

// 1 where the light reaches the point, 0 in shadow (softened over neighbouring texels with blur on).
float Lit(vec3 normal, vec3 toLight) {
    // Faces turned away from the light are in their own shadow.
    if (dot(normal, toLight) <= 0.0) return 0.0;
    vec4 coords = _shadowProjectionMatrix * vec4(v_World, 1.0);
    coords.xyz /= coords.w;
    if (coords.x < 0.0 || coords.x > 1.0 || coords.y < 0.0 || coords.y > 1.0 || coords.z > 1.0) return 1.0;
    float bias = _shadowBias + _shadowCorrection * (1.0 - clamp(dot(normal, toLight), 0.0, 1.0));
#ifdef _SHADOWS_BLUR_ON
    vec2 texel = _shadowsBlur / vec2(textureSize(_shadowTxr, 0));
    float lit = 0.0;
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x) {
            lit += coords.z - bias > texture(_shadowTxr, coords.xy + vec2(float(x), float(y)) * texel).r ? 0.0 : 1.0;
        }
    }
    return lit / 9.0;
#else
    return coords.z - bias > texture(_shadowTxr, coords.xy).r ? 0.0 : 1.0;
#endif
}
#endif

// Smooth fall-off to zero at the light's range; `invRangeSquared` is 1 / range².
float Attenuation(vec3 toLight, float invRangeSquared) {
    float fade = clamp(1.0 - dot(toLight, toLight) * invRangeSquared, 0.0, 1.0);
    return fade * fade;
}

void main() {
    vec4 albedo = texture(_MainTex, v_Uv) * _Color;
    vec3 normal = normalize(v_Normal);
    vec3 light = _ambientLightColor.rgb;
    vec3 shade = vec3(1.0);
#ifdef _DIRECTIONAL_LIGHT_ON
    vec3 toSun = normalize(_globalLightDir.xyz);
    float sun = max(dot(normal, toSun), 0.0);
#if defined(_SHADOWS_ON)
    float lit = Lit(normal, toSun);
    sun *= lit;
    shade = mix(mix(vec3(1.0), _shadowColor.rgb, _shadowColor.a), vec3(1.0), lit);
#endif
    light += _globalLightColor.rgb * sun;
#endif
#ifdef _POINT_LIGHTS_ON
    for (int i = 0; i < 8; ++i) {
        if (float(i) >= _lightsCount) break;
        vec3 toLight = _lightPositionAndSizes[i].xyz - v_World;
        float diffuse = max(dot(normal, normalize(toLight)), 0.0);
        light += _lightColors[i].rgb * diffuse * Attenuation(toLight, _lightPositionAndSizes[i].w);
    }
#endif
#ifdef _SPOT_LIGHTS_ON
    for (int i = 0; i < 4; ++i) {
        if (float(i) >= _lightsCountSpots) break;
        vec3 toLight = _lightPositionAndSizesSpots[i].xyz - v_World;
        vec3 direction = normalize(toLight);
        float cone = clamp(dot(direction, _lightSpotsDirections[i].xyz) * _lightAnglesSpots[i].x +
                               _lightAnglesSpots[i].y, 0.0, 1.0);
        float diffuse = max(dot(normal, direction), 0.0);
        light += _lightColorsSpots[i].rgb * diffuse * cone * cone *
                 Attenuation(toLight, _lightPositionAndSizesSpots[i].w);
    }
#endif
    vec3 color = albedo.rgb * light * shade;
    o_Color = vec4(mix(color, vec3(1.0), clamp(FlashHardness * 2.5, 0.0, 1.0)), albedo.a);
}
#endif
