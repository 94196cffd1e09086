// The tile grid and the tile parameters' derivations: pure arithmetic, no dialog.
#include "PrintDialog/ZAVPrintTileGrid.h"
#include "ZAVPrintTileParameters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The first row divides 450 by 200 to get 2.25, hence 3 columns, and 300 by 200 to get 1.5, hence
// 2 rows. An exact multiple must not gain an extra tile, and an empty image is raised to one cell.
TEST(TileGrid, ColumnsAndRowsAreTheImageOverTheTileRoundedUp) {
  struct Row {
    const char* name;
    float imageW, imageH, tileW, tileH;
    int columns, rows;
  } rows[] = {
      {"450 x 300 under 200 x 200", 450.f, 300.f, 200.f, 200.f, 3, 2},
      {"an exact multiple", 400.f, 200.f, 200.f, 100.f, 2, 2},
      {"smaller than one tile", 50.f, 50.f, 200.f, 200.f, 1, 1},
      {"an empty image still has one cell", 0.f, 0.f, 10.f, 10.f, 1, 1},
      {"A4 sheet image under the A4 tile of 5 mm margins", 210.f, 297.f, 196.f, 283.f, 2, 2},
      {"ten thousand cells are the most", 1000.f, 1000.f, 10.f, 10.f, 100, 100},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto grid = ZAVPrintTileGrid::Make(row.imageW, row.imageH, row.tileW, row.tileH);
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->columns, row.columns);
    EXPECT_EQ(grid->rows, row.rows);
  }
}

// Refusal comes back as an empty result, so callers must test it before using the grid. The last
// row needs 101 columns, as 100.1 is rounded up, and with 100 rows that makes 10,100 cells. A tile
// of 0.001 would need 450,000 columns.
TEST(TileGrid, UnusableTilesOrGridsAreRefused) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  struct Row {
    const char* name;
    float imageW, imageH, tileW, tileH;
  } rows[] = {
      {"a zero tile width", 450.f, 300.f, 0.f, 200.f},
      {"a tile of 0.001 mm", 450.f, 300.f, 0.001f, 200.f},
      {"a negative tile height", 450.f, 300.f, 200.f, -5.f},
      {"a NaN tile", 450.f, 300.f, nan, 200.f},
      {"an infinite image", inf, 300.f, 200.f, 200.f},
      {"a negative image", -1.f, 300.f, 200.f, 200.f},
      {"more than ten thousand cells", 1001.f, 1000.f, 10.f, 10.f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_FALSE(ZAVPrintTileGrid::Make(row.imageW, row.imageH, row.tileW, row.tileH));
  }
}

// With 3 columns the index is row * 3 + column, so index 5 is column 2 of row 1 and starts at
// (400, 200). The cells keep their full size, which is why the last column ends at 600 for an
// image 450 wide.
TEST(TileGrid, CellsCountRowByRowFromTheLowerLeftAndTheLastReachBeyondTheImage) {
  const auto grid = ZAVPrintTileGrid::Make(450.f, 300.f, 200.f, 200.f);
  ASSERT_TRUE(grid);
  ASSERT_EQ(grid->Count(), 6);
  struct Row {
    int index, column, row;
    float x0, y0, x1, y1;
  } cells[] = {{0, 0, 0, 0, 0, 200, 200},   {1, 1, 0, 200, 0, 400, 200}, {2, 2, 0, 400, 0, 600, 200},
               {3, 0, 1, 0, 200, 200, 400}, {5, 2, 1, 400, 200, 600, 400}};
  for (const Row& c : cells) {
    SCOPED_TRACE(c.index);
    const ZAVPrintTileCell cell = grid->Cell(c.index);
    EXPECT_EQ(cell.column, c.column);
    EXPECT_EQ(cell.row, c.row);
    EXPECT_FLOAT_EQ(cell.x0, c.x0);
    EXPECT_FLOAT_EQ(cell.y0, c.y0);
    EXPECT_FLOAT_EQ(cell.x1, c.x1);
    EXPECT_FLOAT_EQ(cell.y1, c.y1);
  }
  // Width and height are those of the grid, 3 * 200 and 2 * 200, and not those of the image.
  EXPECT_FLOAT_EQ(grid->Width(), 600.f);
  EXPECT_FLOAT_EQ(grid->Height(), 400.f);
}

// A cell owns its left and lower edges but not the right and upper ones: x = 200 is already column
// 1, and x = 600 is outside. The point (450, 350) lies above the image but still in the grid, in
// cell 5. Just below zero, -0.1 must not be cut to column 0.
TEST(TileGrid, APointFindsItsCellAndPointsOutsideOrNotANumberFindNone) {
  const auto grid = ZAVPrintTileGrid::Make(450.f, 300.f, 200.f, 200.f);
  ASSERT_TRUE(grid);
  const double nan = std::nan("");
  struct Row {
    double x, y;
    int index;
  } rows[] = {{450, 350, 5}, {0, 0, 0}, {199.9, 0, 0}, {200, 0, 1}, {599.9, 399.9, 5}, {600, 10, -1},
              {10, 400, -1}, {-0.1, 10, -1}, {10, -0.1, -1}, {nan, 10, -1}, {10, nan, -1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.x) + ", " + std::to_string(row.y));
    EXPECT_EQ(grid->IndexAt(row.x, row.y), row.index);
  }
}

