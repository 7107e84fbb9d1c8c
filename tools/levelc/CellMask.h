#pragma once

#include <vector>

namespace levelc {

/// A yes/no flag per cell of the map grid; cells outside read as `outside`.
class CellMask {
 public:
  CellMask(int width, int height) : width_(width), height_(height), cells_(width * height) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool At(int column, int row) const { return cells_[row * width_ + column]; }
  void Set(int column, int row) { cells_[row * width_ + column] = true; }
  /// Like At, but a cell beyond an edge reads as `outside`.
  bool AtOr(int column, int row, bool outside) const {
    if (column < 0 || row < 0 || column >= width_ || row >= height_) return outside;
    return At(column, row);
  }
  bool Any() const {
    for (bool cell : cells_) {
      if (cell) return true;
    }
    return false;
  }

 private:
  int width_;
  int height_;
  std::vector<bool> cells_;
};

}  // namespace levelc
