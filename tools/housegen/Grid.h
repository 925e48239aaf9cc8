#pragma once
// A floor drawn as text, one character per square metre: '#' wall, '.' floor, 'S' the stairwell,
// ' ' outside. The first line is the house's north side (largest z). Runs of equal cells are merged into
// rectangles so that a floor becomes a few dozen boxes rather than a thousand.
#include <string>
#include <vector>

#include "platform/Math.h"

namespace dh::housegen {

struct CellRect {
  int col = 0, row = 0, cols = 1, rows = 1;
};

class Grid {
 public:
  Grid(std::vector<std::string> lines, Vec2 origin, float cell);
  static Grid read(const std::string& path, Vec2 origin, float cell);

  int cols() const { return cols_; }
  int rows() const { return int(lines_.size()); }
  char at(int col, int row) const;
  // Rectangles covering exactly the cells for which `take` holds, greedily merged.
  template <class Take>
  std::vector<CellRect> rects(Take take) const;

  // World x/z of a rectangle's centre and its extent in metres.
  Vec2 centre(const CellRect& r) const;
  Vec2 extent(const CellRect& r) const { return Vec2(r.cols * cell_, r.rows * cell_); }
  // The cell at a world point, or ' ' outside the drawing.
  char cellAt(Vec2 xz) const;
  Vec2 origin() const { return origin_; }
  float cell() const { return cell_; }

 private:
  std::vector<std::string> lines_;
  int cols_ = 0;
  Vec2 origin_;
  float cell_;
};

template <class Take>
std::vector<CellRect> Grid::rects(Take take) const {
  std::vector<std::vector<bool>> used(rows(), std::vector<bool>(cols_, false));
  std::vector<CellRect> out;
  for (int r = 0; r < rows(); ++r)
    for (int c = 0; c < cols_; ++c) {
      if (used[r][c] || !take(at(c, r))) continue;
      int w = 1;
      while (c + w < cols_ && !used[r][c + w] && take(at(c + w, r))) ++w;
      int h = 1;
      for (;; ++h) {
        if (r + h >= rows()) break;
        bool full = true;
        for (int k = 0; k < w && full; ++k) full = !used[r + h][c + k] && take(at(c + k, r + h));
        if (!full) break;
      }
      for (int rr = r; rr < r + h; ++rr)
        for (int k = 0; k < w; ++k) used[rr][c + k] = true;
      out.push_back({c, r, w, h});
    }
  return out;
}

}  // namespace dh::housegen
