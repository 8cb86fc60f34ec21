#include "app/WindowedGame.h"

#include "app/AssembleGame.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/SoundManager.h"

WindowedGame::WindowedGame(const GameOptions& options) {
    AssembleGame(options);
    window_.emplace("Top Floor", options.size);
    window_->SetIcon(AssetPaths::Built() / "sprites/Scene/AppIcon.png");
    Service<SoundManager>().SetDevice(AudioDevice::OpenSpeakers());
}
