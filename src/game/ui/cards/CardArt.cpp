#include "game/ui/cards/CardArt.h"

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/data/tables/CardRows.h"
#include "vantor/assets/AssetsManager.h"

std::string CardArt::PortraitAddress(const Units_Entity& card) {
    return "Assets/Arts/UI/Textures/IconHero/" + card.unit_model + ".png";
}

std::string CardArt::BondIconAddress(int cardId) {
    return Formatted("Assets/Arts/UI/Textures/IconBuff/{0}.png", cardId);
}

std::string CardArt::SkillIconAddress(const std::string& icon) {
    return "Assets/Arts/UI/Textures/IconNodeSkill/" + icon + ".png";
}

void LoadSpriteInto(Ref<Image> image, const std::string& address, const char* errorPrefix) {
    const auto take = [image, address, errorPrefix](const Sprite* sprite) {
        if (sprite) {
            image->sprite = sprite;
        } else if (errorPrefix) {
            Log::Error("{}{}", errorPrefix, address);
        }
    };
    Vantor::AssetsManager::LoadAssetAsync<Sprite>(address, {&*image, take});
}
