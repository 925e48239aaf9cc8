/*
 * Loads a floor drawing into rows of equal length and converts between its cells and world x/z.
 * Rows count down from the largest z, so centre and cellAt both flip the row.
 */
#include "Grid.h"

#include <cmath>
#include <fstream>
#include <stdexcept>

namespace dh::housegen {

Grid::Grid(std::vector<std::string> lines, Vec2 origin, float cell)
    : lines_(std::move(lines)), origin_(origin), cell_(cell) {
  for (const auto& l : lines_) cols_ = std::max(cols_, int(l.size()));
  // Short lines are padded as outside, so at can check a column against cols_ alone.
  for (auto& l : lines_) l.resize(cols_, ' ');
}

Grid Grid::read(const std::string& path, Vec2 origin, float cell) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read the floor drawing " + path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return Grid(std::move(lines), origin, cell);
}

char Grid::at(int col, int row) const {
  if (row < 0 || row >= rows() || col < 0 || col >= cols_) return ' ';
  return lines_[row][col];
}

Vec2 Grid::centre(const CellRect& r) const {
  const float x = origin_.x + (r.col + r.cols * 0.5f) * cell_;
  // With ten 1 m rows from z 0, row 0 alone centres on 10 - 0 - 0.5 = 9.5.
  const float z = origin_.y + (rows() - r.row - r.rows * 0.5f) * cell_;
  return Vec2(x, z);
}

char Grid::cellAt(Vec2 xz) const {
  // Floor sends -0.5 to column -1, outside; a bare cast would give column 0.
  const int col = int(std::floor((xz.x - origin_.x) / cell_));
  const int row = rows() - 1 - int(std::floor((xz.y - origin_.y) / cell_));
  return at(col, row);
}

}  // namespace dh::housegen
