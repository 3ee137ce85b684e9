// Global constants shared by every pack: physics scale and limits, angle factors, and the vertex
// attribute flags of the drawing pipeline.
#pragma once

namespace number {

inline constexpr double PTM_RATIO = 32;  // design units per physics length unit
inline constexpr double DEGTORAD = 0.0174532925199432957;
inline constexpr double RADTODEG = 57.295779513082320876;
inline constexpr int b2_maxPolygonVertices = 8;
inline constexpr double b2_epsilon = 1.192093e-7;

inline constexpr int VERTEX_ATTRIB_FLAG_POSITION = 1;
inline constexpr int VERTEX_ATTRIB_FLAG_COLOR = 2;
inline constexpr int VERTEX_ATTRIB_FLAG_TEX_COORDS = 4;

}  // namespace number
