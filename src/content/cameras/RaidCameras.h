#pragma once

class CameraController_New;
class SceneObject;

/// A raid's camera and sunlight, its four views, and what switches and moves them. All views look along +z.
CameraController_New& BuildRaidCameras(SceneObject& parent);
