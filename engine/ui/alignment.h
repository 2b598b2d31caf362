#pragma once
// Where content sits inside a box: three rows by three columns.
namespace eng {

enum class Alignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// Share of the free width to the left: 0 left, 0.5 centre, 1 right.
inline float HorizontalShare(Alignment a) { return static_cast<int>(a) % 3 * 0.5f; }
// Share of the free height above: 0 upper, 0.5 middle, 1 lower.
inline float VerticalShare(Alignment a) { return static_cast<int>(a) / 3 * 0.5f; }

}  // namespace eng
