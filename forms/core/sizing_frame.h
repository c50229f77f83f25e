#pragma once

namespace forms {

// The sizing frame that the run time draws on each side of the client area.
inline constexpr int kFramePx = 4;

// The edges that a press on the frame sizes. Near a corner, along either
// edge, it sizes both; no edge off the frame.
struct FrameEdges {
  bool left = false;
  bool right = false;
  bool top = false;
  bool bottom = false;

  bool any() const { return left || right || top || bottom; }
};

// For a point of a window `width` x `height` pixels, from its top-left corner.
FrameEdges frameEdgesAt(int width, int height, int x, int y);

}  // namespace forms
