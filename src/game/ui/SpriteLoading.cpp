/*
 * Both loaders hand a callback to the asset manager and differ in what a missing sprite does to
 * the image. Until the callback runs, the image keeps its present sprite.
 */
#include "game/ui/SpriteLoading.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "vantor/assets/AssetsManager.h"

void LoadSpriteInto(Ref<Image> image, const std::string& address, const char* errorPrefix) {
    // The address is copied but `errorPrefix` is only a pointer, so its text must outlive the
    // load, as a string literal does.
    const auto take = [image, address, errorPrefix](const Sprite* sprite) {
        if (sprite) {
            image->sprite = sprite;
        } else if (errorPrefix) {
            Log::Error("{}{}", errorPrefix, address);
        }
    };
    Vantor::AssetsManager::LoadAssetAsync<Sprite>(address, {&*image, take});
}

void ReplaceSprite(Ref<Image> image, const std::string& address) {
    const auto take = [image](const Sprite* sprite) { image->sprite = sprite; };
    Vantor::AssetsManager::LoadAssetAsync<Sprite>(address, {&*image, take});
}
