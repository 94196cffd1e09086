// Geometry far outside the paper is cut to the paper enlarged by a margin before
// the painter gives it to cairo: what is cut, what the paper shows afterwards, and
// the print image that once took half a minute and a gigabyte to write.
#include "../../platform/PrintCore/src/ZAVPrintPainterClip.h"
#include "ZAVPrintPlacement.h"
#include "ZAVPrintWriter.h"
#include "ZAVTestSupport.h"

#include <gmock/gmock.h>

namespace {

constexpr double kPoints = 72.0 / 25.4;  // the vector writers' device units per mm

using Points = std::vector<ZAVPrintClipPoint>;

class PrintPainterClip : public ZAVTestFixture {};

void ExpectNear(const Points& actual, const Points& expected, const std::string& what) {
  ASSERT_EQ(actual.size(), expected.size()) << what;
  for (size_t i = 0; i < actual.size(); ++i) {
    EXPECT_NEAR(actual[i].x, expected[i].x, 1e-6) << what << ", point " << i;
    EXPECT_NEAR(actual[i].y, expected[i].y, 1e-6) << what << ", point " << i;
  }
}

// Writes one page in a language and answers the bytes (empty when refused).
std::string Write(const char* language, const ZAVPrintImage& image, const ZAVPrintPlacement& placement,
                  const ZAVPrintParameters& parameters) {
  std::string bytes;
  const ZAVPrintSink sink = [&bytes](const unsigned char* data, size_t size) {
    bytes.append(reinterpret_cast<const char*>(data), size);
    return true;
  };
  ZAVPrintWriteProblem problem;
  if (!ZAVPrintWriter::Make(language)->Write({{&image, placement}}, parameters, sink, problem)) {
    ADD_FAILURE() << language << ": " << problem.message;
    return {};
  }
  return bytes;
}

ZAVSmartPtr<ZAVPrintImage> NewImage(float width, float height) {
  return ZAVSmartPtr<ZAVPrintImage>::Adopt(new ZAVPrintImage("Clip", width, height));
}

}  // namespace

TEST_F(PrintPainterClip, FarGeometryIsCutToThePaperEnlargedByTheMargin) {
  // A4 in points: the margin is 2^20 points (about 370 m).
  const ZAVPrintClipBox box = ZAVPrintPaperClipBox(210, 297, kPoints);
  const double m = (1 << 20) / kPoints;
  EXPECT_DOUBLE_EQ(box.left, -m);
  EXPECT_DOUBLE_EQ(box.top, 297 + m);
  // One pixel a millimetre (the viewers): 1 km.
  EXPECT_DOUBLE_EQ(ZAVPrintPaperClipBox(210, 297, 1).right, 210 + 1e6);

  struct Case {
    const char* what;
    enum { Path, ClosedPath, Polygon } kind;
    Points points;
    std::vector<Points> expected;  // the pieces of a path, or the one polygon
  };
  const Case cases[] = {
      {"a huge segment keeps its end on the paper and stops at the border",
       Case::Path, {{100, 100}, {100, 1e20}}, {{{100, 100}, {100, 297 + m}}}},
      {"a segment across the box is cut at both ends",
       Case::Path, {{-1e20, 50}, {1e20, 50}}, {{{-m, 50}, {210 + m, 50}}}},
      {"a path that leaves and comes back becomes two pieces",
       Case::Path, {{10, 10}, {10, 1e12}, {20, 1e12}, {20, 10}},
       {{{10, 10}, {10, 297 + m}}, {{20, 297 + m}, {20, 10}}}},
      {"a closed path cut away from its first vertex keeps that vertex's join",
       Case::ClosedPath, {{10, 10}, {200, 10}, {100, 1e15}},
       {{{10 + 90 * (287 + m) / (1e15 - 10), 297 + m}, {10, 10}, {200, 10},
         {200 - 100 * (287 + m) / (1e15 - 10), 297 + m}}}},
      {"a slanted huge segment meets the border where it should, from either end",
       Case::Path, {{0, 0}, {1e20, 2e20}}, {{{0, 0}, {(297 + m) / 2, 297 + m}}}},
      {"the same from its far end",
       Case::Path, {{1e20, 2e20}, {0, 0}}, {{{(297 + m) / 2, 297 + m}, {0, 0}}}},
      {"a diagonal through the box from far on both sides",
       Case::Path, {{-1e7, 1e7}, {1e7, -1e7}}, {{{-m, m}, {m, -m}}}},
      {"a segment beside the box is gone", Case::Path, {{-1e9, -1e9}, {-1e9, 1e9}}, {}},
      {"a polygon with one far vertex is cut to a quadrilateral",
       Case::Polygon, {{0, 0}, {200, 0}, {100, 1e20}},
       {{{0, 297 + m}, {0, 0}, {200, 0}, {200, 297 + m}}}},
      {"a polygon around the whole box becomes the box",
       Case::Polygon, {{-1e30, -1e30}, {1e30, -1e30}, {1e30, 1e30}, {-1e30, 1e30}},
       {{{-m, -m}, {210 + m, -m}, {210 + m, 297 + m}, {-m, 297 + m}}}},
  };
  for (const Case& c : cases) {
    if (c.kind == Case::Polygon) {
      const Points polygon = ZAVPrintClipPolygon(c.points, box);
      // The same polygon whatever vertex it starts at: compare from the lowest-left one.
      ASSERT_EQ(c.expected.size(), 1u) << c.what;
      Points rotated = polygon;
      if (!rotated.empty()) {
        const auto first = std::min_element(rotated.begin(), rotated.end(), [](auto& a, auto& b) {
          return std::tie(a.x, a.y) < std::tie(b.x, b.y);
        });
        std::rotate(rotated.begin(), first, rotated.end());
      }
      Points expected = c.expected[0];
      const auto first = std::min_element(expected.begin(), expected.end(), [](auto& a, auto& b) {
        return std::tie(a.x, a.y) < std::tie(b.x, b.y);
      });
      std::rotate(expected.begin(), first, expected.end());
      ExpectNear(rotated, expected, c.what);
      for (const ZAVPrintClipPoint& p : polygon) EXPECT_TRUE(box.Contains(p)) << c.what;
      continue;
    }
    const std::vector<Points> pieces = ZAVPrintClipPath(c.points, c.kind == Case::ClosedPath, box);
    ASSERT_EQ(pieces.size(), c.expected.size()) << c.what;
    for (size_t i = 0; i < pieces.size(); ++i) ExpectNear(pieces[i], c.expected[i], c.what);
  }

  // Points inside stay exactly as they were.
  const Points inside = {{1.1, 2.2}, {3.3, 4.4}, {5.5, 1e5}};
  const std::vector<Points> same = ZAVPrintClipPath(inside, false, box);
  ASSERT_EQ(same.size(), 1u);
  EXPECT_EQ(same[0], inside);
  EXPECT_EQ(ZAVPrintClipPolygon(inside, box), inside);
}

