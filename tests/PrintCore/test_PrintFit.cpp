// The fit rule: orientation, best rotation, the fitting scale and its band,
// centring, rolls, and the guards that answer "no fit" instead of a NaN scale.
#include "ZAVPrintFit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kTol = 1e-3f;

// A4 (210 x 297) with 10 mm margins all round: a printable area of 190 x 277.
ZAVPrintFitInput A4(float imageWidth, float imageHeight) {
  ZAVPrintFitInput in;
  in.formWidth = 210.f;
  in.formHeight = 297.f;
  in.margins = {10.f, 10.f, 10.f, 10.f};
  in.imageWidth = imageWidth;
  in.imageHeight = imageHeight;
  return in;
}

// A roll of 610 mm with a nominal length of 1220 mm and 10 mm margins.
ZAVPrintFitInput Roll(float imageWidth, float imageHeight) {
  ZAVPrintFitInput in = A4(imageWidth, imageHeight);
  in.formWidth = 610.f;
  in.formHeight = 1220.f;
  in.isRoll = true;
  return in;
}

struct Expected {
  int orientation;
  int rotation;
  bool refit;
  float scale;
  float x;
  float y;
};

void ExpectPlacement(const ZAVPrintFitResult& r, const Expected& e) {
  EXPECT_TRUE(r.fits);
  EXPECT_EQ(r.orientation, e.orientation);
  EXPECT_EQ(r.rotation, e.rotation);
  EXPECT_EQ(r.refit, e.refit);
  EXPECT_NEAR(r.scale, e.scale, kTol);
  EXPECT_NEAR(r.x, e.x, kTol);
  EXPECT_NEAR(r.y, e.y, kTol);
}

// --- Placement: orientation, rotation, centring ---

