// The host's user opens the print preview of the sample drawing and saves what it
// shows as a PNG picture: the picture shows the sheet with the drawing on it.
#include "ZAVHostRun.h"

#include <gmock/gmock.h>
#include <png.h>

#include <filesystem>
#include <vector>

using testing::HasSubstr;

namespace {

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  const unsigned char* At(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
};

Picture ReadPng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  Picture picture;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return picture;
  image.format = PNG_FORMAT_RGB;
  picture.rgb.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr)) return {};
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  return picture;
}

TEST(HostPrintPreview, ThePreviewsPictureShowsTheSheetWithTheDrawingOnIt) {
  char pattern[] = "/tmp/zavhost-XXXXXX";
  const std::string folder = mkdtemp(pattern);
  const ZAVProgramRun host = ZAVRunHost(folder, {ZAV_TEST_DATA_DIR "/scenarios/print-preview.zavscenario"});
  EXPECT_EQ(host.status, 0) << host.out;
  EXPECT_THAT(host.out, HasSubstr("saved the picture of Viewer into print-preview.png"));
  const Picture picture = ReadPng(folder + "/print-preview.png");
  ASSERT_EQ(picture.width, 550);
  ASSERT_EQ(picture.height, 500);
  // The viewer's grey around the sheet, the white sheet in the middle, and the
  // drawing's dark lines on it.
  const unsigned char* corner = picture.At(2, 2);
  EXPECT_EQ(std::vector<int>(corner, corner + 3), std::vector<int>({128, 128, 128}));
  int white = 0, dark = 0;
  for (int y = picture.height / 4; y < 3 * picture.height / 4; ++y)
    for (int x = picture.width / 4; x < 3 * picture.width / 4; ++x) {
      const unsigned char* p = picture.At(x, y);
      if (p[0] == 255 && p[1] == 255 && p[2] == 255) ++white;
      if (p[0] < 64 && p[1] < 64 && p[2] < 64) ++dark;
    }
  const int middle = (picture.width / 2) * (picture.height / 2);
  EXPECT_GT(white, middle / 2);
  EXPECT_GT(dark, 50);
  std::filesystem::remove_all(folder);
}

}  // namespace
