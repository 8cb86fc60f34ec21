/*
 * Loads a scene in the background together with sprites and audio, while a bar follows the greater
 * of elapsed time and real progress. The scene is held until `MayEnter` agrees; then the bar runs
 * to its end and the scene is activated. `AnimateBar` moves the shown figure in small steps and is
 * awaited on each pass, so the loop advances at the bar's pace.
 */
#include "game/ui/loading/View_LoadingPage.h"

#include "engine/core/NumberText.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/flow/SceneNames.h"
#include "vantor/assets/AssetsManager.h"
#include "vantor/sdk/SDKWrap.h"

using Vantor::AssetsManager;

namespace {

// On time alone the bar covers most of its way in the first phase, and creeps on through the second.
constexpr float kFastSeconds = 2;  ///< Also the least time that the page shows.
constexpr float kSlowSeconds = 10;
constexpr float kFastShare = 0.8F;     ///< Of the bar, from 0 to 1.
constexpr float kPercentPerFrame = 2;  ///< How fast the shown figure catches up.

// Gives 0.4 after 1 second, 0.8 after 2, and 0.9 after 7, halfway through the slow phase.
float TimeProgress(float seconds) {
    if (seconds < kFastSeconds) return seconds / kFastSeconds * kFastShare;
    return Lerp(kFastShare, 1.0F, (seconds - kFastSeconds) / kSlowSeconds);
}

float MeanProgress(const std::vector<AssetLoad>& loads) {
    // An empty list counts as finished, which also avoids a division by zero.
    if (loads.empty()) return 1;
    float sum = 0;
    for (const AssetLoad& load : loads) sum += Clamp01(load.Progress());
    return sum / static_cast<float>(loads.size());
}

// All three must hold: the least time, the scene and the SDK. Sprite and audio progress moves the
// bar but is not tested here.
bool MayEnter(const SceneLoad& scene, float seconds) {
    return seconds >= kFastSeconds && scene.Progress() >= SceneLoad::kReadyProgress && Vantor::SDKWrap::IsReady();
}

}  // namespace

void View_LoadingPage::StartLoading(bool isGame) {
    Object().SetActive(true).SetAsLastSibling();
    StartRoutine(Load(isGame ? SceneNames::kRaid : SceneNames::kHome));
}

Routine View_LoadingPage::Load(const char* sceneName) {
    ShowProgress();
    const SceneLoad scene = Scenes::LoadHeld(sceneName);
    const std::vector<AssetLoad> sprites = AssetsManager::LoadAssetsAsync<Sprite>({"main", "default"});
    const std::vector<AssetLoad> audio = AssetsManager::LoadAssetsAsync({"audios"});

    for (float seconds = 0; !MayEnter(scene, seconds);) {
        seconds += Time::Delta();
        const float assetProgress = (MeanProgress(sprites) + MeanProgress(audio)) / 2;
        const float loadProgress = (Clamp01(scene.Progress() / SceneLoad::kReadyProgress) + assetProgress) / 2;
        // At 1 second, time alone gives 0.4. With the scene halfway to ready and the assets done,
        // loading gives (0.5 + 1) / 2 = 0.75, and the bar heads for 75%.
        Routine step = AnimateBar(std::max(TimeProgress(seconds), loadProgress));
        co_await step;
        co_await NextFrame();
    }
    Routine rest = AnimateBar(1);
    co_await rest;
    scene.Activate();
}

Routine View_LoadingPage::AnimateBar(float progress) {
    m_targetProgress = 100 * progress;
    // A target at or below the shown figure skips the loop, so the bar never moves back. Steps of
    // 2 can pass the target by less than one step: 75 is reached as 76.
    while (m_targetProgress > m_currentProgress) {
        m_currentProgress += kPercentPerFrame;
        ShowProgress();
        co_await EndOfFrame();
    }
}

void View_LoadingPage::ShowProgress() {
    m_slider->SetValue(m_currentProgress / 100);
    m_txtSlider->SetText(Formatted("{:.0f}%", m_slider->Value() * 100));
}
