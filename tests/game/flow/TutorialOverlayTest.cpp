// What the tutorial draws over the game leaves readable what each step says and shows.

#include <map>
#include <set>

#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/flow/GuideManager.h"
#include "game/flow/SceneNames.h"
#include "game/ui/tutorial/View_TutorialPage.h"
#include "playtest/bot/MatchWatch.h"
#include "playtest/bot/SensiblePlayer.h"
#include "support/GameTest.h"
#include "vantor/pages/UIManager.h"

namespace {

/// Whether the picture paints an opaque pixel at that point of the screen.
bool IsInkedAt(const Image& image, const Bitmap& pixels, Vec2 point) {
    const Rect area = image.GetRect().LocalRect();
    const auto local = image.GetRect().ScreenToLocal(point);
    if (!local || !area.Contains(*local)) return false;
    const Vec2 share = (*local - area.min) / area.Size();
    const int x = std::min(static_cast<int>(share.x * static_cast<float>(pixels.Width())), pixels.Width() - 1);
    const int y = std::min(static_cast<int>((1 - share.y) * static_cast<float>(pixels.Height())), pixels.Height() - 1);
    constexpr int kOpaque = 128;
    return pixels.At(x, y).a >= kOpaque;
}

/// Each character of the text that has ink, on the screen.
std::vector<Rect> CharactersOnScreen(const Text& text) {
    const Rect local = text.GetRect().LocalRect();
    const Rect screen = text.GetRect().ScreenRect();
    const Vec2 scale = screen.Size() / local.Size();
    std::vector<Rect> characters;
    for (const Rect& area : text.InkedAreas()) {
        characters.push_back(
            {screen.min + (area.min - local.min) * scale, screen.min + (area.max - local.min) * scale});
    }
    return characters;
}

/// Watches every frame of the tutorial for a finger, a hole or a portrait over the words of the step that shows it,
/// or over a card that the step frames in a rectangular hole.
class OverlayWatch {
public:
    explicit OverlayWatch(Driver& driver) { driver.onFrame.Add(this, &OverlayWatch::Look); }

    const std::set<std::string>& Faults() const { return faults_; }
    const std::set<std::string>& StepsSeen() const { return steps_; }

private:
    struct Cover {
        Ref<Image> image;
        std::string name;
    };

    void Look() {
        if (!Vantor::UIManager::IsInitialized()) return;
        const Ref<View_TutorialPage> page = Vantor::UIManager::GetPage<View_TutorialPage>();
        if (!page || !page->IsOpened()) return;
        std::string step;
        std::vector<Rect> words;
        if (page->m_guideTxtLine->IsActiveInHierarchy()) {
            step = page->m_txtGuideLine->GetText();
            words = CharactersOnScreen(*page->m_txtGuideLine);
        }
        if (page->m_guideDialogue->IsActiveInHierarchy() && page->IsWaitDialogue) {
            step = page->m_txtGuideDialogue->GetText();
            words = CharactersOnScreen(*page->m_txtGuideDialogue);
        }
        if (step.empty()) return;
        steps_.insert(step);

        const std::vector<Cover> fingers = Gloves(*page->m_guideFingers, "the finger");
        const std::vector<Cover> dragging = Gloves(*page->m_dragFinger, "the dragging finger");
        const std::vector<Cover> portraits = Portraits(*page);
        for (const auto* covers : {&fingers, &dragging, &portraits}) {
            for (const Cover& cover : *covers) {
                if (CoversAny(cover, words))
                    faults_.insert(fmt::format("At \"{}\", {} covers its words", step, cover.name));
            }
        }
        CheckHoles(*page, step, words);
        // The dragging finger shows how to carry the card, so it lies on it.
        for (const auto* covers : {&fingers, &portraits}) {
            for (const Cover& cover : *covers) {
                if (CoversAny(cover, FramedCards(*page))) {
                    faults_.insert(fmt::format("At \"{}\", {} covers a card that it frames", step, cover.name));
                }
            }
        }
    }

    static std::vector<Cover> Gloves(const SceneObject& finger, const std::string& name) {
        std::vector<Cover> gloves;
        if (!finger.IsActiveInHierarchy()) return gloves;
        for (const Ref<Image>& glove : finger.GetAllInChildren<Image>()) {
            if (glove->Object().Name() == "Glove") gloves.push_back({glove, name});
        }
        return gloves;
    }

