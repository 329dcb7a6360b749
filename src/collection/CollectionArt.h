#pragma once

#include <memory>

#include "ui/view/View.h"

namespace luminar {

class Texture;
class TextureWidget;

/// A picture of the collection. It is blank while its bundle is not loaded, and fills in by itself.
class CollectionArt final : public View<CollectionArt> {
public:
    void Init(int size);
    int SetDepth(int depth) override;
    void SetAlpha(float alpha);
    void Fade(float alpha, float time);

    void SetPicture(int id);
    const std::shared_ptr<const Texture>& texture() const;
    /// Whether the texture is still awaited.
    bool checkLoad() const { return !texture(); }
    /// A hidden picture goes on waiting for its texture.
    void SetVisible(bool visible);

    /// Called when the picture is set, and again if its texture comes later.
    Action onChange;

private:
    void Step() override;
    void FetchTexture();

    Ref<TextureWidget> texArt;
    int collectionId = -1;
};

}  // namespace luminar
