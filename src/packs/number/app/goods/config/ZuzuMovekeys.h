// Movement names of the goods mascot's skeleton.
#pragma once

namespace number::goods::ZuzuMovekeys {
constexpr const char* push = "tuiche";              // walking behind the cart
constexpr const char* stop = "tingzhi";             // bringing the cart to a halt
constexpr const char* standbyA = "hi";              // greeting
constexpr const char* instructionsBegin = "zhi";    // instruction gesture (looping)
constexpr const char* instructionsEnd = "fang";     // end of the gesture
constexpr const char* breathing = "huxi";           // idle breathing (looping)
constexpr const char* standbyB = "yiwen";           // puzzled look
}  // namespace number::goods::ZuzuMovekeys