    /// The dialogue's portrait stands behind its paper, and so covers none of its words.
    static std::vector<Cover> Portraits(const View_TutorialPage& page) {
        if (!page.m_guideTxtLine->IsActiveInHierarchy()) return {};
        return {{page.m_guideTxtLine->Find("Plate/Commander")->Get<Image>(), "the portrait"}};
    }

    /// The holes' rims go round what they light, and cut through anything they cross.
    void CheckHoles(const View_TutorialPage& page, const std::string& step, const std::vector<Rect>& words) {
        const TutorialMask& mask = page.GetTutorialMask();
        for (const Ref<Image>& hole : {mask.maskImage, mask.maskImage2, mask.maskImage3}) {
            if (!hole->Object().IsActiveInHierarchy()) continue;
            const Rect rim = hole->GetRect().ScreenRect();
            for (const Rect& character : words) {
                if (!rim.Intersection(character).IsEmpty() && rim.Intersection(character) != character) {
                    faults_.insert(fmt::format("At \"{}\", the rim of {} cuts its words", step, hole->Object().Name()));
                }
            }
        }
    }

    static std::vector<Rect> FramedCards(const View_TutorialPage& page) {
        const TutorialMask& mask = page.GetTutorialMask();
        std::vector<Rect> cards;
        for (const Ref<Image>& hole : {mask.maskImage2, mask.maskImage3}) {
            if (hole->Object().IsActiveInHierarchy()) cards.push_back(hole->GetRect().ScreenRect());
        }
        return cards;
    }

    bool CoversAny(const Cover& cover, const std::vector<Rect>& targets) {
        const Rect bounds = cover.image->GetRect().ScreenRect();
        const Bitmap& pixels = PixelsOf(*cover.image->sprite);
        for (const Rect& target : targets) {
            const Rect overlap = bounds.Intersection(target);
            if (overlap.IsEmpty()) continue;
            for (float y = overlap.min.y + 0.5F; y < overlap.max.y; ++y) {
                for (float x = overlap.min.x + 0.5F; x < overlap.max.x; ++x) {
                    if (IsInkedAt(*cover.image, pixels, {x, y})) return true;
                }
            }
        }
        return false;
    }

    const Bitmap& PixelsOf(const Sprite& sprite) {
        auto [place, isNew] = pixels_.try_emplace(&sprite);
        if (isNew) place->second = sprite.LoadPixels();
        return place->second;
    }

    std::set<std::string> faults_;
    std::set<std::string> steps_;
    std::map<const Sprite*, Bitmap> pixels_;
};

class TutorialOverlayOnScreen : public GameTest, public testing::WithParamInterface<Vec2i> {
protected:
    void PlayUntil(const std::function<bool()>& done) {
        MatchWatch watch;
        SensiblePlayer bot(player);
        while (!done()) {
            watch.Look();
            if (watch.IdleSeconds() > Driver::kPatience) FAIL() << "A dead end";
            bot.Move(watch.IdleSeconds());
        }
    }

    const GuideManager lines{};
};

// The line that asks for more recruits shows only when the merges have left fewer than three cards on the board, which
// the bot never leaves. So the test makes the bond itself, as the finger shows it.
TEST_P(TutorialOverlayOnScreen, NoFingerHoleOrPortraitCoversTheWordsOrTheCardsOfItsStep) {
    options.size = GetParam();
    Start();
    const OverlayWatch watch(player);
    PlayUntil([&] {
        if (player.Sees(Target::Text(lines.dialogue_2_5))) {
            player.Drag("Slot10", "Slot6");
            player.Until(Target::Text(lines.dialogue_2_6));
            player.Wait(1);
            player.Tap("0.5,0.5");
            player.Until(Target::Text(lines.dialogue_2_7));
            player.Wait(2);
        }
        if (Scenes::ActiveName() == SceneNames::kHome) player.Wait(1);
        return GameData::IsGuideFinished(GuideType::Upgrade);
    });
    EXPECT_THAT(watch.Faults(), testing::IsEmpty());
    EXPECT_THAT(watch.StepsSeen(), testing::IsSupersetOf({lines.dialogue_1_3, lines.dialogue_1_5, lines.dialogue_1_7,
                                                          lines.dialogue_2_3, lines.dialogue_2_4, lines.dialogue_2_5,
                                                          lines.dialogue_2_7, lines.dialogue_main_1}));
}

// 9:16, 9:21, and the shape of a window where a player saw the finger on the words.
INSTANTIATE_TEST_SUITE_P(, TutorialOverlayOnScreen,
                         testing::Values(Vec2i(540, 960), Vec2i(540, 1260), Vec2i(600, 1300)),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

}  // namespace
