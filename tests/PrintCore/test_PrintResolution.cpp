// The resolution functions: the largest raster, the highest DPI of a size, and the
// two checks that the page setup and the options dialog ask before rasterising.
#include "ZAVPrintResolution.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <string>

namespace {

// NaN answers false to every ordered comparison, so a range test such as "side < 0" lets it
// through; the NaN rows in the tables need a check of their own.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(PrintResolution, MaxDpiOfAForm) {
  // This is a count of pixels along one side. The expected DPIs in the tables are worked out from
  // it, so another limit means new numbers in all of them.
  EXPECT_EQ(GetMaxResolution(), 10000.f);
  struct Row { const char* name; float width, height; std::optional<float> dpi; };
  // The longer side sets the maximum: 254 mm is 10 inches, and 10000 / 10 gives 1000. One zero
  // side still leaves a maximum from the other; two zero sides leave none.
  const Row rows[] = {
      // 10000 x 304.8 / 12 / 1189, in either orientation.
      {"A0", 841, 1189, 213.6249f},
      {"A0 landscape", 1189, 841, 213.6249f},
      {"A4", 210, 297, 855.2189f},
      {"ten inches", 254, 100, 1000.f},
      {"one side zero", 0, 254, 1000.f},
      {"no size", 0, 0, std::nullopt},
      {"negative side", -1, 297, std::nullopt},
      {"NaN side", kNaN, 297, std::nullopt},
      {"infinite side", 210, kInf, std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::optional<float> dpi = ZAVGetMaxDPI(row.width, row.height);
    // Must stop the test on a mismatch, since both optionals are dereferenced below once the first
    // holds a value.
    ASSERT_EQ(dpi.has_value(), row.dpi.has_value());
    if (dpi) {
      EXPECT_NEAR(*dpi, *row.dpi, 1e-3f);
    }
  }
}

TEST(PrintResolution, TheOptionsDialogsCustomLine) {
  // The custom quality line shows the maximum DPI rounded down.
  const std::optional<float> dpi = ZAVGetMaxDPI(841, 1189);
  ASSERT_TRUE(dpi);
  char line[64];
  // The cast drops the fraction, so 213.62 shows as 213 and the number on the line never exceeds
  // the real maximum.
  std::snprintf(line, sizeof line, "Custom: %d dpi max.", static_cast<int>(*dpi));
  EXPECT_EQ(std::string(line), "Custom: 213 dpi max.");
  // A DPI of 300 is above it and 200 below: the dialog's warning shows, then hides.
  EXPECT_GT(300.f, *dpi);
  EXPECT_LT(200.f, *dpi);
}

// Quality picks a step, not a proportion: 49 gives 72 dpi and 50 gives 150. Each side is then
// lowered on its own, so A0 keeps 300 across (841 mm would allow 302) while its height drops to
// 213.
TEST(PrintResolution, ASupportIsRasterisedAtItsQualityLoweredToFitEachSide) {
  struct Row { const char* name; int quality; float width, height; int answer; float dpiX, dpiY; };
  const Row rows[] = {
      {"A4 at the highest quality", 100, 210, 297, 1, 300, 300},
      {"A4 at medium", 50, 210, 297, 1, 150, 150},
      {"A4 at low", 0, 210, 297, 1, 72, 72},
      {"just below medium", 49, 210, 297, 1, 72, 72},
      // 10000 x 25.4 / 1000 = 254 across; the height still fits at 300.
      {"wide support", 100, 1000, 500, 1, 254, 300},
      // 10000 x 25.4 / 1189 = 213.6, down to a whole dpi.
      {"A0", 100, 841, 1189, 1, 300, 213},
      {"no height", 100, 210, 0, 0, 0, 0},
      {"negative width", 100, -210, 297, 0, 0, 0},
      {"NaN height", 100, 210, kNaN, 0, 0, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Starting at -1 shows that a refused size writes zeros into both outputs instead of leaving
    // them untouched.
    float dpiX = -1.f, dpiY = -1.f;
    EXPECT_EQ(GetResolutionSupport(row.quality, row.width, row.height, dpiX, dpiY), row.answer);
    EXPECT_EQ(dpiX, row.dpiX);
    EXPECT_EQ(dpiY, row.dpiY);
  }
}

// True means the asked DPI gives too large a raster, or that the input is unusable. Each direction
// is checked against its own side, but the one proposed DPI comes from the longer scaled side: 100
// mm at 1001 dpi fits, yet 1000 is proposed because of the 254 mm side.
TEST(PrintResolution, IsDPITooSmallTable) {
  struct Row {
    const char* name;
    float width, height, scale;
    int dpiX, dpiY;
    bool tooLarge;
    // Filled in when the DPI fits too. Zero goes with both answers: no limit for an empty size, no
    // usable DPI for an invalid one.
    float proposed;
  };
  // In the last row 3e38 x 10 is beyond the float range, so the product needs a wider type: 254000
  // / 3e39 gives 8.4667e-35, where an infinite float would give 0.
  const Row rows[] = {
      {"exactly the largest raster", 254, 100, 1, 1000, 1000, false, 1000},
      {"one dpi more across", 254, 100, 1, 1001, 1000, true, 1000},
      {"one dpi more up", 100, 254, 1, 1000, 1001, true, 1000},
      {"each direction against its own side", 100, 254, 1, 1001, 1000, false, 1000},
      {"the scale counts", 127, 50, 2, 1000, 1000, false, 1000},
      {"the scale counts, one more", 127, 50, 2, 1001, 1001, true, 1000},
      {"A0 at 300 dpi", 841, 1189, 1, 300, 300, true, 213.6249f},
      {"A0 at 213 dpi", 841, 1189, 1, 213, 213, false, 213.6249f},
      {"no size fits anything", 0, 0, 1, 300, 300, false, 0},
      {"a side of zero fits anything", 0, 1e6f, 1, 300, 300, false, 0},
      {"zero dpi is unusable", 210, 297, 1, 0, 300, true, 855.2189f},
      {"negative dpi is unusable", 210, 297, 1, 300, -300, true, 855.2189f},
      {"NaN width", kNaN, 297, 1, 300, 300, true, 0},
      {"infinite height", 210, kInf, 1, 300, 300, true, 0},
      {"negative width", -210, 297, 1, 300, 300, true, 0},
      {"scale zero", 210, 297, 0, 300, 300, true, 0},
      {"negative scale", 210, 297, -1, 300, 300, true, 0},
      {"NaN scale", 210, 297, kNaN, 300, 300, true, 0},
      {"a size whose float product overflows", 3e38f, 3e38f, 10, 1, 1, true, 8.4667e-35f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    float proposed = -1.f;
    EXPECT_EQ(IsDPITooSmall(row.width, row.height, row.scale, row.dpiX, row.dpiY, proposed), row.tooLarge);
    // The tolerance is relative because a fixed 1e-3 would accept 0 for the 8.4667e-35 row; the
    // tiny addend leaves rows expecting 0 practically exact.
    EXPECT_NEAR(proposed, row.proposed, 1e-3f * row.proposed + 1e-40f);
  }
}

// Rounding down to a whole dpi comes before the comparison: 213.9 becomes 213 and fits under
// 213.62. A result that rounds to 0 is refused even when lowering is allowed, as with 1e7 mm,
// whose maximum is 0.0254 dpi.
TEST(PrintResolution, GetResolutionInfoTable) {
  struct Row {
    const char* name;
    float width, height, scale, resolution;
    bool lowerToMaximum, wholeDpi;
    int32_t answer;
    // A refusal for being too high still reports the maximum here, so a caller can offer it; a
    // refusal with nothing usable reports 0.
    float usable;
  };
  const Row rows[] = {
      {"fits", 841, 1189, 1, 200, false, false, ZAVPrintResolutionFits, 200},
      {"too high", 841, 1189, 1, 300, false, false, ZAVPrintResolutionRefused, 213.6249f},
      {"too high, lowered", 841, 1189, 1, 300, true, false, ZAVPrintResolutionLowered, 213.6249f},
      {"too high, lowered to a whole dpi", 841, 1189, 1, 300, true, true, ZAVPrintResolutionLowered, 213},
      {"a whole dpi asked", 841, 1189, 1, 213.9f, false, true, ZAVPrintResolutionFits, 213},
      {"exactly the largest raster", 254, 254, 1, 1000, false, false, ZAVPrintResolutionFits, 1000},
      {"the scale counts", 127, 127, 2, 1000.5f, false, false, ZAVPrintResolutionRefused, 1000},
      {"no size fits", 0, 0, 1, 300, false, false, ZAVPrintResolutionFits, 300},
      {"a fraction of a dpi", 10, 10, 1, 0.5f, false, false, ZAVPrintResolutionFits, 0.5f},
      {"a fraction of a dpi, whole", 10, 10, 1, 0.5f, true, true, ZAVPrintResolutionRefused, 0},
      {"lowered below one whole dpi", 1e7f, 1e7f, 1, 300, true, true, ZAVPrintResolutionRefused, 0},
      {"zero resolution", 210, 297, 1, 0, true, false, ZAVPrintResolutionRefused, 0},
      {"negative resolution", 210, 297, 1, -300, true, false, ZAVPrintResolutionRefused, 0},
      {"NaN resolution", 210, 297, 1, kNaN, true, false, ZAVPrintResolutionRefused, 0},
      {"infinite resolution", 210, 297, 1, kInf, true, false, ZAVPrintResolutionRefused, 0},
      {"NaN width", kNaN, 297, 1, 300, true, false, ZAVPrintResolutionRefused, 0},
      {"scale zero", 210, 297, 0, 300, true, false, ZAVPrintResolutionRefused, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    float usable = -1.f;
    EXPECT_EQ(GetResolutionInfo(row.width, row.height, row.scale, row.resolution, usable, row.lowerToMaximum,
                                row.wholeDpi),
              row.answer);
    // For rows expecting 0 the tolerance is 0 as well, so the output must be exactly zero.
    EXPECT_NEAR(usable, row.usable, 1e-3f * row.usable);
  }
}

}  // namespace
