// The devices write real documents: each format is opened by an independent reader
// (pdfinfo and qpdf, ghostscript, rsvg-convert, libpng, hp2xx; a walk of the CGM
// elements) and its page count and page size checked.
#include "ZAVEnvironment.h"
#include "ZAVPrintDriverManager.h"
#include "ZAVPrintFileGenerator.h"
#include "ZAVPrintEPSProperties.h"
#include "ZAVPrintHPGL2Properties.h"
#include "ZAVPrintRastProperties.h"
#include "ZAVPrintLogManager.h"
#include "ZAVPrintWriter.h"
#include "ZAVPrintPainter.h"
#include "ZAVPrintPlacement.h"
#include "ZAVPrintPropertiesManager.h"
#include "ZAVPrinterDevice.h"
#include "ZAVTestProgram.h"
#include "ZAVTestSupport.h"

#include <gmock/gmock.h>
#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Points per millimetre, about 2.835: a margin of 5 mm is 14.17 points.
constexpr double kPt = 72.0 / 25.4;

struct PngInfo {
  bool ok = false;
  png_uint_32 width = 0, height = 0, xPerMetre = 0, yPerMetre = 0;
  // The rows as libpng delivers them, top row first. The tests read them as three bytes a pixel,
  // so the red of column c is at 3 * c. Empty unless rows were asked for.
  std::vector<std::vector<png_byte>> rows;
};

// Reads a PNG with libpng; every row when asked.
void ReadPng(const char* path, bool withRows, PngInfo& info) {
  FILE* f = std::fopen(path, "rb");
  if (!f) return;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop pinfo = png_create_info_struct(png);
  // libpng reports an error by jumping back to this point with a value other than zero, so a
  // damaged file ends in this branch. The file and both libpng pointers are set before setjmp and
  // not changed in between, so they can still be used here to clean up.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &pinfo, nullptr);
    std::fclose(f);
    info.ok = false;
    return;
  }
  png_init_io(png, f);
  png_read_info(png, pinfo);
  info.width = png_get_image_width(png, pinfo);
  info.height = png_get_image_height(png, pinfo);
  int unit = 0;
  png_get_pHYs(png, pinfo, &info.xPerMetre, &info.yPerMetre, &unit);
  if (withRows) {
    info.rows.assign(info.height, std::vector<png_byte>(png_get_rowbytes(png, pinfo)));
    for (auto& row : info.rows) png_read_row(png, row.data(), nullptr);
    // Reads on to the end of the file, so that a PNG cut off after its last row fails too.
    png_read_end(png, nullptr);
  }
  info.ok = true;
  png_destroy_read_struct(&png, &pinfo, nullptr);
  std::fclose(f);
}

// One element of a binary CGM: class, id, parameters.
struct CgmElement {
  int cls, id;
  // The parameter bytes alone: length words and pad bytes are left out, and the parts of a long
  // element are joined.
  std::vector<unsigned char> params;
};

// Walks a binary CGM's elements; false when one is cut short.
bool WalkCgm(const std::string& data, std::vector<CgmElement>& elements) {
  size_t at = 0;
  // Reads two bytes, high byte first. The casts to unsigned char keep bytes from 0x80 up from
  // turning negative. It checks no bounds, so each use comes after a test that two bytes are left.
  auto word = [&](size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(data[i]) << 8 | static_cast<unsigned char>(data[i + 1])); };
  while (at + 2 <= data.size()) {
    const unsigned head = word(at);
    at += 2;
    // Takes the header apart: 0x4024 is class 4, id 1, with 4 bytes of parameters.
    CgmElement e{static_cast<int>(head >> 12), static_cast<int>(head >> 5 & 0x7f), {}};
    size_t length = head & 31;
    bool more = false;
    do {
      // A length of 31 means that the real length is in a word of its own. The low 15 bits of that
      // word are the length, and its top bit says that another part with its own length word
      // follows.
      if (length == 31 || more) {
        if (at + 2 > data.size()) return false;
        const unsigned l = word(at);
        at += 2;
        more = l & 0x8000;
        length = l & 0x7fff;
      }
      if (at + length > data.size()) return false;
      e.params.insert(e.params.end(), data.begin() + static_cast<long>(at), data.begin() + static_cast<long>(at + length));
      // Each part is padded to an even length. If the pad byte after the last part is absent, the
      // position ends one past the data, and the comparison at the end turns that into false, as
      // it does for a single byte left over.
      at += length + (length % 2);
      length = 0;
    } while (more);
    elements.push_back(std::move(e));
  }
  return at == data.size();
}

int16_t CgmInt(const CgmElement& e, size_t i) {
  // The index counts 16-bit integers, not bytes, and the caller must know that the element has
  // that many. The high byte comes first, and the cast restores the sign: FF FE is -2.
  return static_cast<int16_t>(e.params[2 * i] << 8 | e.params[2 * i + 1]);
}

class Devices : public ZAVTestFixture {
protected:
  void SetUp() override {
    ZAVTestFixture::SetUp();
    ZAVPrintPropertiesManager::SetOnErrorAction(1);
  }
  void TearDown() override {
    // Releases the images made by Image(). Tests that create an image with new are not covered by
    // this and release it themselves.
    for (ZAVPrintImage* image : _images) image->Release();
    ZAVTestFixture::TearDown();
  }

