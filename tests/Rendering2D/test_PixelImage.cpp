// Pixel images: PNG files read, copies, and images inserted into others.
#include "ZAVPixelImage.h"
#include "ZAVTestSupport.h"

#include <cairo.h>
#include <filesystem>

namespace {

class PixelImage : public ZAVTestFixture {};

// The caller becomes owner of the new image through Adopt. The callback paints the entire surface
// it is given, so the result is uniform however the image is divided into tiles.
ZAVSmartPtr<ZAVPixelImage> Filled(uint32_t w, uint32_t h, double r, double g, double b, double a) {
  auto image = ZAVSmartPtr<ZAVPixelImage>::Adopt(ZAVPixelImage::Create(w, h));
  image->DrawTiles([=](cairo_t* cr) {
    cairo_set_source_rgba(cr, r, g, b, a);
    cairo_paint(cr);
    return true;
  });
  return image;
}

TEST_F(PixelImage, APngFileReadsBackAsWritten) {
  ZAVSmartPtr<ZAVPixelImage> image = Filled(3, 2, 0, 0, 1, 1);
  const ZAVUnicodeString path((std::filesystem::path(SettingFolder()) / "blue.png").string());
  ASSERT_EQ(image->WriteToPNG(path), 0);
  auto read = ZAVSmartPtr<ZAVPixelImage>::Adopt(ZAVPixelImage::CreateFromFile(path, 1, 0));
  ASSERT_TRUE(read);
  int w = 0, h = 0;
  read->GetSize(w, h);
  EXPECT_EQ(w, 3);
  EXPECT_EQ(h, 2);
  // Pixel (2, 1) is the last column of the last row, so a lost row or column would show here.
  EXPECT_EQ(read->GetPixel(2, 1), (ZAVPixelRGBA{0, 0, 255, 255}));
  EXPECT_FALSE(ZAVPixelImage::CreateFromFile(ZAVUnicodeString(std::string(ZAV_TEST_DATA_DIR) + "/svg/layers.svg")));
}

TEST_F(PixelImage, InsertingCompositesOrReplacesAndIsCutAtTheEdges) {
  ZAVSmartPtr<ZAVPixelImage> half = Filled(4, 4, 1, 0, 0, 0.5);
  struct Case {
    int mode;
    // Half-transparent red over blue in mode 2 gives 0.5 * 255 of each, about 128 and 127, and
    // stays opaque. Mode 0 stores the source itself: full red with alpha 128.
    ZAVPixelRGBA inside;
  } cases[] = {{2, {128, 0, 127, 255}}, {0, {255, 0, 0, 128}}};
  for (const Case& row : cases) {
    SCOPED_TRACE(row.mode);
    ZAVSmartPtr<ZAVPixelImage> target = Filled(6, 6, 0, 0, 1, 1);
    // The 4 by 4 image would cover x 4 to 7 and y -2 to 1. Only x 4 to 5 and y 0 to 1 lie in the
    // target, and the call still answers 1.
    EXPECT_EQ(target->InsertPixelImage(half.get(), 4, -2, row.mode), 1);
    const ZAVPixelRGBA p = target->GetPixel(5, 0);
    EXPECT_NEAR(p.red, row.inside.red, 1);
    EXPECT_NEAR(p.blue, row.inside.blue, 1);
    EXPECT_NEAR(p.alpha, row.inside.alpha, 1);
    EXPECT_EQ(target->GetPixel(3, 0), (ZAVPixelRGBA{0, 0, 255, 255})) << "left of the inserted image";
    EXPECT_EQ(target->GetPixel(5, 2), (ZAVPixelRGBA{0, 0, 255, 255})) << "below it";
  }
}

TEST_F(PixelImage, ACopyOwnsItsPixels) {
  ZAVSmartPtr<ZAVPixelImage> image = Filled(2, 2, 0, 1, 0, 1);
  auto copy = ZAVSmartPtr<ZAVPixelImage>::Adopt(new ZAVPixelImage(*image.get()));
  // Clearing the source after the copy is made tells the two apart: with shared pixels the copy
  // would read as cleared too.
  image->DrawTiles([](cairo_t* cr) {
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    return true;
  });
  EXPECT_EQ(copy->GetPixel(1, 1), (ZAVPixelRGBA{0, 255, 0, 255}));
  EXPECT_EQ(image->GetPixel(1, 1), (ZAVPixelRGBA{}));
}

TEST_F(PixelImage, SizesWithoutPixelsMakeNoImage) {
  EXPECT_FALSE(ZAVPixelImage::Create(0, 10));
  // 32768 * 8193 is 268468224, one row of 32768 above 2^28. The product still fits 32 bits, so the
  // refusal does not rest on an overflow.
  EXPECT_FALSE(ZAVPixelImage::Create(1u << 15, (1u << 13) + 1)) << "beyond the most pixels of an image";
}

}  // namespace
