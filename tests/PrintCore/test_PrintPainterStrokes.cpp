// The painter's strokes: paths of several pens go one stroke per pen wherever that
// shows the same as drawing them one by one, and the image holds what was added.
// "The same" is pixel for pixel (without antialiasing) against the image's paths
// painted one at a time onto one surface.
#include "ZAVPrintPainter.h"
#include "ZAVPrintParameters.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

namespace {

constexpr float kSize = 100;  // mm, the image and its paper
const ZAVPrintPen kBlack{0, 0, 0, 0.5f}, kRed{1, 0, 0, 0.5f}, kBlue{0, 0, 1, 0.5f};

// The image painted at 4 pixels per mm, or each of its primitives in turn.
std::vector<unsigned char> Pixels(const std::vector<ZAVPrintImage*>& images) {
  const int side = static_cast<int>(kSize * 4);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
  cairo_t* cr = cairo_create(surface);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  ZAVPrintPlacement placement;
  placement.paperWidth = placement.paperHeight = kSize;
  ZAVPrintPainterTarget target;
  target.unitsPerMm = 4;
  for (const ZAVPrintImage* image : images) EXPECT_EQ(ZAVPaintPrintImage(cr, *image, placement, {}, target), 0);
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  std::vector<unsigned char> pixels(data, data + cairo_image_surface_get_stride(surface) * side);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return pixels;
}

// One image per primitive of `image`, in order.
std::vector<ZAVPrintImage*> OneByOne(const ZAVPrintImage& image) {
  std::vector<ZAVPrintImage*> images;
  for (const ZAVPrintPrimitiveView& p : image.GetPrimitives()) {
    auto* one = new ZAVPrintImage("One", kSize, kSize);
    EXPECT_EQ(one->AddPath({p.points.begin(), p.points.end()}, p.pen, p.closed), 1);
    images.push_back(one);
  }
  return images;
}

TEST(PrintPainterStrokes, PensAreGroupedOnlyWhereTheDrawingStaysTheSame) {
  struct Case {
    const char* name;
    std::function<void(ZAVPrintImage&)> draw;
    size_t strokes;
  } const cases[] = {
      {"short segments of two alternating pens, apart",
       [](ZAVPrintImage& image) {
         for (int i = 0; i < 400; ++i) {
           const float x = static_cast<float>(i % 40) * 2.5f + 1, y = static_cast<float>(i / 40) * 9 + 1;
           image.AddLine(x, y, x + 1, y + 1, i % 2 ? kRed : kBlack);
         }
       },
       2},
      {"three pens in turn, apart", [](ZAVPrintImage& image) {
         for (int i = 0; i < 30; ++i) image.AddLine(i * 3.f + 1, 10, i * 3.f + 2, 12, i % 3 == 0 ? kBlack : i % 3 == 1 ? kRed : kBlue);
       },
       3},
      {"a path over one of another pen stays above it",
       [](ZAVPrintImage& image) {
         image.AddLine(10, 50, 14, 50, kBlack);
         image.AddLine(12, 48, 12, 52, kRed);
         image.AddLine(10, 48, 14, 52, kBlack);  // crosses the red line where it crosses the first
         image.AddLine(20, 10, 80, 10, kBlue);   // the same, with lines longer than the grid's cells
         image.AddLine(50, 5, 50, 95, kRed);
         image.AddLine(20, 5, 80, 15, kBlue);
       },
       6},
      {"a path touching only its own pen's earlier path joins it",
       [](ZAVPrintImage& image) {
         image.AddLine(2, 2, 4, 4, kBlack);
         image.AddLine(20, 2, 22, 4, kRed);
         image.AddLine(2, 4, 4, 2, kBlack);
       },
       2},
      {"long lines of one pen, then two of another across them",
       [](ZAVPrintImage& image) {
         for (int i = 0; i < 50; ++i) image.AddLine(0, i * 2.f, kSize, i * 2.f, kBlack);
         image.AddLine(0, 0, kSize, kSize, kRed);
         image.AddLine(0, kSize, kSize, 0, kRed);
       },
       2},
      {"a polygon between two paths of one pen keeps them apart",
       [](ZAVPrintImage& image) {
         image.AddLine(10, 10, 20, 20, kBlack);
         image.AddPolygon({{5, 5}, {30, 5}, {30, 30}}, kBlue);
         image.AddLine(40, 10, 50, 20, kBlack);
       },
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* image = new ZAVPrintImage("Paths", kSize, kSize);
    c.draw(*image);
    EXPECT_EQ(ZAVCountPrintStrokes(*image), c.strokes);
    // Polygons are drawn in their place either way; the reference paints paths only
    // where the image has nothing else.
    bool pathsOnly = true;
    for (const ZAVPrintPrimitiveView& p : image->GetPrimitives()) pathsOnly = pathsOnly && p.kind == ZAVPrintPrimitive::Path;
    if (pathsOnly) {
      std::vector<ZAVPrintImage*> one = OneByOne(*image);
      EXPECT_TRUE(Pixels({image}) == Pixels(one));
      for (ZAVPrintImage* i : one) i->Release();
    }
    image->Release();
  }
}

TEST(PrintPainterStrokes, AnImageGivesBackEveryPrimitiveAsAdded) {
  auto* image = new ZAVPrintImage("Content", kSize, kSize);
  ASSERT_EQ(image->AddLine(1, 2, 3, 4, kBlack), 1);
  ASSERT_EQ(image->AddRectangle(5, 6, 7, 8, kRed), 1);
  ASSERT_EQ(image->AddText(9, 10, 3.5f, "Title", kBlue), 1);
  ASSERT_EQ(image->AddPolygon({{0, 0}, {1, 0}, {1, 1}}, kBlack), 1);
  EXPECT_EQ(image->AddLine(0, 0, NAN, 1, kBlack), 0);  // refused: nothing added
  const ZAVPrintPrimitiveList primitives = image->GetPrimitives();
  ASSERT_EQ(primitives.size(), 4u);
  const struct {
    ZAVPrintPrimitive::Kind kind;
    std::vector<ZAVPrintPoint> points;
    int closed;
    ZAVPrintPen pen;
    float size;
    const char* text;
  } want[] = {
      {ZAVPrintPrimitive::Path, {{1, 2}, {3, 4}}, 0, kBlack, 0, ""},
      {ZAVPrintPrimitive::Path, {{5, 6}, {7, 6}, {7, 8}, {5, 8}}, 1, kRed, 0, ""},
      {ZAVPrintPrimitive::Text, {{9, 10}}, 0, kBlue, 3.5f, "Title"},
      {ZAVPrintPrimitive::Polygon, {{0, 0}, {1, 0}, {1, 1}}, 0, kBlack, 0, ""},
  };
  for (size_t i = 0; i < primitives.size(); ++i) {
    SCOPED_TRACE(i);
    const ZAVPrintPrimitiveView p = primitives[i];
    EXPECT_EQ(p.kind, want[i].kind);
    EXPECT_EQ(std::vector<ZAVPrintPoint>(p.points.begin(), p.points.end()), want[i].points);
    EXPECT_EQ(p.closed, want[i].closed);
    EXPECT_EQ(p.pen, want[i].pen);
    EXPECT_EQ(p.size, want[i].size);
    EXPECT_EQ(p.text.Str(), want[i].text);
  }
  EXPECT_EQ(&primitives[0].pen, &primitives[3].pen);  // one pen, held once
  image->Release();
}

}  // namespace