  // An image with a frame, a filled corner square, and a line of text.
  ZAVPrintImage* Image(const char* name, float w, float h) {
    auto* image = new ZAVPrintImage(name, w, h);
    image->AddRectangle(0, 0, w, h, {0, 0, 0, 0.5f});
    // A filled square with a pen of width 0 in the corner at (0, 0). Because it marks one corner
    // only, it shows in the output which way the image was turned.
    image->AddPolygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {0, 0, 0, 0});
    image->AddText(15, 15, 5, name);
    _images.push_back(image);
    return image;
  }

  // Prints the images as one job on a file printer of that language; answers Print.
  int PrintTo(const char* language, const std::string& file, std::vector<ZAVPrintImage*> images,
              const ZAVPrintParameters& parameters = A4Auto()) {
    // A printer and a device are made anew for each call, so nothing passes from one job to the
    // next through them. What does carry over is the driver's record, which the tests change
    // before they call this method.
    ZAVPrinter printer("File " + std::string(language), "Setting : File", language, 1);
    ZAVPrinterDevice device(printer, Path(file));
    ZAVListPtrZAVPrintImage list;
    for (ZAVPrintImage* image : images) list.Append(image);
    return device.Print(list, parameters);
  }

  static ZAVPrintParameters A4Auto() {
    ZAVPrintParameters p;
    // The last argument asks for automatic orientation: a wide image gets landscape paper and a
    // tall one portrait. With the margins below, an image of 400 x 200 is printed 287 mm wide on
    // A4 landscape.
    p.SetCurrentForm(ZAVPrintForm("A4", 0, 0, 0, 2));
    p.SetMargins(5, 5, 5, 5);
    return p;
  }

  // The raster driver's record, which its files follow.
  static ZAVPrintRastProperties& RasterRecord() {
    // The cast is not checked and relies on the RASTER generator holding a record of this type.
    // The result is the generator's own record and no copy, so SetDpi must be called before the
    // print that is to use it.
    return *static_cast<ZAVPrintRastProperties*>(ZAVPrintFileGenerator::GetGenerator("RASTER")->GetDriverProperties());
  }

  std::string Path(const std::string& file) const { return SettingFolder() + "/" + file; }
  ZAVProgramRun Run(std::vector<std::string> args) const { return ZAVRunProgram(SettingFolder(), std::move(args)); }
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    // Hidden names are listed as well, so a temporary file left behind makes the comparisons fail.
    // A folder is walked in no fixed order, which is why the names are sorted.
    for (const auto& entry : std::filesystem::directory_iterator(SettingFolder()))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  std::vector<std::string> Problems() const {
    std::vector<std::string> problems;
    // The messages are numbered from 1 to the count inclusive. Each string starts with the
    // message's type, as in "1 Cannot print A: ".
    for (int i = 1; i <= ZAVPrintPropertiesManager::GetNbInfo(); ++i)
      problems.push_back(std::to_string(ZAVPrintPropertiesManager::GetInfoType(i)) + " " +
                         ZAVPrintPropertiesManager::GetInfoMsg(i).Str());
    return problems;
  }

private:
  std::vector<ZAVPrintImage*> _images;
};

// --- The placement: parameters to paper and transform ---

struct PlacementCase {
  const char* what;
  float formW, formH;
  // Orientation is 0 for portrait, 1 for landscape and 2 for automatic. Rotation counts quarter
  // turns from 0 to 3, and 4 picks the turn that fits best. With map 1 the image is fitted to the
  // paper.
  int orientation, rotation, map;
  float scale, x, y, margin;
  float imageW, imageH;
  double paperW, paperH;
  // The turn that was really applied: 1 for the wide image on portrait paper, whose case asks for
  // rotation 4.
  int rotationUsed;
  double corner0x, corner0y, cornerWHx, cornerWHy;  // where (0, 0) and (W, H) land
};

// In the first case 100 x 50 grows by min(210 / 100, 297 / 50) = 2.1 to 210 x 105, and (297 - 105)
// / 2 = 96 is left below it. For the best rotation the turned image grows by 297 / 100 = 2.97 to
// 148.5 wide, from 30.75 to 179.25. On the roll the scale is 0.6096, the height 304.8, and the
// paper is cut at 1.1 times that, 335.28.
TEST(PrintPlacement, TurnsScalesAndPlacesTheImageOnThePaper) {
  const PlacementCase cases[] = {
      {"fit, width limits, centred up", 210, 297, 0, 0, 1, 1, 0, 0, 0, 100, 50, 210, 297, 0, 0, 96, 210, 201},
      {"best rotation turns a wide image on portrait", 210, 297, 0, 4, 1, 1, 0, 0, 0, 100, 50, 210, 297, 1, 179.25,
       0, 30.75, 297},
      {"best rotation keeps a tall image", 210, 297, 0, 4, 1, 1, 0, 0, 0, 50, 100, 210, 297, 0, 30.75, 0, 179.25,
       297},
      {"landscape form, user scale and position", 210, 297, 1, 0, 0, 0.5f, 10, 20, 0, 100, 50, 297, 210, 0, 10, 20,
       60, 45},
      {"automatic orientation: wide image, landscape", 210, 297, 2, 0, 2, 1, 0, 0, 0, 400, 100, 297, 210, 0, 0, 0,
       400, 100},
      {"automatic orientation: tall image, portrait", 210, 297, 2, 0, 2, 1, 0, 0, 0, 100, 400, 210, 297, 0, 0, 0,
       100, 400},
      {"half turn", 210, 297, 0, 2, 0, 1, 5, 5, 0, 10, 20, 210, 297, 2, 15, 25, 5, 5},
      {"three quarters", 210, 297, 0, 3, 0, 2, 1, 1, 0, 10, 20, 210, 297, 3, 1, 21, 41, 1},
      {"fit inside margins", 210, 297, 0, 0, 1, 1, 0, 0, 10, 190, 100, 210, 297, 0, 10, 98.5, 200, 198.5},
      {"a roll is not centred along and is cut a tenth past the image", 609.6f, 1219.2f, 0, 0, 1, 1, 0, 0, 0, 1000,
       500, 609.6, 335.28, 0, 0, 0, 609.6, 304.8},
  };
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.what);
    ZAVPrintParameters p;
    p.SetCurrentForm(ZAVPrintForm("USER", c.formW, c.formH, 0, c.orientation));
    p.SetRotation(c.rotation);
    p.SetMapToPaper(c.map);
    p.SetScale(c.scale);
    p.SetPosition(c.x, c.y);
    p.SetMargins(c.margin, c.margin, c.margin, c.margin);
    const std::optional<ZAVPrintPlacement> placement = ZAVComputePrintPlacement(p, c.imageW, c.imageH);
    ASSERT_TRUE(placement);
    EXPECT_NEAR(placement->paperWidth, c.paperW, 1e-3);
    EXPECT_NEAR(placement->paperHeight, c.paperH, 1e-3);
    EXPECT_EQ(placement->rotation, c.rotationUsed);
    double x, y;
    // Opposite corners show the turn as well as the scale and the place. For the half turn of a 10
    // x 20 image at (5, 5), the corner (0, 0) lands at (15, 25) and the far corner at (5, 5).
    placement->transform.Apply(0, 0, x, y);
    EXPECT_NEAR(x, c.corner0x, 1e-3);
    EXPECT_NEAR(y, c.corner0y, 1e-3);
    placement->transform.Apply(c.imageW, c.imageH, x, y);
    EXPECT_NEAR(x, c.cornerWHx, 1e-3);
    EXPECT_NEAR(y, c.cornerWHy, 1e-3);
  }
}

