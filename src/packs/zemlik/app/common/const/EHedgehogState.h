// States of the semicircle scene's hedgehog.
#pragma once

namespace zemlik::EHedgehogState {

constexpr const char* TAG = "EHedgehogState";
constexpr int Normal = 1;  // standing
constexpr int Walk = 2;
constexpr int Stop = 3;
constexpr int Scare = 4;   // frightened

}  // namespace zemlik::EHedgehogState
