#pragma once

#include "game/data/Enums.h"
#include "vantor/common/SingletonComponent.h"

/// Applies the build type. It sits on "SceneCommon", the one object that outlasts scene loads.
class GameConfig : public Vantor::SingletonComponent<GameConfig> {
public:
    /// The name of that object, and of the built-in resource that it is made from.
    static constexpr const char* kSceneCommon = "SceneCommon";

    EBuildType BuildType = EBuildType::APK;

    /// Makes "SceneCommon" unless it exists. Every scene calls this, so that any of them can be the first.
    static void EnsureSceneCommon();

protected:
    void OnCreate() override;
    void OnStart() override;
};
