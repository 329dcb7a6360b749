#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Bytes.h"
#include "core/Enums.h"

namespace luminar {

class Atlas;
class Material;
class Node;
class Texture;

/// The built-in resources by their short names, and a few conversions that the screens share.
class ReversiUtil final {
public:
    /// Each gives null for what is missing. An atlas is kept until `ClearCacheAtlas`, at the next change of scene.
    static std::shared_ptr<const Atlas> LoadResourceAtlas(std::string_view name);
    static void ClearCacheAtlas();
    static std::shared_ptr<const Atlas> LoadResourceFont(std::string_view name);
    static std::shared_ptr<const Material> LoadResourceMaterial(std::string_view name);
    static std::shared_ptr<const Texture> LoadResourceTexture(std::string_view name);
    /// An empty file counts as missing.
    static std::optional<Bytes> LoadResourceBinaly(std::string_view name);
    /// A new instance of a template.
    static Node* LoadResourcePrefab(std::string_view name, Node* parent);

    /// Switches a node's touch area, if it has one.
    static void SetHitEnable(Node& node, bool enabled);

    static std::string ConvertListToString(std::span<const int> numbers, std::string_view separator = ",");
    /// Throws `FormatError` for a part that is no number.
    static std::vector<int> ConvertStringToList(std::string_view text, char separator = ',');
    /// The width of a text, where an ASCII character is 1 and any other 2.
    static int GetStringByte(std::string_view text);
    /// The longest start of a text, of whole clusters, that is at most `width` wide.
    static std::string CutToWidth(std::string_view text, int width);
    /// A text wider than `widthMax` is cut to `cutWidth` and ends in an ellipsis; a narrower one stays whole.
    static std::string ShortenText(std::string text, int widthMax, int cutWidth);

    /// How much higher than 960 the design area is; with `halfFlg`, half of that.
    static int GetAdjustHeightDiff(bool statusBarFlg, bool halfFlg);
    static constexpr bool ViewStatusBar() { return false; }
    /// No mode is free of charge in itself; free periods are events.
    static constexpr bool CheckFreePeriodLife(GameMode /*gameMode*/) { return false; }
};

}  // namespace luminar
