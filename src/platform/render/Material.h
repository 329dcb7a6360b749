#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/OrderedMap.h"
#include "base/Result.h"
#include "platform/Math.h"

namespace luminar {

class Texture;

/// How a surface looks: a way of shading, a way of blending and named values. Copy one to change it for one user.
///
/// Every shading multiplies "_MainTex", "_Color", "_MainColor" and the vertex colours. LIT adds the lights, with
/// "_Metallic", "_Glossiness" and "_Emission". PIECE draws "_TargetTex" through the alpha of "_MainTex", multiplied by
/// "_BebelMultiTex" and with "_BebelAddTex" added. Other names are kept and mean nothing to the renderer.
///
/// "_Emission" may be a colour, or a number: the share of its own colour that the surface gives off.
///
/// A .material file has one setting a line:
///
///     shading lit
///     blend alpha
///     sides both
///     order 1                               # a comment
///     color _Color 1 0.9 0.8 1
///     float _Glossiness 0.55
///     texture _MainTex Texturs/felt 4 4     (a resource path, then the scale if it is not 1 1)
class Material final {
public:
    enum class Shading { UNLIT, LIT, PIECE };
    /// All but OPAQUE are drawn afterwards, by `order` and then from far to near, and hide nothing.
    enum class Blend { OPAQUE, ALPHA, ADD, MULTIPLY };

    struct TextureSlot {
        std::shared_ptr<const Texture> texture;
        Vec2 offset{0, 0};
        Vec2 scale{1, 1};

        bool operator==(const TextureSlot&) const = default;
    };

    static constexpr std::string_view MAIN_TEXTURE = "_MainTex";
    static constexpr std::string_view MAIN_COLOR = "_Color";

    static Result<Material> Parse(std::string_view text);

    /// What was never set is white, 0 or an empty slot.
    Color GetColor(std::string_view name) const { return colors.ValueOr(name); }
    bool HasColor(std::string_view name) const { return colors.Contains(name); }
    float GetFloat(std::string_view name) const { return floats.ValueOr(name); }
    TextureSlot GetTexture(std::string_view name) const { return textures.ValueOr(name); }

    void SetColor(std::string_view name, Color color) { colors.Set(std::string(name), color); }
    void SetFloat(std::string_view name, float value) { floats.Set(std::string(name), value); }
    void SetTexture(std::string_view name, std::shared_ptr<const Texture> texture) {
        textures[std::string(name)].texture = std::move(texture);
    }
    void SetTextureOffset(std::string_view name, Vec2 offset) { textures[std::string(name)].offset = offset; }
    void SetTextureScale(std::string_view name, Vec2 scale) { textures[std::string(name)].scale = scale; }

    Shading shading = Shading::UNLIT;
    Blend blend = Blend::OPAQUE;
    bool bothSides = false;
    int order = 0;

private:
    OrderedMap<std::string, Color> colors;
    OrderedMap<std::string, float> floats;
    OrderedMap<std::string, TextureSlot> textures;
};

}  // namespace luminar
