/*
 * Tells which window edges a press sizes, with corners reaching further along the frame than it is
 * thick.
 */
#include "forms/core/sizing_frame.h"

namespace forms {
namespace {

constexpr int kCornerPx = 16;

}  // namespace

FrameEdges frameEdgesAt(int width, int height, int x, int y) {
  const bool inFrame = x < kFramePx || y < kFramePx || x >= width - kFramePx || y >= height - kFramePx;
  if (!inFrame) return {};
  const FrameEdges corner{x < kCornerPx, x >= width - kCornerPx, y < kCornerPx, y >= height - kCornerPx};
  // In a 100x100 window, (10, 2) gives left and top, (50, 2) only top.
  if ((corner.left || corner.right) && (corner.top || corner.bottom)) return corner;
  return {x < kFramePx, x >= width - kFramePx, y < kFramePx, y >= height - kFramePx};
}

}  // namespace forms
