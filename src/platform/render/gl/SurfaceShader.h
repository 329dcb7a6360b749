/*
 * Holds the GLSL for drawing surfaces, with parts switched by macros such as INSTANCED, LIT and
 * CLIPPED that the painter defines as numbers in front of both sources. The vertex stage places
 * vertices in the world, premultiplies their colour and measures the distance to the clip's edges.
 * The fragment stage then applies textures, light and clip, in that order. The inputs' locations
 * must match those that the geometry describes.
 */
#pragma once

#include <string_view>

/// The one shader of meshes and widgets. It is compiled for each set of features in use, since a software renderer pays
/// for every line of it. Its colours are premultiplied.
namespace luminar::gl {

// The cofactors turn normals as an inverse transpose would, but without dividing. The dot product
// is the determinant, whose sign corrects mirrored placements: a scale of (-1, 1, 1) takes normal
// (1, 0, 0) to (-1, 0, 0). Alpha is settled before the colour is multiplied by it. For pieces, the
// normal's x and y serve as a second texture coordinate. `insideClip` counts softness widths from
// each edge, so 5 units inside an edge with softness 20 gives 0.25.
inline constexpr std::string_view SURFACE_VERTEX_SHADER = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in mat4 placement;
layout(location = 8) in vec4 tint;

uniform mat4 viewProjection;
uniform vec4 mainTiling, clipRect, clipSoftness;

centroid out vec4 paint;
centroid out vec3 facing;
out vec3 place;
out vec2 mainUv, targetUv;
out vec4 insideClip;

// Textures are stored with their top row first.
vec2 Flipped(vec2 point) {
    return vec2(point.x, 1.0 - point.y);
}

void main() {
    place = position;
    facing = normal;
    paint = color;
#if INSTANCED
    mat3 axes = mat3(placement);
    mat3 cofactors = mat3(cross(axes[1], axes[2]), cross(axes[2], axes[0]), cross(axes[0], axes[1]));
    place = (placement * vec4(position, 1)).xyz;
    facing = normalize(cofactors * normal) * sign(dot(axes[0], cofactors[0]));
    paint *= tint;
#endif
    paint.a = SOLID == 1 ? 1.0 : clamp(paint.a, 0.0, 1.0);
    paint.rgb *= paint.a;
    mainUv = Flipped(uv * mainTiling.xy + mainTiling.zw);
    targetUv = Flipped(normal.xy);
    insideClip = vec4(place.xy - clipRect.xy, clipRect.zw - place.xy) / clipSoftness;
    gl_Position = viewProjection * vec4(place, 1);
}
)";

// Normals are flipped on back faces, so both sides are lit. A light of range 10 has w = 0.1: at
// distance 5 its reach is 1 - 25 * 0.01 = 0.75, squared to about 0.56, and from distance 10 on it
// is 0. The easing leaves values up to 0.8 alone, turns 1.04 into 0.92 and never gets past 1.04.
// The clip comes last and scales colour and alpha together, which keeps the result premultiplied.
inline constexpr std::string_view SURFACE_FRAGMENT_SHADER = R"(
centroid in vec4 paint;
centroid in vec3 facing;
in vec3 place;
in vec2 mainUv, targetUv;
in vec4 insideClip;
out vec4 result;

uniform sampler2D mainTexture, targetTexture, addTexture, multiplyTexture;

// Sprites are baked at twice their size: read them there until they are shown smaller still.
const float SHARPER = -0.6;

#if LIT
// In a place or an eye, w is 1 for a point and 0 for a direction. A light's colour has 1 / range as its w.
uniform vec4 lightPlaces[4], lightColors[4], ambient, eye, emission, finish;

vec3 Lit(vec4 base) {
    float metallic = finish.x, gloss = finish.y, sharpness = finish.z;
    vec3 n = normalize(gl_FrontFacing ? facing : -facing);
    vec3 toEye = normalize(eye.xyz - place * eye.w);
    vec3 mirrored = reflect(-toEye, n);
    vec3 diffuse = ambient.rgb;
    vec3 highlights = vec3(0);
    // There is no real room to mirror: it is taken to be dim, and bright around each light.
    vec3 room = ambient.rgb * (0.6 + 0.4 * mirrored.y);
    for (int i = 0; i < LIGHTS; ++i) {
        vec3 way = lightPlaces[i].xyz - place * lightPlaces[i].w;
        float reach = max(1.0 - dot(way, way) * lightColors[i].w * lightColors[i].w, 0.0);
        vec3 light = lightColors[i].rgb * reach * reach;
        vec3 toLight = normalize(way);
        float incidence = max(dot(n, toLight), 0.0);
        diffuse += light * incidence;
#if SHINY
        float alignment = dot(mirrored, toLight);
        float spot = 1.0 / (1.0 + sharpness * (1.0 - alignment));
        highlights += light * spot * spot * min(incidence * 4.0, 1.0);
        room += light * smoothstep(0.2, 1.0, alignment) * 0.7;
#endif
    }
    vec3 lit = base.rgb * (diffuse * (1.0 - 0.6 * metallic) + emission.a) + emission.rgb * base.a;
#if SHINY
    float grazing = 1.0 - clamp(dot(n, toEye), 0.0, 1.0);
    float sheen = gloss * (0.08 + 0.6 * grazing * grazing * grazing) * base.a;
    lit += room * (sheen + base.rgb * 0.6 * metallic);
    lit += highlights * gloss * gloss * mix(vec3(0.75 * base.a), base.rgb + 0.3 * base.a, metallic);
    // Ease into white, so that a white disc keeps its shape and its highlight.
    vec3 excess = max(lit - 0.8, 0.0);
    lit -= excess * excess / (excess + 0.24);
#endif
    return lit;
}
#endif

void main() {
    result = paint;
#if PIECE
    vec4 picture = texture(targetTexture, targetUv, SHARPER);
    vec4 shade = texture(multiplyTexture, mainUv, SHARPER);
    picture.rgb = picture.rgb * (shade.rgb + 1.0 - shade.a) + texture(addTexture, mainUv, SHARPER).rgb;
    result *= min(picture, 1.0) * texture(mainTexture, mainUv, SHARPER).a;
#elif TEXTURED
    result *= texture(mainTexture, mainUv, SHARPER);
#endif
#if LIT
    result.rgb = Lit(result);
#endif
#if CLIPPED
    vec2 inside = clamp(min(insideClip.xy, insideClip.zw), 0.0, 1.0);
    result *= min(inside.x, inside.y);
#endif
}
)";

}  // namespace luminar::gl
