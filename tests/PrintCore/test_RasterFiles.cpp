// The raster driver's files follow its record: each format is read back by its own
// library (libpng, libjpeg, libtiff) for its size, resolution, compression and pixels.
#include "ZAVEnvironment.h"
#include "ZAVPrintFileGenerator.h"
#include "ZAVPrintPropertiesManager.h"
#include "ZAVPrintRastProperties.h"
#include "ZAVPrinterDevice.h"
#include "ZAVTestSupport.h"

#include <gmock/gmock.h>
#include <jpeglib.h>
#include <png.h>
#include <tiffio.h>

#include <csetjmp>
#include <cstdio>
#include <filesystem>

namespace {

// What a reader found: the size, the resolution in dots per inch, the compression
// (TIFF's tag) and the pixels.
struct Raster {
  bool ok = false;
  uint32_t width = 0, height = 0;
  double dpi = 0;
  // Only ReadTiff sets this. PNG and JPEG results keep -1, which is what their rows in the case
  // table expect.
  int compression = -1;
  // Row 0 is the top of the picture, and byte 3 * x of a row is the red sample of pixel x, the one
  // the tests look at. ReadPngFrom keeps the file's own row layout, so for a PNG that index is
  // right only when the file holds 8-bit RGB.
  std::vector<std::vector<unsigned char>> rows;  // RGB
};

// Reads the open file into r; false when it is not a whole PNG.
bool ReadPngFrom(FILE* f, Raster& r) {
  // With no error callbacks given, libpng reports an error by a longjmp to png_jmpbuf, so the
  // setjmp below has to come before the first call that reads.
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // setjmp gives 0 on the way in. An error in a later call comes back here with another value, and
  // the structures are released on that path too.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_init_io(png, f);
  png_read_info(png, info);
  r.width = png_get_image_width(png, info);
  r.height = png_get_image_height(png, info);
  png_uint_32 x = 0, y = 0;
  int unit = 0;
  // pHYs counts pixels per metre and a metre is 1 / 0.0254 inches: 10000 pixels per metre x 0.0254
  // gives 254 DPI. Without the chunk, or with an unknown unit, dpi stays 0.
  if (png_get_pHYs(png, info, &x, &y, &unit) && unit == PNG_RESOLUTION_METER) r.dpi = x * 0.0254;
  r.rows.assign(r.height, std::vector<unsigned char>(png_get_rowbytes(png, info)));
  for (auto& row : r.rows) png_read_row(png, row.data(), nullptr);
  // Reading on to the end chunk makes a file that is cut off after its last pixel row fail as
  // well.
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

// libjpeg's own error_exit ends the process, so a bad file would stop the whole test program. pub
// must stay the first member: the handler gets a pointer to it and casts that back to the
// JpegError around it to reach jump.
struct JpegError {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
};

bool ReadJpegFrom(FILE* f, Raster& r) {
  jpeg_decompress_struct jpeg{};
  JpegError error{};
  // The error manager is set before jpeg_create_decompress because that call can already report an
  // error through it.
  jpeg.err = jpeg_std_error(&error.pub);
  error.pub.error_exit = [](j_common_ptr j) { std::longjmp(reinterpret_cast<JpegError*>(j->err)->jump, 1); };
  // jpeg was zeroed above, so destroying it is harmless even when the jump comes before anything
  // was allocated.
  if (setjmp(error.jump)) {
    jpeg_destroy_decompress(&jpeg);
    return false;
  }
  jpeg_create_decompress(&jpeg);
  jpeg_stdio_src(&jpeg, f);
  jpeg_read_header(&jpeg, TRUE);
  // jpeg_read_header fills in a default colour space, so the choice goes after it and before
  // jpeg_start_decompress. It guarantees the three bytes per pixel that the rows are sized for.
  jpeg.out_color_space = JCS_RGB;
  jpeg_start_decompress(&jpeg);
  r.width = jpeg.output_width;
  r.height = jpeg.output_height;
  // Unit 1 is dots per inch. With another unit dpi stays 0 and the resolution check fails.
  if (jpeg.density_unit == 1) r.dpi = jpeg.X_density;
  r.rows.assign(r.height, std::vector<unsigned char>(size_t{r.width} * 3));
  for (auto& row : r.rows) {
    JSAMPROW rows[] = {row.data()};
    jpeg_read_scanlines(&jpeg, rows, 1);
  }
  jpeg_finish_decompress(&jpeg);
  jpeg_destroy_decompress(&jpeg);
  return true;
}

// Opens and closes the file around either reader. The readers catch their library's jump
// themselves and return false, so fclose is reached after a failed read too. A file that cannot be
// opened gives ok == false.
Raster ReadWith(bool (*read)(FILE*, Raster&), const std::string& path) {
  Raster r;
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    r.ok = read(f, r);
    std::fclose(f);
  }
  return r;
}
Raster ReadPng(const std::string& path) { return ReadWith(ReadPngFrom, path); }
Raster ReadJpeg(const std::string& path) { return ReadWith(ReadJpegFrom, path); }

// libtiff opens the file itself, so this reader does not go through ReadWith.
Raster ReadTiff(const std::string& path) {
  Raster r;
  TIFF* tiff = TIFFOpen(path.c_str(), "r");
  if (!tiff) return r;
  // TIFFGetField writes through untyped pointers, so each variable must have the exact type of its
  // tag: 16 bits for the compression and the unit, float for the resolution.
  uint16_t compression = 0, unit = 0;
  float xres = 0;
  TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &r.width);
  TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &r.height);
  TIFFGetField(tiff, TIFFTAG_COMPRESSION, &compression);
  r.compression = compression;
  if (TIFFGetField(tiff, TIFFTAG_XRESOLUTION, &xres) && TIFFGetField(tiff, TIFFTAG_RESOLUTIONUNIT, &unit) &&
      unit == RESUNIT_INCH)
    r.dpi = xres;
  std::vector<uint32_t> abgr(size_t{r.width} * r.height);
  // libtiff decodes each compression to one packed 32-bit value per pixel. The top-left
  // orientation puts row 0 at the top, as in the other two readers; the plain TIFFReadRGBAImage
  // starts at the bottom.
  r.ok = TIFFReadRGBAImageOriented(tiff, r.width, r.height, abgr.data(), ORIENTATION_TOPLEFT, 0) == 1;
  r.rows.assign(r.height, std::vector<unsigned char>(size_t{r.width} * 3));
  // Only the red sample is copied, green and blue stay 0. A test that looks at another channel has
  // to extend this loop.
  for (uint32_t y = 0; y < r.height; ++y)
    for (uint32_t x = 0; x < r.width; ++x) r.rows[y][3 * x] = static_cast<unsigned char>(TIFFGetR(abgr[y * r.width + x]));
  TIFFClose(tiff);
  return r;
}

