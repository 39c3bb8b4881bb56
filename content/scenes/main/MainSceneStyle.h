/*
 * Holds the colours and text looks that the main scene's builders share, so a change here reaches
 * each panel that uses the value.
 */
#pragma once

#include "content/ui/UiFactory.h"

namespace Content::MainScene::Style {

inline constexpr Engine::Color Accent{0.98f, 0.72f, 0.18f, 1.0f};
inline constexpr Engine::Color Calm{0.25f, 0.55f, 0.85f, 1.0f};
inline constexpr Engine::Color Danger{0.85f, 0.27f, 0.25f, 1.0f};
inline constexpr Engine::Color Bar{0.12f, 0.14f, 0.2f, 0.92f};
/* Black at 0.6 alpha: what lies behind a full-screen layer of this colour still shows at 0.4 of
   its strength. */
inline constexpr Engine::Color Dim{0.0f, 0.0f, 0.0f, 0.6f};
inline constexpr Engine::Color PanelColor{0.16f, 0.19f, 0.27f, 0.97f};
inline constexpr Engine::Color Blur{0.1f, 0.1f, 0.12f, 0.65f};

inline const TextLook Title{200.0f, {1.0f, 0.95f, 0.8f, 1.0f}, true};
inline const TextLook Heading{110.0f, Engine::Color::White(), true};
inline const TextLook ButtonText{90.0f, {0.15f, 0.1f, 0.05f, 1.0f}, true};
inline const TextLook Body{70.0f, Engine::Color::White(), true};
inline const TextLook Caption{46.0f, Engine::Color::White(), true};

}