TEST(PrintPlacement, RefusesWhatCannotBePlacedAndSaysWhy) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  // Each entry spoils one thing in parameters that are otherwise printable. Those about scale and
  // position first switch off the fitting, as these values are meant to decide the placement. The
  // margins of 150 on two sides leave no room on a sheet of 210 x 297.
  const std::function<void(ZAVPrintParameters&)> spoilers[] = {
      [&](ZAVPrintParameters& p) { p.SetMapToPaper(0), p.SetScale(nan); },
      [&](ZAVPrintParameters& p) { p.SetMapToPaper(0), p.SetScale(0); },
      [&](ZAVPrintParameters& p) { p.SetMapToPaper(0), p.SetPosition(inf, 0); },
      [&](ZAVPrintParameters& p) { p.SetMapToPaper(0), p.SetPosition(1e9f, 0); },
      [&](ZAVPrintParameters& p) { p.SetMapToPaper(0), p.SetScale(1e7f); },
      [&](ZAVPrintParameters& p) { p.SetRotation(7); },
      [&](ZAVPrintParameters& p) { p.SetRotation(-1); },
      [&](ZAVPrintParameters& p) { p.SetCurrentForm(ZAVPrintForm()); },
      [&](ZAVPrintParameters& p) { p.SetCurrentForm(ZAVPrintForm("USER", nan, 297)); },
      [&](ZAVPrintParameters& p) { p.SetCurrentForm(ZAVPrintForm("USER", 2e5f, 297)); },
      [&](ZAVPrintParameters& p) { p.SetMargins(150, 150, 0, 0); },
      [&](ZAVPrintParameters& p) { p.SetMargins(nan, 0, 0, 0); },
  };
  for (const auto& spoil : spoilers) {
    ZAVPrintParameters p;
    // Built anew in each round, so that one spoiler cannot hide behind the one before it.
    p.SetCurrentForm(ZAVPrintForm("A4", 0, 0));
    spoil(p);
    std::string why;
    EXPECT_FALSE(ZAVComputePrintPlacement(p, 100, 50, &why));
    EXPECT_FALSE(why.empty());
  }
  std::string why;
  EXPECT_FALSE(ZAVComputePrintPlacement(ZAVPrintParameters(), 0, 50, &why));
  EXPECT_FALSE(ZAVComputePrintPlacement(ZAVPrintParameters(), 100, nan, &why));
}

// --- The image: only drawable primitives enter ---

TEST(PrintImage, RefusesPrimitivesNoWriterCouldDraw) {
  auto* image = new ZAVPrintImage("I", 10, 10);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(image->AddLine(0, 0, 1, 1, {}), 1);
  EXPECT_EQ(image->AddLine(0, nan, 1, 1, {}), 0);
  // Colour components run from 0 to 1, so 2 is refused. The next line does the same for a negative
  // width.
  EXPECT_EQ(image->AddLine(0, 0, 1, 1, {2, 0, 0, 0.1f}), 0);
  EXPECT_EQ(image->AddLine(0, 0, 1, 1, {0, 0, 0, -1}), 0);
  EXPECT_EQ(image->AddPath({{0, 0}}, {}), 0);
  EXPECT_EQ(image->AddPolygon({{0, 0}, {1, 1}}, {}), 0);
  EXPECT_EQ(image->AddText(0, 0, 0, "x"), 0);
  EXPECT_EQ(image->AddText(0, 0, 3, ""), 0);
  // The explicit length keeps the zero byte in the text; as a plain literal it would be the valid
  // text "a".
  EXPECT_EQ(image->AddText(0, 0, 3, ZAVUnicodeString(std::string("a\0b", 3))), 0);
  EXPECT_EQ(image->AddCircle(0, 0, 1, {}, 4), 0);
  // Only the first line was accepted, so a refused primitive leaves no trace in the image.
  EXPECT_EQ(image->GetPrimitives().size(), 1u);
  image->Release();
}

// --- Pens as they print ---