class RasterFiles : public ZAVTestFixture {
protected:
  void SetUp() override {
    ZAVTestFixture::SetUp();
    ZAVPrintPropertiesManager::SetOnErrorAction(1);
  }
  // The generator's own record, not a copy: what a test sets here is what the next Print writes
  // with. The cast is unchecked and relies on RASTER's properties being of this class.
  static ZAVPrintRastProperties& Record() {
    return *static_cast<ZAVPrintRastProperties*>(ZAVPrintFileGenerator::GetGenerator("RASTER")->GetDriverProperties());
  }
  // An A6 portrait page (105 x 148 mm) with a filled 10 mm square at its lower left
  // corner (the image's y goes up), printed on a raster file printer.
  int Print(const std::string& file) {
    ZAVSmartPtr<ZAVPrintImage> image = ZAVSmartPtr<ZAVPrintImage>::Adopt(new ZAVPrintImage("Square", 105, 148));
    image->AddPolygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {0, 0, 0, 0});
    ZAVPrintParameters p;
    p.SetCurrentForm(ZAVPrintForm("A6", 0, 0));
    p.SetMapToPaper(0);
    ZAVPrinterDevice device(ZAVPrinter("Pictures", "Setting : Pictures", "RASTER", 1), Path(file));
    return device.Print(image.get(), p);
  }
  std::string Path(const std::string& file) const { return SettingFolder() + "/" + file; }
  std::vector<std::string> Problems() const {
    std::vector<std::string> problems;
    // Messages are numbered from 1 up to and including GetNbInfo().
    for (int i = 1; i <= ZAVPrintPropertiesManager::GetNbInfo(); ++i)
      problems.push_back(ZAVPrintPropertiesManager::GetInfoMsg(i).Str());
    return problems;
  }
};

