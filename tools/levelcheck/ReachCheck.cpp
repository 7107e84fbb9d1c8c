#include "tools/levelcheck/ReachCheck.h"

#include <algorithm>
#include <cmath>
#include <queue>
#include <set>

#include "level/LevelCodes.h"
#include "tools/levelcheck/JumpReach.h"
#include "tools/levelcheck/LevelChecker.h"

namespace levelcheck {

namespace {

using engine::JsonNode;

/// Required jumps keep this share of the hero's reach in hand.
constexpr double kReachShare = 0.8;
constexpr double kPixelsPerUnit = 100.0;
// Cell sizes in whole pixels, so that cell edges fall exactly on the file's pixel numbers.
constexpr int kClassicCellPixels = 56;
constexpr int kModernCellPixels = 32;
// A finish pole's foot may be set into the ground it stands on (the pole rises from its origin
// a classic tile up): its goal is the first open cell above.
constexpr int kPoleFootCells = 2;

// Classic item codes that place no solid block (markers, pickups, hazards, invisible blocks).
using namespace LevelCodes;
const std::set<int> kClassicItemsNotSolid = {
    kCoinBoxHidden, kSpring,        kCoin,          kNothing,  kFinishFlag, kBarUpDown,
    kFireUpDown,    kLimitMonsterA, kLimitMonsterB, kBayChong, kHeroStart,  kMushroomLiveHiddenBox,
    kGunBullet,     kFireRotate,    kGameKey};
const std::set<int> kClassicGoalItems = {kFinishFlag, kGameKey};

const JumpReach& Reach() {
  static const JumpReach reach;
  return reach;
}

JsonNode Objects(const JsonNode& layer) {
  const JsonNode objects = layer["objects"];
  return objects.IsArray() ? objects : JsonNode();
}

double Number(const JsonNode& object, const char* key) {
  const JsonNode number = object[key];
  return number.IsNumber() ? number.AsDouble() : 0.0;
}

}  // namespace

ReachCheck::ReachCheck(int width, int height, int cellPixels)
    : width_(width),
      height_(height),
      cellPixels_(cellPixels),
      cellSize_(cellPixels / kPixelsPerUnit),
      solid_(width * height, false),
      trap_(width * height, false) {}

void ReachCheck::Run(const JsonNode& map, Dialect dialect, Report& report) {
  const bool classic = dialect == Dialect::kClassic;
  ReachCheck check(map["width"].AsInt(), map["height"].AsInt(),
                   classic ? kClassicCellPixels : kModernCellPixels);
  if (classic) {
    check.MarkClassic(map);
  } else {
    check.MarkModern(map);
  }
  if (!check.start_ || check.goals_.empty()) return;  // reported by the structural checks
  const std::optional<Cell> start = check.LandingBelow(*check.start_);
  if (start) {
    for (Cell goal : check.goals_) {
      for (int cell = 0; cell < kPoleFootCells && check.Solid(goal.first, goal.second); ++cell) {
        --goal.second;
      }
      const std::optional<Cell> landing = check.LandingBelow(goal);
      if (landing && check.Reaches(*start, *landing)) return;
    }
  }
  report.Error(
      "the finish cannot be reached from the start with jumps within 80 % of the "
      "hero's reach (walking, dropping and tap jumps on ground and blocks)");
}

void ReachCheck::MarkClassic(const JsonNode& map) {
  for (const JsonNode layer : map["layers"]) {
    const std::string name = StringField(layer, "name");
    if (name == kColliderLayer) {
      for (const JsonNode object : Objects(layer)) {
        if (!object["polygon"].Exists()) continue;
        double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
        for (const JsonNode vertex : object["polygon"]) {
          left = std::min(left, Number(vertex, "x"));
          right = std::max(right, Number(vertex, "x"));
          top = std::min(top, Number(vertex, "y"));
          bottom = std::max(bottom, Number(vertex, "y"));
        }
        MarkPixelBox(Number(object, "x") + left, Number(object, "y") + top, right - left,
                     bottom - top);
      }
    }
    if (name != kItemLayer && name != kMonsterLayer) continue;
    const JsonNode data = layer["data"];
    for (size_t i = 0; i < data.Count(); ++i) {
      const long long id = data[i].IsWholeNumber() ? data[i].AsInt64() : 0;
      const Cell cell{static_cast<int>(i % width_), static_cast<int>(i / width_)};
      if (id == 0) continue;
      if (name == kMonsterLayer) {
        if (id == kBoss) goals_.push_back(cell);
        continue;
      }
      if (id == kHeroStart) start_ = cell;
      if (kClassicGoalItems.contains(id)) goals_.push_back(cell);
      if (!kClassicItemsNotSolid.contains(id)) MarkCell(cell.first, cell.second);
    }
  }
}

void ReachCheck::MarkModern(const JsonNode& map) {
  for (const JsonNode layer : map["layers"]) {
    const std::string name = StringField(layer, "name");
    for (const JsonNode object : Objects(layer)) {
      const double x = Number(object, "x");
      const double y = Number(object, "y");
      if (name == "physics") MarkPixelBox(x, y, Number(object, "width"), Number(object, "height"));
      // Spikes and lava are solid, but deadly: never stood on, and a fall into them ends there.
      if (name == "trap") {
        MarkPixelBox(x, y, Number(object, "width"), Number(object, "height"), true);
      }
      if (name == "bonus_blocks" || name == "destroyable_blocks") {
        const Cell cell = PixelCell(x, y);
        MarkCell(cell.first, cell.second);
      }
      if (name == "player") start_ = PixelCell(x, y);
      // A finish on a cell's floor belongs to the cell above that floor.
      if (name == "finish") goals_.push_back(PixelCell(x, y - 1));
    }
  }
}

int ReachCheck::CellIndex(double cells, int count) {
  // Anything off the map (or not a number) lands one cell outside it, a value an int holds.
  if (!(cells >= 0)) return -1;
  return cells >= count ? count : static_cast<int>(cells);
}

ReachCheck::Cell ReachCheck::PixelCell(double x, double y) const {
  const double cellPixels = cellPixels_;
  return {CellIndex(std::floor(x / cellPixels), width_),
          CellIndex(std::floor(y / cellPixels), height_)};
}

void ReachCheck::MarkPixelBox(double x, double y, double width, double height, bool trap) {
  const double cellPixels = cellPixels_;
  // Only the part of the box on the map is walked.
  const int firstColumn = std::max(0, CellIndex(std::floor(x / cellPixels), width_));
  const int firstRow = std::max(0, CellIndex(std::floor(y / cellPixels), height_));
  const int lastColumn =
      std::min(width_ - 1, CellIndex(std::ceil((x + width) / cellPixels) - 1, width_));
  const int lastRow =
      std::min(height_ - 1, CellIndex(std::ceil((y + height) / cellPixels) - 1, height_));
  for (int row = firstRow; row <= lastRow; ++row) {
    for (int column = firstColumn; column <= lastColumn; ++column) MarkCell(column, row, trap);
  }
}

void ReachCheck::MarkCell(int column, int row, bool trap) {
  if (column >= 0 && row >= 0 && column < width_ && row < height_) {
    solid_[row * width_ + column] = true;
    if (trap) trap_[row * width_ + column] = true;
  }
}

bool ReachCheck::Trap(int column, int row) const {
  return Solid(column, row) && trap_[row * width_ + column];
}

bool ReachCheck::Solid(int column, int row) const {
  if (column < 0 || row < 0 || column >= width_ || row >= height_) return false;
  return solid_[row * width_ + column];
}

bool ReachCheck::Standing(int column, int row) const {
  return column >= 0 && column < width_ && row >= 0 && !Solid(column, row) &&
         Solid(column, row + 1) && !Trap(column, row + 1);
}

std::optional<ReachCheck::Cell> ReachCheck::LandingBelow(Cell cell) const {
  for (int row = cell.second; row < height_; ++row) {
    if (Solid(cell.first, row)) return std::nullopt;  // inside or under a solid cell
    if (Standing(cell.first, row)) return Cell{cell.first, row};
  }
  return std::nullopt;  // falls out of the map
}

bool ReachCheck::CanJump(Cell from, Cell to) const {
  const double rise = (from.second - to.second) * cellSize_;
  if (rise > kReachShare * Reach().Height()) return false;
  const double distance = std::abs(to.first - from.first) * cellSize_;
  return distance <= kReachShare * Reach().DistanceAtRise(rise);
}

bool ReachCheck::Reaches(Cell start, Cell goal) const {
  std::vector<Cell> standing;
  for (int row = 0; row < height_; ++row) {
    for (int column = 0; column < width_; ++column) {
      if (Standing(column, row)) standing.push_back({column, row});
    }
  }
  std::set<Cell> seen{start};
  std::queue<Cell> open;
  open.push(start);
  while (!open.empty()) {
    const Cell here = open.front();
    open.pop();
    if (here == goal) return true;
    auto visit = [&](Cell next) {
      if (seen.insert(next).second) open.push(next);
    };
    for (int step : {-1, 1}) {
      // Walking on, or off an edge and down.
      const Cell side{here.first + step, here.second};
      if (!Solid(side.first, side.second)) {
        if (const std::optional<Cell> landing = LandingBelow(side)) visit(*landing);
      }
    }
    for (const Cell& target : standing) {
      if (!seen.contains(target) && CanJump(here, target)) visit(target);
    }
  }
  return false;
}

}  // namespace levelcheck