TEST(PrintPen, ColourModeWhitePixelAndLineWidthsFollowTheParameters) {
  struct Case {
    const char* what;
    int colourMode, whitePixel, widthMode;
    ZAVPrintPen in, out;
  } cases[] = {
      {"as given, absolute width", 0, 0, 0, {0.2f, 0.4f, 0.6f, 0.5f}, {0.2f, 0.4f, 0.6f, 0.5f}},
      {"scaled width (scale 2)", 0, 0, 1, {0.2f, 0.4f, 0.6f, 0.5f}, {0.2f, 0.4f, 0.6f, 1.0f}},
      {"no thickness", 0, 0, 2, {0, 0, 0, 0.5f}, {0, 0, 0, float(ZAVPrintThinnestLineMm)}},
      {"a zero width prints thinnest", 0, 0, 0, {0, 0, 0, 0}, {0, 0, 0, float(ZAVPrintThinnestLineMm)}},
      {"grey by luminance", 1, 0, 0, {1, 0, 0, 0.5f}, {0.299f, 0.299f, 0.299f, 0.5f}},
      {"monochrome: colours black", 2, 0, 0, {0.9f, 0.9f, 0.1f, 0.5f}, {0, 0, 0, 0.5f}},
      {"monochrome: white stays", 2, 0, 0, {1, 1, 1, 0.5f}, {1, 1, 1, 0.5f}},
      {"white pixel: white prints black", 0, 1, 0, {1, 1, 1, 0.5f}, {0, 0, 0, 0.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ZAVPrintParameters p;
    p.SetColorMode(c.colourMode);
    p.SetWhitePixel(c.whitePixel);
    p.SetLineWidthRuleMode(c.widthMode);
    // All cases pass a scale of 2, but only width mode 1 uses it: 0.5 becomes 1.0 there and stays
    // 0.5 in mode 0. In grey, pure red becomes 0.299 in all three components, its weight in the
    // luminance.
    const ZAVPrintPen out = ZAVPrintOutputPen(c.in, p, 2.0);
    EXPECT_NEAR(out.red, c.out.red, 1e-4);
    EXPECT_NEAR(out.green, c.out.green, 1e-4);
    EXPECT_NEAR(out.blue, c.out.blue, 1e-4);
    EXPECT_NEAR(out.width, c.out.width, 1e-4);
  }
}

// --- The painter strokes paths whole, one stroke per run of one pen ---

TEST_F(Devices, PathsOfOnePenAreStrokedTogether) {
  auto* image = new ZAVPrintImage("Lines", 200, 200);
  // A thousand black lines, then two red ones. The pen changes once, so two strokes are expected,
  // where stroking each line by itself would make 1002.
  for (int i = 0; i < 1000; ++i) image->AddLine(0, i * 0.2f, 200, i * 0.2f, {0, 0, 0, 0.1f});
  image->AddLine(0, 0, 200, 200, {1, 0, 0, 0.1f});
  image->AddLine(0, 200, 200, 0, {1, 0, 0, 0.1f});
  EXPECT_EQ(ZAVCountPrintStrokes(*image), 2u);
  ASSERT_EQ(PrintTo("SVG", "lines.svg", {image}), 1);
  image->Release();
  // Two strokes, two path elements in the file.
  const std::string svg = ZAVReadFile(Path("lines.svg"));
  size_t paths = 0;
  for (size_t at = svg.find("<path"); at != std::string::npos; at = svg.find("<path", at + 1)) ++paths;
  EXPECT_EQ(paths, 2u);
}

// --- Each format, read back by an independent reader ---

TEST_F(Devices, PdfHoldsOnePageOfItsOwnSizePerImage) {
  ASSERT_EQ(PrintTo("PDF", "two.pdf", {Image("Wide", 400, 200), Image("Tall", 100, 300)}), 1);
  // With a page range given, pdfinfo prints the size of each page and not just one for the
  // document.
  const ZAVProgramRun info = Run({"pdfinfo", "-f", "1", "-l", "2", Path("two.pdf")});
  ASSERT_EQ(info.status, 0) << info.err;
  EXPECT_THAT(info.out, testing::HasSubstr("Pages:           2"));
  // The wide image turned its page to landscape, and the tall one below kept portrait. The sizes
  // are A4 in points, 297 and 210 mm times 72 / 25.4.
  EXPECT_THAT(info.out, testing::ContainsRegex("Page +1 size: +841.89 x 595.27"));
  EXPECT_THAT(info.out, testing::ContainsRegex("Page +2 size: +595.276 x 841.89"));
  EXPECT_EQ(Run({"qpdf", "--check", Path("two.pdf")}).status, 0);
  const ZAVProgramRun text = Run({"pdftotext", Path("two.pdf"), "-"});
  EXPECT_THAT(text.out, testing::HasSubstr("Wide"));
  EXPECT_THAT(text.out, testing::HasSubstr("Tall"));
  ASSERT_EQ(ZAVPrintDevice::GetJournal().size(), 1u);
  EXPECT_EQ(ZAVPrintDevice::GetJournal()[0].files, std::vector<ZAVUnicodeString>{Path("two.pdf")});
  EXPECT_EQ(Files(), std::vector<std::string>{"two.pdf"});  // no temporary file left
}

// PostScript or EPS is the record's choice: one page is PostScript on the paper
// unless the record asks for EPS, which is the drawing's box; several pages with EPS
// asked make one EPS file each.
TEST_F(Devices, PostScriptOrEpsAsTheRecordSays) {
  auto* record = static_cast<ZAVPrintEPSProperties*>(ZAVPrintFileGenerator::GetGenerator("EPS")->GetDriverProperties());
  ASSERT_EQ(PrintTo("EPS", "one.ps", {Image("One", 400, 200)}), 1);
  const std::string ps = ZAVReadFile(Path("one.ps"));
  EXPECT_THAT(ps, testing::StartsWith("%!PS-Adobe-3.0\n"));
  EXPECT_THAT(ps, testing::HasSubstr("%%LanguageLevel: 2"));
  EXPECT_THAT(ps, testing::HasSubstr("%%Pages: 1"));

  // The record is shared by all EPS prints, so this choice also holds for the two-image job below,
  // until it is set back to 0.
  record->SetEPSF(1);
  ASSERT_EQ(PrintTo("EPS", "one.eps", {Image("One", 400, 200)}), 1);
  const std::string eps = ZAVReadFile(Path("one.eps"));
  EXPECT_THAT(eps, testing::StartsWith("%!PS-Adobe-3.0 EPSF-3.0"));
  EXPECT_THAT(eps, testing::HasSubstr("%%LanguageLevel: 2"));
  // The bbox device draws nothing and reports the extent of the marks on each page. It writes to
  // the error output, so that is where the test looks.
  const ZAVProgramRun box = Run({"gs", "-q", "-dSAFER", "-dNOPAUSE", "-dBATCH", "-sDEVICE=bbox", Path("one.eps")});
  ASSERT_EQ(box.status, 0) << box.err;
  // The drawing fills the landscape A4 inside its 5 mm margins: 400 x 200 scaled to 287 wide.
  std::smatch m;
  ASSERT_TRUE(std::regex_search(box.err, m, std::regex(R"(%%HiResBoundingBox: ([\d.]+) ([\d.]+) ([\d.]+) ([\d.]+))")));
  // The left edge is the 5 mm margin and the right edge 5 + 287 = 292 mm. The height is half the
  // width, 143.5 mm, as the image is twice as wide as high.
  EXPECT_NEAR(std::stod(m[1]), 5 * kPt, 2);
  EXPECT_NEAR(std::stod(m[3]), 292 * kPt, 2);
  EXPECT_NEAR(std::stod(m[4]) - std::stod(m[2]), 143.5 * kPt, 2);

  // An EPS file holds one drawing, so the second image goes to a file of its own with "_2" before
  // the extension.
  ASSERT_EQ(PrintTo("EPS", "each.eps", {Image("A", 400, 200), Image("B", 100, 300)}), 1);
  for (const char* name : {"each.eps", "each_2.eps"})
    EXPECT_THAT(ZAVReadFile(Path(name)), testing::StartsWith("%!PS-Adobe-3.0 EPSF-3.0")) << name;

  record->SetEPSF(0);
  ASSERT_EQ(PrintTo("EPS", "three.ps", {Image("A", 400, 200), Image("B", 100, 300), Image("C", 100, 100)}), 1);
  const ZAVProgramRun pages = Run({"gs", "-q", "-dSAFER", "-dNOPAUSE", "-dBATCH", "-sDEVICE=bbox", Path("three.ps")});
  ASSERT_EQ(pages.status, 0) << pages.err;
  size_t count = 0;
  // Ghostscript prints one such line per page. The "%%" in the search text keeps the
  // %%HiResBoundingBox lines from being counted too.
  for (size_t at = pages.err.find("%%BoundingBox"); at != std::string::npos; at = pages.err.find("%%BoundingBox", at + 1))
    ++count;
  EXPECT_EQ(count, 3u);
  const std::string three = ZAVReadFile(Path("three.ps"));
  EXPECT_THAT(three, testing::HasSubstr("%%Pages: 3"));
  EXPECT_THAT(three, testing::HasSubstr("%%PageMedia"));  // each page its own size
}

TEST_F(Devices, SvgIsOneImageInPoints) {
  ASSERT_EQ(PrintTo("SVG", "wide.svg", {Image("Wide", 400, 200)}), 1);
  const std::string svg = ZAVReadFile(Path("wide.svg"));
  // Only the start of the number is compared, so further decimals do not matter. 297 mm are
  // 841.8898 points.
  EXPECT_THAT(svg, testing::HasSubstr("width=\"841.88"));
  // At 72 DPI one point becomes one pixel, so the size of the PNG can be compared directly with
  // that of the paper in points.
  const ZAVProgramRun png = Run({"rsvg-convert", "--dpi-x", "72", "--dpi-y", "72", "-o", Path("wide.png"), Path("wide.svg")});
  ASSERT_EQ(png.status, 0) << png.err;
  PngInfo info;
  ReadPng(Path("wide.png").c_str(), false, info);
  ASSERT_TRUE(info.ok);
  EXPECT_NEAR(info.width, 842, 1);
  EXPECT_NEAR(info.height, 595, 1);
}

TEST_F(Devices, RasterIsAPngOfThePaperAtTheResolution) {
  // A 100 x 50 image turned a quarter at (0, 0), scale 1, on portrait A4 at 254 DPI
  // (10 pixels a millimetre): its filled corner square lands at x 40..50, y 0..10 mm.
  ZAVPrintParameters p;
  p.SetCurrentForm(ZAVPrintForm("A4", 0, 0));
  p.SetMapToPaper(0);
  p.SetRotation(1);
  RasterRecord().SetDpi(254);
  ASSERT_EQ(PrintTo("RASTER", "turned.png", {Image("Turned", 100, 50)}, p), 1);
  PngInfo info;
  ReadPng(Path("turned.png").c_str(), true, info);
  ASSERT_TRUE(info.ok);
  EXPECT_EQ(info.width, 2100u);
  EXPECT_EQ(info.height, 2970u);
  // 254 DPI is 10 pixels a millimetre, which the PNG stores as 10000 a metre.
  EXPECT_EQ(info.xPerMetre, 10000u);
  auto pixel = [&](double xMm, double yMm) {
    // Rows count down from the top and millimetres up from the bottom edge, hence the difference:
    // (45, 5) is row 2920, column 450. The height must be above 0, as 0 would lead to row 2970,
    // one past the last.
    const auto row = static_cast<size_t>((297 - yMm) * 10), col = static_cast<size_t>(xMm * 10);
    return info.rows[row][3 * col];  // red
  };
  EXPECT_EQ(pixel(45, 5), 0);    // the corner square
  EXPECT_EQ(pixel(5, 5), 255);   // white paper
  EXPECT_EQ(pixel(45, 95), 255); // inside the frame, nothing drawn
}

TEST_F(Devices, AHugeTextIsStillDrawn) {
  // A full block 1.5 m high covers the whole A4 sheet: drawn as outlines, as no font
  // is scaled that large.
  ZAVPrintParameters p;
  p.SetCurrentForm(ZAVPrintForm("A4", 0, 0));
  p.SetMapToPaper(0);
  RasterRecord().SetDpi(72);
  auto* image = new ZAVPrintImage("Block", 210, 297);
  // The letter is five times as high as the sheet, so it should blacken the middle of the page,
  // which is probed below at row 420 of 842 and column 300 of 595.
  image->AddText(0, 0, 1500, "\u2588");
  ASSERT_EQ(PrintTo("RASTER", "block.png", {image}, p), 1);
  image->Release();
  PngInfo info;
  ReadPng(Path("block.png").c_str(), true, info);
  ASSERT_TRUE(info.ok);
  EXPECT_EQ(info.width, 595u);
  EXPECT_EQ(info.rows[420][3 * 300], 0);
}

TEST_F(Devices, ALargeRasterIsRenderedInBandsThatMeetExactly) {
  // A3 landscape at 300 DPI: 4961 x 3508 pixels, more than one band across.
  ZAVPrintParameters p;
  p.SetCurrentForm(ZAVPrintForm("A3", 0, 0, 0, 1));
  p.SetMapToPaper(0);
  RasterRecord().SetDpi(300);
  auto* image = new ZAVPrintImage("Line", 420, 297);
  image->AddLine(0, 100, 420, 100, {0, 0, 0, 1});
  ASSERT_EQ(PrintTo("RASTER", "a3.png", {image}, p), 1);
  image->Release();
  PngInfo info;
  ReadPng(Path("a3.png").c_str(), true, info);
  ASSERT_TRUE(info.ok);
  EXPECT_EQ(info.width, 4961u);
  EXPECT_EQ(info.height, 3508u);
  // The line lies 100 mm above the lower edge, so 197 mm below the top: 197 / 25.4 * 300 gives row
  // 2326. At 1 mm it is nearly 12 pixels thick, so rounding cannot move it off this row.
  const size_t row = static_cast<size_t>((297 - 100) / 25.4 * 300);
  // Columns 4095 to 4097 lie on both sides of 4096 and would show a gap or a shift between two
  // bands. The others are near the two ends of the line.
  for (size_t col : {10u, 4095u, 4096u, 4097u, 4950u}) EXPECT_EQ(info.rows[row][3 * col], 0) << col;
  // Thirty rows higher is well clear of the line, which proves that the row above is black because
  // of the line and not because the whole sheet is.
  EXPECT_EQ(info.rows[row - 30][3 * 4096], 255);
}

TEST_F(Devices, ARasterBeyondTheCapIsRefusedAsNotEnoughMemoryNamingTheCap) {
  ZAVPrintParameters p;
  p.SetCurrentForm(ZAVPrintForm("A0", 0, 0));
  RasterRecord().SetDpi(2400);  // 79465 x 112346 pixels
  EXPECT_EQ(PrintTo("RASTER", "a0.png", {Image("A0", 841, 1189)}, p), 0);
  ASSERT_EQ(Problems().size(), 1u);
  // 841 mm at 2400 DPI are 841 / 25.4 * 2400 = 79465 pixels, and 1189 mm are 112346, both above
  // the limit of 65500 a side. The message has type 2, where a file that cannot be written gives
  // type 1.
  EXPECT_EQ(Problems()[0],
            "2 The raster image of 79465 x 112346 pixels at 2400 DPI is larger than the printing core writes: at most "
            "65500 pixels a side and 4294967296 pixels.");
  EXPECT_TRUE(Files().empty());
  EXPECT_TRUE(ZAVPrintDevice::GetJournal().empty());
}

TEST_F(Devices, HpglTwoCarriesItsPlotSizeAndHp2xxIgnoresNothing) {
  for (const char* language : {"HPGL2", "HP1000GL2", "HP4000GL2"}) {
    SCOPED_TRACE(language);
    ASSERT_EQ(PrintTo(language, "plot.hgl", {Image("Plot", 400, 200)}), 1);
    // hp2xx reports ignored commands and the coordinate range on its error output. Units are 40 to
    // the millimetre: 297 x 40 = 11880 and 210 x 40 = 8400.
    const ZAVProgramRun run = Run({"hp2xx", "-m", "eps", "-f", Path("plot.eps"), Path("plot.hgl")});
    EXPECT_THAT(run.err, testing::HasSubstr("HPGL command(s) ignored: 0"));
    EXPECT_THAT(run.err, testing::HasSubstr("Coordinate range: (0, 0) ... (11880, 8400)"));  // A4 landscape
    EXPECT_THAT(ZAVReadFile(Path("plot.hgl")), testing::HasSubstr("LBPlot\x03;"));
  }
}

TEST_F(Devices, HpglDrawsInsideThePaperWithPlotterPens) {
  ASSERT_EQ(PrintTo("HPGL", "plot.plt", {Image("Plot", 400, 200)}), 1);
  const ZAVProgramRun run = Run({"hp2xx", "-m", "eps", "-f", Path("plot.eps"), Path("plot.plt")});
  EXPECT_THAT(run.err, testing::HasSubstr("HPGL command(s) ignored: 0"));
  // The frame's corners: 5 mm margins, 287 x 143.5 mm, centred up the landscape A4.
  EXPECT_THAT(run.err, testing::HasSubstr("Coordinate range: (200, 1330) ... (11680, 7070)"));
  // This language has to do with the plotter's own pens, so the file must not define pen colours,
  // which is what PC does.
  EXPECT_THAT(ZAVReadFile(Path("plot.plt")), testing::Not(testing::HasSubstr("PC")));
}

TEST_F(Devices, LabelTextsCannotBreakOutOfTheirLabel) {
  auto* image = new ZAVPrintImage("Label", 100, 100);
  // The byte \x03 ends a label in HP-GL. Passed through as it is, it would end the label after
  // "A", and the plotter would run the rest of the text as commands.
  image->AddText(10, 10, 5, "A\x03;IN;PD0,0;");
  ASSERT_EQ(PrintTo("HPGL2", "label.hgl", {image}), 1);
  image->Release();
  const std::string plot = ZAVReadFile(Path("label.hgl"));
  EXPECT_THAT(plot, testing::HasSubstr("LBA?;IN;PD0,0;\x03;"));
  // One terminator for the one label. The byte inside the text was replaced by a question mark,
  // and the characters after it are harmless as long as the label is still open.
  EXPECT_EQ(std::count(plot.begin(), plot.end(), '\x03'), 1);
}

TEST_F(Devices, CgmHoldsOnePictureOfThePaperSizePerImage) {
  ASSERT_EQ(PrintTo("CGM", "two.cgm", {Image("Wide", 400, 200), Image("Tall", 100, 300)}), 1);
  std::vector<CgmElement> elements;
  ASSERT_TRUE(WalkCgm(ZAVReadFile(Path("two.cgm")), elements));
  ASSERT_GE(elements.size(), 2u);
  // Class and id are packed into one number for the comparison: class 0 with id 1 gives 1.
  EXPECT_EQ(elements.front().cls * 100 + elements.front().id, 1);   // BEGIN METAFILE
  EXPECT_EQ(elements.back().cls * 100 + elements.back().id, 2);     // END METAFILE
  std::vector<std::pair<double, double>> pictures;                  // paper sizes, mm
  float unit = 0;
  int polylines = 0, texts = 0, polygons = 0;
  for (const CgmElement& e : elements) {
    if (e.cls == 2 && e.id == 1) {
      // After a mode of two bytes, the element holds the millimetres per unit as a 32-bit float,
      // high byte first. The bits are put together as an integer and then copied into the float
      // unchanged.
      uint32_t bits = static_cast<uint32_t>(e.params[2]) << 24 | e.params[3] << 16 | e.params[4] << 8 | e.params[5];
      std::memcpy(&unit, &bits, 4);
    }
    // Of the four integers of the extent, the last two are the far corner, here the paper size in
    // units. The scale must come before the extent in the file: the unit starts at 0, so the size
    // would otherwise come out as 0.
    if (e.cls == 2 && e.id == 6) pictures.emplace_back(CgmInt(e, 2) * unit, CgmInt(e, 3) * unit);
    polylines += e.cls == 4 && e.id == 1;
    texts += e.cls == 4 && e.id == 4;
    polygons += e.cls == 4 && e.id == 7;
  }
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_NEAR(pictures[0].first, 297, 0.1);
  EXPECT_NEAR(pictures[0].second, 210, 0.1);
  EXPECT_NEAR(pictures[1].first, 210, 0.1);
  EXPECT_NEAR(pictures[1].second, 297, 0.1);
  // Each image gives one of each: the frame as a polyline, the name as a text and the corner
  // square as a polygon.
  EXPECT_EQ(polylines, 2);
  EXPECT_EQ(texts, 2);
  EXPECT_EQ(polygons, 2);
}

// What the generators tell the print dialog about one-file printing is what the
// writers do.
TEST(PrintWriters, EveryOwnDriverLanguageHasAWriterThatAgreesWithItsGenerator) {
  const ZAVListValZAVUnicodeString languages = ZAVPrintDriverManager::GetAvailableLanguages();
  // An empty list would let the loop pass without checking anything.
  ASSERT_GT(languages.Size(), 0);
  for (int i = 1; i <= languages.Size(); ++i) {
    SCOPED_TRACE(languages[i].Str());
    const std::unique_ptr<ZAVPrintWriter> writer = ZAVPrintWriter::Make(languages[i]);
    ASSERT_TRUE(writer);
    // The two answers come from different classes, and the print dialog relies on the generator's.
    // A writer that starts or stops holding several pages must be changed together with its
    // generator.
    EXPECT_EQ(writer->HoldsSeveralPages(), ZAVPrintFileGenerator::GetGenerator(languages[i])->CanSaveInOneFile());
  }
}

// --- Files per sheet, and where nothing is written ---

TEST_F(Devices, OneImageFilesAreNumberedBySheet) {
  // An SVG file holds one image, so the job makes two files, and the variable in the name is
  // replaced by 1 and 2.
  EXPECT_EQ(PrintTo("SVG", "s_${ZAVPRT_DOC_SHEETS_NUM}.svg", {Image("A", 10, 10), Image("B", 10, 10)}), 1);
  // Sheet by sheet, the print log gives the number.
  ZAVPrintLogManager::GetInstance()->SetDocumentSheetNumber(7);
  EXPECT_EQ(PrintTo("RASTER", "s_${ZAVPRT_DOC_SHEETS_NUM}.png", {Image("C", 10, 10)}), 1);
  // Removes the log and with it the sheet number 7, so that it cannot reach the job below.
  ZAVPrintLogManager::DestroyInstance();
  // Without a number in the name, the later files of one job are kept apart.
  EXPECT_EQ(PrintTo("HPGL2", "plot.hgl", {Image("D", 10, 10), Image("E", 10, 10)}), 1);
  EXPECT_EQ(Files(), (std::vector<std::string>{"plot.hgl", "plot_2.hgl", "s_1.svg", "s_2.svg", "s_7.png"}));
  ASSERT_EQ(ZAVPrintDevice::GetJournal().size(), 3u);
  EXPECT_EQ(ZAVPrintDevice::GetJournal()[0].files, (std::vector<ZAVUnicodeString>{Path("s_1.svg"), Path("s_2.svg")}));
}

TEST_F(Devices, APrinterWithoutPathOnlyJournalsTheJob) {
  ZAVPrinter printer("File PDF", "Setting : File PDF", "PDF", 1);
  ZAVPrinterDevice device(printer);
  // The job still succeeds and enters the journal. Only its list of files stays empty.
  EXPECT_EQ(device.Print(Image("A", 10, 10), A4Auto()), 1);
  ASSERT_EQ(ZAVPrintDevice::GetJournal().size(), 1u);
  EXPECT_TRUE(ZAVPrintDevice::GetJournal()[0].files.empty());
}

TEST_F(Devices, AFileThatCannotBeWrittenFailsTheJobAndLeavesNothing) {
  // The hook answers with an error number, or 0 to let the access go ahead. It refuses only names
  // with "refused" in them, so the second job fails for its own reason, the folder that does not
  // exist.
  ZAVSetFileAccessHook([](const std::string& path, int mode) {
    return mode == 2 && path.find("refused") != std::string::npos ? EACCES : 0;
  });
  EXPECT_EQ(PrintTo("PDF", "refused.pdf", {Image("A", 10, 10)}), 0);
  EXPECT_EQ(PrintTo("PDF", "missing/out.pdf", {Image("A", 10, 10)}), 0);
  const std::vector<std::string> problems = Problems();
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_THAT(problems[0], testing::StartsWith("1 Cannot write to file " + Path("refused.pdf") + ": Permission denied"));
  EXPECT_THAT(problems[1], testing::StartsWith("1 Cannot write to file " + Path("missing/out.pdf")));
  EXPECT_TRUE(Files().empty());
  EXPECT_TRUE(ZAVPrintDevice::GetJournal().empty());
}

TEST_F(Devices, AnExistingFileIsReplacedWholeAndALinkIsNotFollowed) {
  const std::string target = Path("target.txt");
  std::ofstream(target) << "keep";
  std::filesystem::create_symlink(target, Path("out.pdf"));
  // The output name is a link to another file. The print must replace the link itself: writing
  // through it would overwrite the target, which is read back below.
  ASSERT_EQ(PrintTo("PDF", "out.pdf", {Image("A", 10, 10)}), 1);
  EXPECT_EQ(ZAVReadFile(target), "keep");
  EXPECT_FALSE(std::filesystem::is_symlink(Path("out.pdf")));
  EXPECT_THAT(ZAVReadFile(Path("out.pdf")), testing::StartsWith("%PDF-"));
}

TEST_F(Devices, ANameAsLongAsTheSystemTakesIsWritten) {
  // The name under which the file is written at first must not be made by adding to this one, as
  // any longer name would be refused by the system.
  const std::string name = std::string(251, 'n') + ".pdf";  // 255 bytes, the most a name may have
  ASSERT_EQ(PrintTo("PDF", name, {Image("A", 10, 10)}), 1);
  EXPECT_EQ(Files(), std::vector<std::string>{name});
}

TEST_F(Devices, AnImageThatCannotBePlacedIsAProblemNotAFile) {
  ZAVPrintParameters p = A4Auto();
  p.SetMapToPaper(0);
  // Fitting is switched off one line earlier so that the scale from the parameters is the one to
  // be used.
  p.SetScale(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(PrintTo("PDF", "nan.pdf", {Image("A", 10, 10)}, p), 0);
  ASSERT_EQ(Problems().size(), 1u);
  EXPECT_THAT(Problems()[0], testing::StartsWith("1 Cannot print A: "));
  EXPECT_TRUE(Files().empty());
}

// A file that stops growing midway (here the file-size limit; a full disk alike)
// fails the job with the system's reason and leaves neither the file nor its
// temporary: cut within the first buffer, and after several buffers were written.
TEST_F(Devices, AFileThatStopsGrowingFailsTheJobWithTheReasonAndLeavesNothing) {
  auto* image = new ZAVPrintImage("Lines", 200, 200);
  for (int i = 0; i < 4000; ++i) image->AddLine(0, i * 0.05f, 200, 200 - i * 0.05f, {0, 0, 0, 0.1f});
  ASSERT_EQ(PrintTo("SVG", "whole.svg", {image}), 1);
  ASSERT_GT(std::filesystem::file_size(Path("whole.svg")), 150000u);  // more than two buffers
  std::filesystem::remove(Path("whole.svg"));
  // The complete print entered a job in the journal. It is cleared so that the check at the end
  // sees only the failed ones.
  ZAVPrintDevice::ClearJournal();
  struct sigaction ignore {}, previous {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGXFSZ, &ignore, &previous);  // the write fails instead of ending the process
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  // The first limit cuts the file within the first buffer, the second after some of it has been
  // written. Both lie below the 150000 bytes that the whole file was shown to exceed.
  for (const rlim_t limit : {rlim_t(4096), rlim_t(100000)}) {
    SCOPED_TRACE(limit);
    // The messages add up over jobs, so they are cleared for each round to hold exactly the one
    // expected.
    ZAVPrintPropertiesManager::ClearInfo();
    rlimit cut = before;
    // Only the soft limit is lowered. A process may raise it again up to the hard limit, which is
    // how the limit is restored after the print.
    cut.rlim_cur = limit;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &cut), 0);
    const int printed = PrintTo("SVG", "cut.svg", {image});
    // Restored before the result is checked, because the limit holds for every file the process
    // writes, including any report of the test run.
    setrlimit(RLIMIT_FSIZE, &before);
    EXPECT_EQ(printed, 0);
    EXPECT_THAT(Problems(), testing::ElementsAre("1 Cannot write to file " + Path("cut.svg") + ": File too large."));
    EXPECT_TRUE(Files().empty());
  }
  sigaction(SIGXFSZ, &previous, nullptr);
  EXPECT_TRUE(ZAVPrintDevice::GetJournal().empty());
  image->Release();
}

}  // namespace