TEST(PrintFit, PlacementTable) {
  struct Row {
    const char* name;
    ZAVPrintFitInput in;
    Expected out;
  };
  auto with = [](ZAVPrintFitInput in, int orientation, int rotation, int mapToPaper) {
    in.orientation = orientation;
    in.rotation = rotation;
    in.mapToPaper = mapToPaper;
    in.x = 3.f;
    in.y = 4.f;
    return in;
  };
  const Row rows[] = {
      // 100 x 50 turned to 50 x 100: fit = min(190/50, 277/100) = 2.77, the height
      // limits, so the image is centred across: x = 10 + (190 - 138.5)/2.
      {"best rotation on portrait turns a wide image", with(A4(100, 50), 0, 4, 1), {0, 1, true, 2.77f, 35.75f, 10.f}},
      {"best rotation on portrait keeps a tall image", with(A4(50, 100), 0, 4, 1), {0, 0, true, 2.77f, 35.75f, 10.f}},
      // On landscape paper (297 x 210) a tall image is turned to lie wide.
      {"best rotation on landscape turns a tall image", with(A4(50, 100), 1, 4, 1), {1, 1, true, 2.77f, 10.f, 35.75f}},
      {"best rotation on landscape keeps a wide image", with(A4(100, 50), 1, 4, 1), {1, 0, true, 2.77f, 10.f, 35.75f}},
      {"best rotation of a square image", with(A4(100, 100), 0, 4, 1), {0, 0, true, 1.9f, 10.f, 53.5f}},
      // fit = 190/100 = 1.9, the width limits: centred up and down, y = 10 + (277 - 95)/2.
      {"rotation 0, fit in page, centred vertically", with(A4(100, 50), 0, 0, 1), {0, 0, true, 1.9f, 10.f, 101.f}},
      {"rotation 2 does not turn", with(A4(100, 50), 0, 2, 1), {0, 2, true, 1.9f, 10.f, 101.f}},
      {"rotation 1 turns", with(A4(100, 50), 0, 1, 1), {0, 1, true, 2.77f, 35.75f, 10.f}},
      {"rotation 3 turns", with(A4(100, 50), 0, 3, 1), {0, 3, true, 2.77f, 35.75f, 10.f}},
      {"an unknown rotation is kept and does not turn", with(A4(100, 50), 0, 7, 1), {0, 7, true, 1.9f, 10.f, 101.f}},
      // Automatic orientation follows the image: landscape for wider than tall.
      {"automatic, wide image: landscape", with(A4(100, 50), 2, 0, 1), {1, 0, true, 2.77f, 10.f, 35.75f}},
      {"automatic, tall image: portrait", with(A4(50, 100), 2, 0, 1), {0, 0, true, 2.77f, 35.75f, 10.f}},
      {"automatic, square image: portrait", with(A4(100, 100), 2, 0, 1), {0, 0, true, 1.9f, 10.f, 53.5f}},
      {"automatic then best rotation", with(A4(100, 50), 2, 4, 1), {1, 0, true, 2.77f, 10.f, 35.75f}},
      // An unknown orientation does not turn the paper, and best rotation gives 0.
      {"unknown orientation", with(A4(100, 50), 5, 4, 1), {5, 0, true, 1.9f, 10.f, 101.f}},
      // Equal ratios: the "height limits" branch, which centres by nothing.
      {"equal ratios", with(A4(95, 138.5f), 0, 0, 1), {0, 0, true, 2.f, 10.f, 10.f}},
      // Unequal margins: centring is within the printable area.
      {"unequal margins", [&] { auto in = with(A4(100, 50), 0, 0, 1); in.margins = {20, 0, 30, 5}; return in; }(),
       {0, 0, true, 1.9f, 20.f, 5.f + (262.f - 95.f) / 2.f}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ExpectPlacement(ZAVComputePrintFit(row.in), row.out);
  }
}

TEST(PrintFit, PaperAndImageAsTheyLie) {
  ZAVPrintFitInput in = A4(100, 50);
  in.orientation = 1;
  in.rotation = 1;
  const ZAVPrintFitResult r = ZAVComputePrintFit(in);
  EXPECT_EQ(r.paperWidth, 297.f);
  EXPECT_EQ(r.paperHeight, 210.f);
  EXPECT_EQ(r.sheetWidth, 297.f);
  EXPECT_EQ(r.sheetHeight, 210.f);
  EXPECT_EQ(r.rollLength, 0.f);
  EXPECT_EQ(r.imageWidth, 50.f);
  EXPECT_EQ(r.imageHeight, 100.f);
  EXPECT_NEAR(r.printedWidth, r.scale * 50.f, kTol);
  EXPECT_NEAR(r.printedHeight, r.scale * 100.f, kTol);
}

TEST(PrintFit, FitToAStandardFormat) {
  // The scale that fills a portrait form: 400 x 200 is turned to lie like the
  // paper, k = min(210/200, 297/400) = 0.7425.
  ZAVPrintFitInput in = A4(400, 200);
  in.margins = {};
  in.rotation = ZAVPrintBestRotation;
  const ZAVPrintFitResult r = ZAVComputePrintFit(in);
  EXPECT_TRUE(r.fits);
  EXPECT_FLOAT_EQ(r.fitScale, 0.7425f);
  // An image without size has no such scale: the caller keeps its own.
  in.imageWidth = 0.f;
  EXPECT_FALSE(ZAVComputePrintFit(in).fits);
}

// --- The band ---

TEST(PrintFit, BandIsStrictAndOnlyForUserPlacement) {
  // 95 x 50 on A4: fit = min(190/95, 277/50) = 2 exactly, so q is exact.
  struct Row {
    const char* name;
    float scale;
    int mapToPaper;
    bool tiling;
    bool bandRefit;
    bool refit;
  };
  const Row rows[] = {
      {"q 1.4 keeps", 2.8f, 0, false, true, false},
      {"q 1.5 exactly keeps", 3.0f, 0, false, true, false},
      {"q just above 1.5 refits", 3.02f, 0, false, true, true},
      {"q 1.6 refits", 3.2f, 0, false, true, true},
      {"q 0.1 exactly keeps", 0.2f, 0, false, true, false},
      {"q just below 0.1 refits", 0.19f, 0, false, true, true},
      {"scale 0 refits", 0.f, 0, false, true, true},
      {"a negative scale refits", -1.f, 0, false, true, true},
      {"a NaN scale refits", kNaN, 0, false, true, true},
      {"an infinite scale refits", kInf, 0, false, true, true},
      {"tiling on keeps", 3.2f, 0, true, true, false},
      {"tiling on keeps a tiny scale", 0.01f, 0, true, true, false},
      {"no fitting keeps", 3.2f, 2, false, true, false},
      {"no fitting keeps a tiny scale", 0.001f, 2, false, true, false},
      {"band off keeps", 3.2f, 0, false, false, false},
      {"fit in page refits within the band", 2.5f, 1, false, true, true},
      {"fit in page refits with tiling on", 2.5f, 1, true, false, true},
      {"an unknown map-to-paper is under the band", 3.2f, 3, false, true, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ZAVPrintFitInput in = A4(95, 50);
    in.scale = row.scale;
    in.mapToPaper = row.mapToPaper;
    in.tiling = row.tiling;
    in.bandRefit = row.bandRefit;
    in.x = 3.f;
    in.y = 4.f;
    const ZAVPrintFitResult r = ZAVComputePrintFit(in);
    EXPECT_TRUE(r.fits);
    EXPECT_EQ(r.fitScale, 2.f);
    EXPECT_EQ(r.refit, row.refit);
    if (row.refit) {
      EXPECT_EQ(r.scale, 2.f);
      EXPECT_EQ(r.x, 10.f);
      EXPECT_NEAR(r.y, 10.f + (277.f - 100.f) / 2.f, kTol);
    } else {
      // Kept exactly as given, a NaN included.
      EXPECT_TRUE(r.scale == row.scale || (std::isnan(r.scale) && std::isnan(row.scale)));
      EXPECT_EQ(r.x, 3.f);
      EXPECT_EQ(r.y, 4.f);
    }
  }
}

// --- Rolls ---

TEST(PrintFit, RollIsNotCentredAlongItsLength) {
  // 500 x 200 on a roll 610 wide: fit = min(590/500, 1200/200) = 1.18, the width
  // limits. A cut sheet would be centred up and down; a roll is not.
  ZAVPrintFitInput in = Roll(500, 200);
  in.mapToPaper = 1;
  ZAVPrintFitResult r = ZAVComputePrintFit(in);
  ExpectPlacement(r, {0, 0, true, 1.18f, 10.f, 10.f});
  // The sheet cut from the roll: 200 x 1.18 x 1.1 + 10 + 10.
  EXPECT_NEAR(r.rollLength, 279.6f, kTol);
  EXPECT_EQ(r.sheetWidth, 610.f);
  EXPECT_NEAR(r.sheetHeight, 279.6f, kTol);
  EXPECT_EQ(r.paperHeight, 1220.f);

  in.isRoll = false;
  ExpectPlacement(ZAVComputePrintFit(in), {0, 0, true, 1.18f, 10.f, 10.f + (1200.f - 236.f) / 2.f});

  // Fed in landscape the roll runs across: x is not centred, y still is.
  in = Roll(200, 500);
  in.orientation = 1;
  in.mapToPaper = 1;
  r = ZAVComputePrintFit(in);
  ExpectPlacement(r, {1, 0, true, 1.18f, 10.f, 10.f});
  EXPECT_NEAR(r.sheetWidth, 279.6f, kTol);
  EXPECT_EQ(r.sheetHeight, 610.f);

  // Across the roll the image is still centred when its length limits.
  in = Roll(100, 2400);
  in.mapToPaper = 1;
  r = ZAVComputePrintFit(in);
  ExpectPlacement(r, {0, 0, true, 0.5f, 10.f + (590.f - 50.f) / 2.f, 10.f});
  EXPECT_NEAR(r.rollLength, 2400.f * 0.5f * 1.1f + 20.f, kTol);
}

// --- Sheet mode: the viewer's and the preview's sheet ---

TEST(PrintFit, SheetTable) {
  struct Row {
    const char* name;
    ZAVPrintFitInput in;
    float sheetWidth, sheetHeight;
    float scale, x, y, printedWidth, printedHeight;
  };
  auto sheet = [](ZAVPrintFitInput in, int orientation, int rotation, int mapToPaper, float scale) {
    in.mode = ZAVPrintFitMode::Sheet;
    in.orientation = orientation;
    in.rotation = rotation;
    in.mapToPaper = mapToPaper;
    in.scale = scale;
    in.x = 3.f;
    in.y = 4.f;
    return in;
  };
  ZAVPrintFitInput roll1000 = Roll(500, 2000);
  roll1000.formHeight = 1000.f;
  ZAVPrintFitInput square = Roll(300, 100);
  square.formHeight = 610.f;
  const Row rows[] = {
      {"A4 landscape is 297 x 210", sheet(A4(100, 50), 1, 0, 0, 1), 297, 210, 1, 3, 4, 100, 50},
      {"best rotation on portrait turns 300 x 100", sheet(A4(300, 100), 0, 4, 0, 1), 210, 297, 1, 3, 4, 100, 300},
      {"best rotation uses the scaled size", sheet(A4(300, 100), 0, 4, 0, 0.5f), 210, 297, 0.5f, 3, 4, 50, 150},
      // The sheet is grown with the given scale: 2000 x 1.1 + 20.
      {"a roll grows to 1.1 image + margins", sheet(roll1000, 0, 0, 0, 1), 610, 2220, 1, 3, 4, 500, 2000},
      // A square unrolled roll grows in height.
      {"a square roll grows in height", sheet(square, 0, 0, 0, 1), 610, 130, 1, 3, 4, 300, 100},
      // Fit in page on 190 x 277: k = 1.9, 190 x 190, y = 10 + 43.5.
      {"fit in page centres", sheet(A4(100, 100), 0, 0, 1, 1), 210, 297, 1.9f, 10, 53.5f, 190, 190},
      // On a roll the fitted image sits at the margins, against the grown sheet:
      // the sheet is 2000 x 0.5 x 1.1 + 20 = 1120 high, k = min(590/500, 1100/2000).
      {"fit in page on a roll sits at the margins", sheet(roll1000, 0, 0, 1, 0.5f), 610, 1120, 0.55f, 10, 10, 275, 1100},
      // No band in Sheet mode: a far-off scale is shown as it is.
      {"no band", sheet(A4(100, 100), 0, 0, 0, 50), 210, 297, 50, 3, 4, 5000, 5000},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const ZAVPrintFitResult r = ZAVComputePrintFit(row.in);
    EXPECT_NEAR(r.sheetWidth, row.sheetWidth, kTol);
    EXPECT_NEAR(r.sheetHeight, row.sheetHeight, kTol);
    EXPECT_NEAR(r.scale, row.scale, kTol);
    EXPECT_NEAR(r.x, row.x, kTol);
    EXPECT_NEAR(r.y, row.y, kTol);
    EXPECT_NEAR(r.printedWidth, row.printedWidth, kTol);
    EXPECT_NEAR(r.printedHeight, row.printedHeight, kTol);
  }
}

TEST(PrintFit, ImageAreaIsClampedThenEnlarged) {
  ZAVPrintFitInput in = A4(100, 50);
  in.mode = ZAVPrintFitMode::Sheet;
  in.x = -50.f;
  in.y = 5.f;
  ZAVPrintFitResult r = ZAVComputePrintFit(in);
  EXPECT_EQ(r.areaMinX, 9.f);
  EXPECT_EQ(r.areaMinY, 9.f);
  EXPECT_EQ(r.areaMaxX, 51.f);
  EXPECT_EQ(r.areaMaxY, 56.f);

  in.x = 150.f;
  in.y = 250.f;
  r = ZAVComputePrintFit(in);
  EXPECT_EQ(r.areaMinX, 149.f);
  EXPECT_EQ(r.areaMinY, 249.f);
  EXPECT_EQ(r.areaMaxX, 201.f);
  EXPECT_EQ(r.areaMaxY, 288.f);
}

// --- No fit ---

TEST(PrintFit, NoFitKeepsThePlacement) {
  struct Row {
    const char* name;
    ZAVPrintFitInput in;
  };
  auto edit = [](auto change) {
    ZAVPrintFitInput in = A4(100, 50);
    change(in);
    return in;
  };
  const Row rows[] = {
      {"image of zero width", A4(0, 50)},
      {"image of zero height", A4(100, 0)},
      {"empty image", A4(0, 0)},
      {"negative image", A4(-100, 50)},
      {"NaN image width", A4(kNaN, 50)},
      {"infinite image height", A4(100, kInf)},
      {"a fitting scale that overflows", A4(1e-45f, 1e-45f)},
      {"horizontal margins fill the paper", edit([](auto& in) { in.margins.left = 200; })},
      {"vertical margins exceed the paper", edit([](auto& in) { in.margins.top = 300; })},
      {"NaN margin", edit([](auto& in) { in.margins.right = kNaN; })},
      {"infinite margin", edit([](auto& in) { in.margins.bottom = -kInf; })},
      {"form of zero size", edit([](auto& in) { in.formWidth = in.formHeight = 0; })},
      {"NaN form", edit([](auto& in) { in.formHeight = kNaN; })},
      {"sheet mode, empty image", edit([](auto& in) { in.mode = ZAVPrintFitMode::Sheet; in.imageWidth = 0; })},
      {"sheet mode, roll with NaN margins", edit([](auto& in) {
         in.mode = ZAVPrintFitMode::Sheet;
         in.isRoll = true;
         in.margins.top = kNaN;
       })},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    for (int mapToPaper : {0, 1}) {
      ZAVPrintFitInput in = row.in;
      in.mapToPaper = mapToPaper;
      in.scale = 0.5f;
      in.x = 3.f;
      in.y = 4.f;
      const ZAVPrintFitResult r = ZAVComputePrintFit(in);
      EXPECT_FALSE(r.fits);
      EXPECT_FALSE(r.refit);
      EXPECT_EQ(r.fitScale, 0.f);
      EXPECT_EQ(r.scale, 0.5f);
      EXPECT_EQ(r.x, 3.f);
      EXPECT_EQ(r.y, 4.f);
    }
  }
}

TEST(PrintFit, HostileValuesNeverGiveAnUnusableScale) {
  // Stored forms, margins, scales and image sizes are outside data. Whatever they
  // hold, a refit gives a finite scale above 0 and a finite position, and no refit
  // hands back exactly what was given.
  const float values[] = {0.f, -1.f, 1e-45f, 1.f, 210.f, 3e38f, kInf, -kInf, kNaN};
  int refits = 0;
  for (ZAVPrintFitMode mode : {ZAVPrintFitMode::Placement, ZAVPrintFitMode::Sheet})
    for (float imageSize : values)
      for (float formSize : values)
        for (float margin : values)
          for (float scale : values)
            for (bool isRoll : {false, true}) {
              ZAVPrintFitInput in;
              in.mode = mode;
              in.formWidth = formSize;
              in.formHeight = 297.f;
              in.isRoll = isRoll;
              in.margins = {margin, 10.f, 10.f, margin};
              in.imageWidth = imageSize;
              in.imageHeight = 50.f;
              in.rotation = ZAVPrintBestRotation;
              in.orientation = 2;
              in.mapToPaper = 0;
              in.scale = scale;
              in.x = 3.f;
              in.y = 4.f;
              for (int mapToPaper : {0, 1}) {
                in.mapToPaper = mapToPaper;
                const ZAVPrintFitResult r = ZAVComputePrintFit(in);
                if (r.fits) {
                  ASSERT_TRUE(std::isfinite(r.fitScale) && r.fitScale > 0.f);
                } else {
                  ASSERT_EQ(r.fitScale, 0.f);
                  ASSERT_FALSE(r.refit);
                }
                if (r.refit) {
                  ++refits;
                  ASSERT_EQ(r.scale, r.fitScale);
                  ASSERT_TRUE(std::isfinite(r.x) && std::isfinite(r.y));
                  ASSERT_TRUE(std::isfinite(r.printedWidth) && std::isfinite(r.printedHeight));
                } else {
                  ASSERT_EQ(std::memcmp(&r.scale, &in.scale, sizeof(float)), 0);
                  ASSERT_EQ(r.x, 3.f);
                  ASSERT_EQ(r.y, 4.f);
                }
              }
            }
  EXPECT_GT(refits, 0);
}

TEST(PrintFit, RollLengthStaysFiniteWithoutAScale) {
  // A roll with no usable scale keeps its nominal length rather than a NaN sheet.
  for (ZAVPrintFitMode mode : {ZAVPrintFitMode::Placement, ZAVPrintFitMode::Sheet}) {
    ZAVPrintFitInput in = Roll(500, 2000);
    in.mode = mode;
    in.mapToPaper = 2;
    in.scale = kNaN;
    const ZAVPrintFitResult r = ZAVComputePrintFit(in);
    EXPECT_EQ(r.rollLength, 1220.f);
    EXPECT_EQ(r.sheetHeight, 1220.f);
  }
}

TEST(PrintFit, ResolveOrientation) {
  struct Row { int orientation; float w, h; int expected; };
  const Row rows[] = {{2, 100, 50, 1}, {2, 50, 100, 0}, {2, 50, 50, 0}, {2, 0, 0, 0}, {2, kNaN, 5, 0},
                      {0, 100, 50, 0}, {1, 50, 100, 1}, {-1, 100, 50, -1}, {3, 100, 50, 3}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.orientation);
    EXPECT_EQ(ZAVResolvePrintOrientation(row.orientation, row.w, row.h), row.expected);
  }
}

}  // namespace
