/*
 * Shows one picture of the collection by its id, asking the bundle manager for the texture at once
 * and then on each step until it is there.
 */
#include "collection/CollectionArt.h"

#include "collection/data/CollectionAssetBundleManager.h"
#include "platform/widgets/TextureWidget.h"
#include "ui/tween/MyTween.h"

namespace luminar {

void CollectionArt::Init(int size) {
    texArt = node().Add<TextureWidget>();
    texArt->SetSize(size, size);
}

int CollectionArt::SetDepth(int depth) {
    texArt->depth = depth;
    return depth + 1;
}

void CollectionArt::SetAlpha(float alpha) {
    texArt->color.a = alpha;
}

void CollectionArt::Fade(float alpha, float time) {
    MyTween::Add(this, time).FadeUIWidget(alpha);
}

void CollectionArt::SetPicture(int id) {
    collectionId = id;
    FetchTexture();
    onChange();
}

const std::shared_ptr<const Texture>& CollectionArt::texture() const {
    return texArt->texture;
}

void CollectionArt::SetVisible(bool visible) {
    texArt->SetEnabled(visible);
}

void CollectionArt::Step() {
    if (!checkLoad()) return;
    FetchTexture();
    // The second check tells whether this step's fetch brought the texture, so a late texture is
    // announced once; from then on the first check ends the step.
    if (!checkLoad()) onChange();
}

void CollectionArt::FetchTexture() {
    texArt->texture = CollectionAssetBundleManager::instance().GetCollectionTexture(collectionId);
}

}  // namespace luminar