TEST_F(Devices, AFileWrittenIntoAFolderSweepsThePartFilesKilledJobsLeftThere) {
  // A process that has ended, for a job killed while it wrote.
  const pid_t ended = fork();
  ASSERT_GE(ended, 0);
  // _exit leaves the child without running exit handlers or writing out buffers copied from the
  // parent, which would otherwise happen twice.
  if (ended == 0) _exit(0);
  // Waits until the child has been collected. Until then its process id still counts as existing,
  // and its part file would look like that of a running job.
  waitpid(ended, nullptr, 0);
  // The process id in the name tells whose part file it is. This id belongs to the ended child, so
  // this is the one file that the sweep may remove.
  const std::string killed = ".zavprint-" + std::to_string(ended) + "-0.part";
  const std::string running = ".zavprint-1-3.part";                           // a live process's job
  const std::string own = ".zavprint-" + std::to_string(getpid()) + "-7.part";  // another job of this one
  // Close to the pattern but outside it: no prefix, no number where the process id belongs, and
  // another extension. They must stay even though the last one carries the ended id.
  const std::string others[] = {"notes.part", ".zavprint-x-1.part", ".zavprint-" + std::to_string(ended) + "-0.pdf"};
  for (const std::string& name : {killed, running, own}) std::ofstream(Path(name)) << "half a pag";
  for (const std::string& name : others) std::ofstream(Path(name)) << "kept";
  // An ordinary print into the folder is what sets off the sweep.
  ASSERT_EQ(PrintTo("PDF", "out.pdf", {Image("A", 10, 10)}), 1);
  std::vector<std::string> expected = {running, own, "out.pdf"};
  expected.insert(expected.end(), std::begin(others), std::end(others));
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Files(), expected);
}