TEST_F(PrintPainterClip, APenWiderThanTheBoxIsCappedToItsDiagonal) {
  const ZAVPrintClipBox box = ZAVPrintPaperClipBox(612, 660, kPoints);
  const double diagonal = std::hypot(612 + 2 * (1 << 20) / kPoints, 660 + 2 * (1 << 20) / kPoints);
  const struct {
    double width, printed;
  } pens[] = {{0.35, 0.35}, {5000, 5000}, {diagonal, diagonal}, {9.8e11, diagonal}, {3e38, diagonal}};
  for (const auto& pen : pens) EXPECT_DOUBLE_EQ(ZAVPrintClipPenWidth(pen.width, box), pen.printed) << pen.width;
}

TEST_F(PrintPainterClip, ThePaperShowsTheSameWithTheFarGeometryOrWithoutIt) {
  // Each pair prints the same pixels: far geometry, and the same geometry ending
  // just beyond the paper (or nothing, for the far text).
  ZAVPrintPlacement placement;
  placement.paperWidth = placement.paperHeight = 100;
  ZAVPrintParameters parameters;
  parameters.SetUseCustomQuality(1);
  parameters.SetDPI(50);
  parameters.SetLineCap(2);
  const ZAVPrintPen red{1, 0, 0, 3}, blue{0, 0, 1, 0.25};
  const auto paint = [&](float far, int text) {
    ZAVSmartPtr<ZAVPrintImage> image = NewImage(100, 100);
    image->AddLine(20, 30, 20, far, red);
    // Closed from a vertex off the paper, so that both strokes join their corners on
    // the paper alike (cairo closes a path at its first vertex in its own way).
    image->AddPath({{far, 40}, {far, 60}, {40, 60}, {40, 40}}, blue, 1);
    image->AddPolygon({{50, 10}, {90, 10}, {90, far}, {50, far}}, blue);
    if (text) image->AddText(far, far, 20, "far", red);
    return Write("RASTER", *image.get(), placement, parameters);
  };
  const std::string near = paint(150, 0);
  ASSERT_FALSE(near.empty());
  EXPECT_TRUE(paint(1e30f, 1) == near) << "1e30 mm away";
  EXPECT_TRUE(paint(3e8f, 1) == near) << "300 km away";
}

TEST_F(PrintPainterClip, TheImageThatTookHalfAMinuteWritesSmallDocuments) {
  // Once found by fuzzing (fuzz/corpus/PrintWriters/far_wide_pen): a pen 9.8e11 mm
  // wide along a path 4e28 mm long, placed at a scale of 2.4e-9 so that the paper
  // coordinates reach 1e20 mm. cairo took 33 s and 1.2 GB for each vector document.
  ZAVPrintParameters parameters;
  parameters.SetCurrentForm(ZAVPrintForm("USER", 612, 660, 0, 2));
  parameters.SetRotation(2);
  parameters.SetMapToPaper(0);
  parameters.SetScale(2.373445884e-09f);
  parameters.SetPosition(0, 2.5f);
  parameters.SetMargins(0.25f, 12.5f, 12.5f, 16);
  parameters.SetLineCap(2);
  ZAVSmartPtr<ZAVPrintImage> image = NewImage(185, 415);
  ASSERT_TRUE(image->AddPath({{500, 3.97407729e28f}, {245, 0}}, {0.52f, 0.055f, 0.015f, 980931575808.f}));
  std::string why;
  const std::optional<ZAVPrintPlacement> placement = ZAVComputePrintPlacement(parameters, 185, 415, &why);
  ASSERT_TRUE(placement) << why;
  for (const char* language : {"PDF", "EPS", "SVG"}) {
    const std::string bytes = Write(language, *image.get(), *placement, parameters);
    EXPECT_GT(bytes.size(), 0u) << language;
    EXPECT_LT(bytes.size(), 16u * 1024) << language;
  }
}
