// MenuColors: the menus' palette, shared by the screens' builders (game/scene) and the
// menus' own components, which colour their pieces as they go.
#pragma once

#include "engine/math/MathTypes.h"

// A bright, saturated palette; text is white with a dark rim unless said otherwise.
namespace MenuColors {
inline constexpr engine::Color32 White{255, 255, 255, 255};
inline constexpr engine::Color32 Ink{38, 36, 72, 255};
inline constexpr engine::Color32 Shade{20, 24, 70, 150};
inline constexpr engine::Color32 Card{255, 255, 255, 235};
inline constexpr engine::Color32 Sky{36, 128, 232, 232};
inline constexpr engine::Color32 Night{58, 36, 150, 238};
inline constexpr engine::Color32 Sunset{255, 150, 40, 235};
inline constexpr engine::Color32 Dusk{70, 78, 140, 238};
inline constexpr engine::Color32 Green{62, 204, 88, 255};
inline constexpr engine::Color32 DeepGreen{30, 150, 60, 255};
inline constexpr engine::Color32 Yellow{255, 208, 40, 255};
inline constexpr engine::Color32 Orange{255, 136, 36, 255};
inline constexpr engine::Color32 Red{238, 64, 82, 255};
inline constexpr engine::Color32 Blue{40, 150, 255, 255};
inline constexpr engine::Color32 Purple{150, 84, 232, 255};
inline constexpr engine::Color32 Pink{255, 92, 170, 255};
} // namespace MenuColors