// The printer's pen table reaches the file: its colours and widths, and each line
// drawn with the active pen nearest its colour.
TEST_F(Devices, HpglTwoDrawsWithThePrintersPens) {
  auto generator = ZAVSmartPtr<ZAVPrintFileGenerator>::Adopt(
      new ZAVPrintFileGenerator("HPGL2", "HP-GL/2", 0, "ZAVPrintHPGL2Properties"));
  auto* pens = static_cast<ZAVPrintHPGL2Properties*>(generator->GetDriverProperties())->GetHPGLProperties();
  // One column per pen, with colours from 0 to 255 and widths in millimetres: pen 0 is white, 1
  // red, 2 blue and 3 green.
  float r[4] = {255, 255, 0, 0}, g[4] = {255, 0, 0, 255}, b[4] = {255, 0, 255, 0}, w[4] = {0.25f, 0.7f, 1.3f, 0.5f};
  int a[4] = {0, 1, 1, 0};  // pen 3, green, is not active
  ASSERT_EQ(pens->SetPenProperties(4, r, g, b, w, a), 1);
  auto* image = new ZAVPrintImage("Pens", 400, 200);
  // The first two lines are only near to red and blue, and the third is exactly the green of the
  // inactive pen. Each asks for 0.25 mm, a width that none of the active pens has.
  image->AddLine(0, 10, 400, 10, {0.9f, 0.1f, 0.f, 0.25f});
  image->AddLine(0, 20, 400, 20, {0.f, 0.1f, 0.8f, 0.25f});
  image->AddLine(0, 30, 400, 30, {0.f, 1.f, 0.f, 0.25f});
  ZAVPrinter printer("Plotter", "Setting : Plotter", "HPGL2", 1);
  // Ties the printer to this generator, so that the pen table set above is the one the job uses.
  printer.SetGenerator(generator.get());
  ZAVListPtrZAVPrintImage list;
  list.Append(image);

  pens->SetPrintThicknessState(1);  // the pens' widths
  ASSERT_EQ(ZAVPrinterDevice(printer, Path("pens.hgl")).Print(list, A4Auto()), 1);
  std::string hgl = ZAVReadFile(Path("pens.hgl"));
  // The whole table is written, including the inactive pen 3. Whether a pen is active only decides
  // if lines may select it.
  EXPECT_THAT(hgl, testing::HasSubstr("NP3;PC1,255,0,0;PW0.700,1;PC2,0,0,255;PW1.300,2;PC3,0,255,0;PW0.500,3;"));
  const size_t red = hgl.find("SP1;"), blue = hgl.find("SP2;");
  ASSERT_NE(red, std::string::npos);
  ASSERT_NE(blue, std::string::npos);
  EXPECT_LT(red, blue);
  EXPECT_EQ(hgl.find("SP3;"), std::string::npos);   // the green line takes an active pen
  // Pure green is equally far from red and from blue, and the lower pen number wins. The search
  // starts at the blue line, so it finds the third line's pen and not the first one's.
  EXPECT_NE(hgl.find("SP1;", blue), std::string::npos);  // green is as near red as blue: the first pen
  // With the pens' widths in force, the lines' own 0.25 mm must not appear anywhere.
  EXPECT_EQ(hgl.find("PW0.250"), std::string::npos);
  const ZAVProgramRun run = Run({"hp2xx", "-m", "eps", "-f", Path("pens.eps"), Path("pens.hgl")});
  EXPECT_THAT(run.err, testing::HasSubstr("HPGL command(s) ignored: 0"));
  // What the reader made of the pens: their colours and widths.
  const std::string eps = ZAVReadFile(Path("pens.eps"));
  EXPECT_THAT(eps, testing::HasSubstr("1.000  0.000  0.000 C"));
  EXPECT_THAT(eps, testing::HasSubstr("0.000  0.000  1.000 C"));
  EXPECT_THAT(eps, testing::HasSubstr("0.700 W"));
  EXPECT_THAT(eps, testing::HasSubstr("1.300 W"));

  pens->SetPrintThicknessState(0);  // the model's widths, set on the pen where they differ
  ASSERT_EQ(ZAVPrinterDevice(printer, Path("model.hgl")).Print(list, A4Auto()), 1);
  hgl = ZAVReadFile(Path("model.hgl"));
  // The table gives pen 1 a width of 0.7 and the line asks for 0.25, so the width is set again
  // just before the pen is selected. It stays 0.25 although the drawing is shrunk from 400 mm to
  // the 287 mm between the margins.
  EXPECT_THAT(hgl, testing::HasSubstr("PW0.250,1;SP1;"));
  EXPECT_THAT(hgl, testing::HasSubstr("PW0.250,2;SP2;"));
  image->Release();
}
