#pragma once

/// The names of tags, and the indices of the layers that the game uses. A layer that is not defined gives -1.
namespace TagLayer {

inline constexpr char tag_Untagged[] = "Untagged";
inline constexpr char tag_Respawn[] = "Respawn";
inline constexpr char tag_Finish[] = "Finish";
inline constexpr char tag_EditorOnly[] = "EditorOnly";
inline constexpr char tag_MainCamera[] = "MainCamera";
inline constexpr char tag_Player[] = "Player";
inline constexpr char tag_GameController[] = "GameController";
inline constexpr char tag_FX[] = "FX";

int layer_Default();
int layer_TransparentFX();
int layer_IgnoreRaycast();
int layer_Water();
int layer_UI();
int layer_Player();
int layer_EnemyDetector();
int layer_PlayerBullet();
int layer_Enemy();
int layer_PlayerDetector();
int layer_EnemyBullet();
int layer_Ground();
int layer_Obstacle();
int layer_Pickable();
int layer_Interactable();
int layer_Ragdoll();
int layer_Outline();
int layer_Furniture();
int layer_UI_3D();

}  // namespace TagLayer