TEST(TileGrid, ASheetsFlagsStartAfterTheCellsOfTheSheetsBeforeIt) {
  // The flags of all sheets share one array. The first sheet has 6 cells, so those of the second
  // start at 6.
  const int counts[] = {6, 4};
  EXPECT_EQ(ZAVPrintTileFlagOffset(counts, 2, 0), 0);
  EXPECT_EQ(ZAVPrintTileFlagOffset(counts, 2, 1), 6);
  EXPECT_EQ(ZAVPrintTileFlagOffset(counts, 2, 2), 0);  // beyond the counts
  EXPECT_EQ(ZAVPrintTileFlagOffset(nullptr, 0, 1), 0);

  // A flag of 1 drops a cell and 0 keeps it. Having no flags differs from having too few: without
  // an array each cell prints, but a cell past the end of an existing one does not.
  const int flags[] = {0, 1, 0};
  EXPECT_TRUE(ZAVPrintTileIsKept(flags, 3, 0));
  EXPECT_FALSE(ZAVPrintTileIsKept(flags, 3, 1));
  EXPECT_FALSE(ZAVPrintTileIsKept(flags, 3, 3));  // flags exist but miss the cell
  EXPECT_TRUE(ZAVPrintTileIsKept(nullptr, 0, 7));  // no flags: every cell prints
}

// The derivations keep counts, overlaps, position and size in agreement with the mode.
TEST(TileParameters, EachModeDerivesTheOthersFromItsOwnItems) {
  // One object goes through all the steps below, so each step starts from the values the one
  // before left.
  const float imageW = 450.f, imageH = 300.f, sheetW = 210.f, sheetH = 297.f;
  ZAVPrintTileParameters p;
  p.SetPosition(7.f, 7.f);
  p.SetSize(196.f, 283.f);
  // The counts come from the size: 450 / 196 is 2.3 and gives 3, and 300 / 283 is 1.06 and gives
  // 2.
  p.UpdateTileCountDef(imageW, imageH, sheetW, sheetH);
  int h, v;
  p.GetTileCount(h, v);
  EXPECT_EQ(h, 3);
  EXPECT_EQ(v, 2);

  // Centred: the size the counts need, in the middle of the sheet.
  p.SetTileMode(2);
  p.SetTileCount(4, 2);
  // Here the counts lead: 450 / 4 is 112.5 and 300 / 2 is 150, and any position set earlier gives
  // way to the centre.
  p.UpdateTilePosDef(imageW, imageH, sheetW, sheetH);
  float x, y, w, hh;
  p.GetSize(w, hh);
  p.GetPosition(x, y);
  EXPECT_FLOAT_EQ(w, 112.5f);
  EXPECT_FLOAT_EQ(hh, 150.f);
  EXPECT_FLOAT_EQ(x, (210.f - 112.5f) / 2.f);
  EXPECT_FLOAT_EQ(y, (297.f - 150.f) / 2.f);

  // Overlaps: the share of the sheet outside the tile on each side; the size they
  // give back covers the image with no more tiles than the counts.
  p.SetTileMode(1);
  // The percentages are cut, not rounded. At 24 % the tile is 52 % of 297, or 154.4 high, and two
  // rows cover 300. Rounded to 25 % it would be 148.5 high and need a third row.
  p.UpdateTileOverlapDef(imageW, imageH, sheetW, sheetH);
  int oh, ov;
  p.GetOverlap(oh, ov);
  EXPECT_EQ(oh, 23);  // (210 - 112.5) / 420 = 23.2 %
  EXPECT_EQ(ov, 24);  // (297 - 150) / 594 = 24.7 %
  // The position step must come before the count step, since it turns the overlaps into the size
  // that the counts are then taken from.
  p.UpdateTilePosDef(imageW, imageH, sheetW, sheetH);
  p.UpdateTileCountDef(imageW, imageH, sheetW, sheetH);
  p.GetTileCount(h, v);
  EXPECT_EQ(h, 4);
  EXPECT_EQ(v, 2);

  // Position mode keeps the rectangle on the sheet.
  p.SetTileMode(0);
  // Three columns need a width of 150, which from x = 150 would end at 300 on a sheet of 210. The
  // position has to move back to 60 or less.
  p.SetPosition(150.f, 0.f);
  p.SetTileCount(3, 2);
  p.UpdateTilePosDef(imageW, imageH, sheetW, sheetH);
  p.GetPosition(x, y);
  p.GetSize(w, hh);
  EXPECT_FLOAT_EQ(w, 150.f);
  EXPECT_LE(x + w, sheetW);
}

TEST(TileParameters, NoDerivationDividesByAZeroSheetOrImage) {
  ZAVPrintTileParameters p;
  p.SetTileMode(1);
  p.SetOverlap(10, 10);
  // A tile of size zero is set as well, so image over tile would be 0 / 0 if a derivation divided
  // unguarded.
  p.SetSize(0.f, 0.f);
  for (int mode : {0, 1, 2}) {
    p.SetTileMode(mode);
    p.UpdateTileCountDef(0.f, 0.f, 0.f, 0.f);
    p.UpdateTileOverlapDef(0.f, 0.f, 0.f, 0.f);
    p.UpdateTilePosDef(0.f, 0.f, 0.f, 0.f);
  }
  int h, v;
  p.GetTileCount(h, v);
  EXPECT_EQ(h, 1);
  EXPECT_EQ(v, 1);
  float x, y;
  p.GetPosition(x, y);
  // A division by zero would show here as infinity or NaN, which later steps would carry along.
  // The counts must stay at 1 or more for the same reason.
  EXPECT_TRUE(std::isfinite(x) && std::isfinite(y));
}

}  // namespace
