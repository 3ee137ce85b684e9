// The drawing pack's game modes.
#pragma once

namespace zemlik::EGameMode {

constexpr const char* TAG = "EGameMode";
constexpr int Normal = 0;    // the home page offers dot drawing and free drawing
constexpr int DotMagic = 1;  // dot drawing: tapped dots on a shape show a picture
constexpr int Ligature = 2;  // free drawing

}  // namespace zemlik::EGameMode
