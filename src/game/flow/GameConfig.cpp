/*
 * Creates the shared object on demand and, once it starts, applies the build type and the frame
 * rate.
 */
#include "game/flow/GameConfig.h"

#include "engine/host/Display.h"
#include "engine/scene/Resources.h"
#include "game/debug/FpsText.h"

namespace {

constexpr int kFrameRate = 60;

}  // namespace

void GameConfig::EnsureSceneCommon() {
    // An existing instance ends the call, so repeated calls from several scenes make no second
    // object.
    if (IsInitialized()) return;
    const Template sceneCommon = Resources::Find(kSceneCommon);
    if (!sceneCommon) {
        Log::Warning("[GameManager] Resources 文件夹中未找到 SceneCommon.prefab");
        return;
    }
    Instantiate(sceneCommon).SetName(kSceneCommon);
    Log::Info("[GameManager] 自动创建 SceneCommon 到场景");
}

void GameConfig::OnCreate() {
    SingletonComponent::OnCreate();
    Object().KeepAcrossScenes();
}

void GameConfig::OnStart() {
    // The counter stays on only in a Test build, while the log falls silent only in an APK build.
    if (const auto counter = Get<FpsText>(); counter && BuildType != EBuildType::Test) counter->SetEnabled(false);
    if (BuildType == EBuildType::APK) Log::SetEnabled(false);
    Service<Display>().targetFrameRate = kFrameRate;
}
