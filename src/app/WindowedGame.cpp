#include "app/WindowedGame.h"

#include "app/AssembleGame.h"
#include "content/Content.h"
#include "content/scenes/NoticeScene.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundManager.h"
#include "engine/scene/Scenes.h"

WindowedGame::WindowedGame(const GameOptions& options) {
    if (const auto notice = AssembleGame(options)) {
        LoadNoticeScene("About your save", *notice, [] { Scenes::Load(kBootScene); });
    }
    window_.emplace("Top Floor", options.size);
    window_->SetIcon(AssetPaths::Built() / "sprites/Scene/AppIcon.png");
    Service<SoundManager>().SetDevice(AudioDevice::OpenSpeakers());
}