TEST_F(RasterFiles, EveryFormatAndOptionIsWrittenAtTheRecordsResolution) {
  struct Case {
    const char* file;
    ZAVMMediaImageFileType format;
    ZAVMMediaImageFileCompression compression;
    Raster (*read)(const std::string&);
    int tiffCompression;
  };
  const Case cases[] = {
      {"a.png", ZAVMMediaImageFilePNG, ZAVMMediaImageNoCompression, ReadPng, -1},
      {"a.jpg", ZAVMMediaImageFileJPEG, ZAVMMediaImageNoCompression, ReadJpeg, -1},
      {"none.tif", ZAVMMediaImageFileTIFF, ZAVMMediaImageNoCompression, ReadTiff, COMPRESSION_NONE},
      {"rle.tif", ZAVMMediaImageFileTIFF, ZAVMMediaImageRLECompression, ReadTiff, COMPRESSION_PACKBITS},
      {"lzw.tif", ZAVMMediaImageFileTIFF, ZAVMMediaImageLZWCompression, ReadTiff, COMPRESSION_LZW},
      {"deflate.tif", ZAVMMediaImageFileTIFF, ZAVMMediaImageDeflateCompression, ReadTiff, COMPRESSION_ADOBE_DEFLATE},
      {"jpeg.tif", ZAVMMediaImageFileTIFF, ZAVMMediaImageJPEGCompression, ReadTiff, COMPRESSION_JPEG},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Record().SetFormat(c.format);
    Record().SetCompression(c.compression);
    Record().SetDpi(254);  // 10 pixels a millimetre
    ASSERT_EQ(Print(c.file), 1) << testing::PrintToString(Problems());
    const Raster r = c.read(Path(c.file));
    // The pixel checks below index rows directly, so an unreadable file has to end the test here.
    ASSERT_TRUE(r.ok);
    // At 10 pixels a millimetre, 105 mm gives 1050 columns and 148 mm gives 1480 rows.
    EXPECT_EQ(r.width, 1050u);
    EXPECT_EQ(r.height, 1480u);
    EXPECT_NEAR(r.dpi, 254, 0.01);
    EXPECT_EQ(r.compression, c.tiffCompression);
    // The square's pixels are black, the paper's white (within JPEG's error).
    EXPECT_LT(r.rows[1430][3 * 50], 20);
    // Row 1430 is 50 pixels, or 5 mm, above the foot. Column 50 is 5 mm in, inside the square, and
    // column 150 is 15 mm in, to the right of it. The next check, near the top right corner, fails
    // if the picture is turned upside down and mirrored.
    EXPECT_GT(r.rows[1430][3 * 150], 235);
    EXPECT_GT(r.rows[50][3 * 1000], 235);
  }
}

TEST_F(RasterFiles, AFormatOrOptionTheRasterWriterDoesNotWriteIsRefusedAndNoFileIsLeft) {
  struct Case {
    // Plain ints, so that a row can hold numbers the writer refuses; they are cast to the enums
    // when set.
    int format, compression;
    const char* problem;
  };
  const Case cases[] = {
      {5, 0, "The raster format 5 is not one the platform writes."},
      {41, 0, "The raster format 41 is not one the platform writes."},
      {1, 9, "The compression 9 is not one of the TIFF options."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.problem);
    // Messages add up, so the list is cleared to compare it with this case's single problem.
    ZAVPrintPropertiesManager::ClearInfo();
    Record().SetFormat(ZAVMMediaImageFileType{c.format});
    Record().SetCompression(ZAVMMediaImageFileCompression{c.compression});
    EXPECT_EQ(Print("refused.img"), 0);
    EXPECT_EQ(Problems(), std::vector<std::string>{c.problem});
    // The whole folder is checked, so a partial or temporary file left under another name is
    // caught too.
    EXPECT_TRUE(std::filesystem::is_empty(SettingFolder()));
  }
}

// A side past cairo's 32767 pixels is written in bands that meet: a strip 5 mm wide
// and 900 mm long at 1200 DPI is 236 x 42520 pixels (eleven bands), with a line
// across it 5 mm above its foot, in the last band.
TEST_F(RasterFiles, ASideLongerThanCairosImagesIsWrittenInBandsThatMeet) {
  ZAVSmartPtr<ZAVPrintImage> image = ZAVSmartPtr<ZAVPrintImage>::Adopt(new ZAVPrintImage("Strip", 5, 900));
  image->AddLine(0, 5, 5, 5, {0, 0, 0, 0.5f});
  ZAVPrintParameters p;
  p.SetCurrentForm(ZAVPrintForm("USER", 5, 900));
  p.SetMapToPaper(0);
  Record().SetDpi(1200);
  ZAVPrinterDevice device(ZAVPrinter("Pictures", "Setting : Pictures", "RASTER", 1), Path("strip.png"));
  ASSERT_EQ(device.Print(image.get(), p), 1) << testing::PrintToString(Problems());
  const Raster r = ReadPng(Path("strip.png"));
  ASSERT_TRUE(r.ok);
  // 5 / 25.4 x 1200 is 236.2 and 900 / 25.4 x 1200 is 42519.7, so both sides are rounded to the
  // nearest pixel.
  EXPECT_EQ(r.width, 236u);
  EXPECT_EQ(r.height, 42520u);
  // This gives row 42283. Dropping the fraction does no harm because the line is several rows
  // thick.
  const size_t line = static_cast<size_t>(895 / 25.4 * 1200);  // 895 mm below the top
  EXPECT_LT(r.rows[line][3 * 100], 20);
  EXPECT_GT(r.rows[line - 40][3 * 100], 235);
  // With bands of 4096 rows this is the same place one band higher, so a band written twice would
  // show the line here.
  EXPECT_GT(r.rows[line - 4096][3 * 100], 235);
}

}  // namespace
