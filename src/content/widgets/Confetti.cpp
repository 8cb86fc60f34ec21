/*
 * Fills a page with falling paper. The pieces are made once, and each gets its own looping
 * animation with random timing, drift and spin, so nothing has to update them afterwards.
 */
#include "content/widgets/Confetti.h"

#include <array>

#include "engine/core/Random.h"
#include "engine/motion/FeedbackPlayer.h"

namespace {

constexpr int kPieces = 36;
constexpr float kFall = 2700;  ///< Past the foot of the tallest page.
constexpr std::array kColors{Theme::kGoldText, Theme::kSky, Theme::kDanger, Theme::kGoodText, kWhite};

}  // namespace

void Confetti(Holder page) {
    SceneObject& shower = Node(page, "Confetti");
    RandomGenerator random;
    for (int i = 0; i < kPieces; ++i) {
        // Anchored at a random point along the page's top edge and raised by 160, so that a piece
        // waits out of sight.
        const Spot start = Around({random.Value(), 1}, {0, 160}, {random.Range(16.0F, 24.0F), 36});
        // Colours are dealt in turn: of 36 pieces the first colour gets 8 and the other four 7.
        SceneObject& piece = Stretched(shower, "Piece", "", start, kColors[i % kColors.size()]).Object();
        // Shared by the fall and the spin, so both end together before the loop restarts. The fall
        // runs at 900 units a second at the fastest and about 490 at the slowest.
        const float seconds = random.Range(3.0F, 5.5F);
        AddFeedback(piece)
            .Wait(random.Range(0.0F, 2.5F))
            .Move(piece, Vec3(), {random.Range(-220.0F, 220.0F), -kFall, 0}, seconds, Ease::Linear)
            .Turn(piece, Vec3(), {random.Range(900.0F, 1800.0F), 0, random.Range(-700.0F, 700.0F)}, seconds,
                  Ease::Linear)
            .Loop()
            .Autoplay();
    }
}
