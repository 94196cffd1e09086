// Print files read back: their kind told by content, the interpreters' statistics
// of the files our writers write, the HP-GL reader's refusals, colour profiles,
// bitmap headers, the publishing settings and the file services behind them.
#include "ZAVCheckFailure.h"
#include "ZAVEnvironment.h"
#include "ZAVFileServices.h"
#include "ZAVHpglReader.h"
#include "ZAVICCProfile.h"
#include "ZAVPixelImage.h"
#include "ZAVPrintInterpreter.h"
#include "ZAVPrintSVGImportProperties.h"
#include "ZAVPrinterDevice.h"
#include "ZAVPublishingSettingsCtl.h"
#include "ZAVSettingRepository.h"
#include "ZAVTestProfiles.h"
#include "ZAVTestSupport.h"
#include "ZAVVectorImage.h"

#include <cerrno>
#include <fstream>
#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsSupersetOf;

namespace {

// Fixture tests put real files into the setting folder with Write, or print a fixed image with
// PrintTo, then read them back and compare counts, sizes and error texts with expected values.
// PrintTo and Statistics form a round trip: a device writes the file in a named language, an
// interpreter made by class and library name parses it, and its statistics return as text lines.
// Tests without the fixture pass byte strings straight from memory and need no folder. Refusals
// are tested beside successes, by the reason text where the function gives one and otherwise by an
// empty or failed result.
class PrintFiles : public ZAVTestFixture {
protected:
  std::string Path(const std::string& file) const { return SettingFolder() + "/" + file; }
  std::string Write(const std::string& file, const std::string& bytes) const {
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // its path is handed out. Binary mode keeps newlines and zero bytes as given.
    std::ofstream(Path(file), std::ios::binary) << bytes;
    return Path(file);
  }
  // A 400 x 200 mm image of a frame, a filled square and a text, printed on A4 in
  // the orientation that fits it (landscape).
  std::string PrintTo(const char* language, const std::string& file, int images = 1) const {
    // The list is given raw pointers, and the smart pointer in the loop ends with its pass. This
    // vector keeps the images alive until printing is done.
    std::vector<ZAVSmartPtr<ZAVPrintImage>> kept;
    ZAVListPtrZAVPrintImage list;
    for (int i = 0; i < images; ++i) {
      auto image = ZAVSmartPtr<ZAVPrintImage>::Adopt(new ZAVPrintImage("Plot", 400, 200));
      // One outline, one filled polygon and one text per image: the tests count on this mix, so
      // two images must read back as 6 primitives, two of each kind.
      image->AddRectangle(0, 0, 400, 200, {0, 0, 0, 0.5f});
      image->AddPolygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, {1, 0, 0, 0});
      image->AddText(15, 15, 5, "Plot");
      list.Append(image.get());
      kept.push_back(image);
    }
    ZAVPrintParameters parameters;
    parameters.SetCurrentForm(ZAVPrintForm("A4", 0, 0, 0, 2));
    ZAVPrinter printer("File", "Setting : File", language, 1);
    ZAVPrinterDevice device(printer, Path(file));
    // A failed print is reported with its language but does not end the test, so the caller still
    // gets the path.
    EXPECT_EQ(device.Print(list, parameters), 1) << language;
    return Path(file);
  }
  static std::vector<std::string> Statistics(const std::string& path, const char* kind) {
    // Plain HP-GL has no entry of its own: its files go through the HPGL2 interpreter, which names
    // the language it found in its statistics.
    static const std::map<std::string, std::pair<const char*, const char*>> interpreters = {
        {"CGM", {"ZAVPrintCGMInterpreter", "ZAVPrtInterpreterCGM"}},
        {"HPGL2", {"ZAVPrintHPGL2Interpreter", "ZAVPrtInterpreterHPGL2"}},
        {"SVG", {"ZAVPrintSVGInterpreter", "ZAVPrtInterpreterSVG"}}};
    // A kind missing from the table makes at() throw, so a mistyped name fails the test and cannot
    // pass for a refused file.
    const auto& [className, library] = interpreters.at(kind);
    auto stream = ZAVSmartPtr<ZAVPrintInputFileStream>::Adopt(new ZAVPrintInputFileStream(path, kind));
    // The interpreter is declared after the stream and so destroyed before it; the raw stream
    // pointer it was created with stays valid for its whole life.
    auto interpreter = ZAVSmartPtr<ZAVPrintInterpreter>::Adopt(ZAVPrintInterpreter::Create(className, library, stream.get()));
    std::vector<std::string> lines;
    // No interpreter gives an empty list, which is what the refusal tests compare with.
    if (!interpreter) return lines;
    ZAVListValZAVUnicodeString list;
    interpreter->GetStatistics(list);
    for (const ZAVUnicodeString& line : list) lines.push_back(line.Str());
    return lines;
  }
};

// --- Kinds by content ---

TEST(VectorFileKinds, AreToldByTheFirstBytes) {
  const struct {
    const char* what;
    // A plain literal ends at its first zero byte here, so the CGM case, which begins with one,
    // passes its length of 8. Its first word 0x0026 packs class 0, element 1 and a parameter
    // length of 6: the count byte 5 and the five letters.
    std::string head;
    int type;
  } cases[] = {
      {"binary CGM: BEGIN METAFILE first", std::string("\x00\x26\x05Plots", 8), ZAVVectorFileCGM},
      {"clear-text CGM", "  begmf 'plots';", ZAVVectorFileCGM},
      {"HP-GL", "IN;SP1;PU0,0;PD100,100;", ZAVVectorFileHPGL},
      {"HP-GL without separators", "in sp1 pa0,0", ZAVVectorFileHPGL},
      {"HP-GL/2 by its plot size", "IN;PS11880,8400;NP2;\n", ZAVVectorFileHPGL2},
      {"HP-GL/2 after its escape", "\x1b%-1BIN;SP1;", ZAVVectorFileHPGL2},
      {"HP-GL/2 begun with BP", "BPIN;SP1;", ZAVVectorFileHPGL2},
      {"HP-GL/2 behind a job header", "\x1b%-12345X@PJL ENTER LANGUAGE=HPGL2\n\x1b%0BIN;", ZAVVectorFileHPGL2},
      {"PostScript", "%!PS-Adobe-3.0 EPSF-3.0\n", ZAVVectorFilePS},
      {"PostScript with a preview", "\xC5\xD0\xD3\xC6\x1e\0\0\0", ZAVVectorFilePS},
      {"SVG after its prolog", "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- c -->\n<!DOCTYPE svg>\n<svg width=\"1\">",
       ZAVVectorFileSVG},
      {"another XML document", "<?xml version=\"1.0\"?><svgx/>", ZAVVectorFileNone},
      {"HTML holding an SVG", "<html><svg></svg></html>", ZAVVectorFileNone},
      {"a letter pair that is no instruction", "INVOICE 2024", ZAVVectorFileNone},
      {"PNG", "\x89PNG\r\n\x1a\n", ZAVVectorFileNone},
      {"empty", "", ZAVVectorFileNone},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ZAVVectorImage::GetVectorFileType(reinterpret_cast<const uint8_t*>(c.head.data()), c.head.size()), c.type)
        << c.what;
}

// --- What the interpreters read of our own files ---

TEST_F(PrintFiles, CgmOfOurWriterGivesAPagePerPictureAndItsPrimitives) {
  const std::string file = PrintTo("CGM", "two.cgm", 2);
  ASSERT_EQ(ZAVVectorImage::IsValidVectorFileEx(file), ZAVVectorFileCGM);
  // The superset match lets the interpreter report further lines. Two pictures of three primitives
  // give the 6.
  EXPECT_THAT(Statistics(file, "CGM"), IsSupersetOf({"Pages: 2", "Primitives: 6", "Paths: 2", "Polygons: 2", "Texts: 2"}));
  auto image = ZAVSmartPtr<ZAVVectorImage>::Adopt(ZAVVectorImage::CreateFromFileEx(file, 0));
  ASSERT_TRUE(image);
  float w = 0, h = 0;
  image->GetInitialWidthAndHeight(w, h);
  // This is the paper and not the 400 x 200 image: A4 lies on its side because the image is wider
  // than tall.
  EXPECT_NEAR(w, 297, 0.5);
  EXPECT_NEAR(h, 210, 0.5);
  EXPECT_EQ(image->GetInitialFormatName().Str(), "A4");
}

TEST_F(PrintFiles, HpglOfOurWritersIsReadWithItsLanguageAndPlotSize) {
  const std::string gl2 = PrintTo("HPGL2", "plot.hgl");
  ASSERT_EQ(ZAVVectorImage::IsValidVectorFileEx(gl2), ZAVVectorFileHPGL2);
  EXPECT_THAT(Statistics(gl2, "HPGL2"), IsSupersetOf({"Pages: 1", "Primitives: 3", "Paths: 1", "Polygons: 1", "Texts: 1",
                                                      "Language: HP-GL/2", "Plot size: 297 x 210 mm"}));
  // HP-GL draws polygons as outlines.
  const std::string gl1 = PrintTo("HPGL", "plot.plt");
  ASSERT_EQ(ZAVVectorImage::IsValidVectorFileEx(gl1), ZAVVectorFileHPGL);
  // The filled square joins the frame as a second path, hence 2 paths and 0 polygons. Whole lines
  // are compared, so "Language: HP-GL/2" would not pass for HP-GL.
  EXPECT_THAT(Statistics(gl1, "HPGL2"), IsSupersetOf({"Paths: 2", "Polygons: 0", "Texts: 1", "Language: HP-GL"}));
}

TEST_F(PrintFiles, SvgStatisticsCountWhatIsDrawnAndNotTheDefinitions) {
  const std::string file = ZAV_TEST_DATA_DIR "/printfiles/drawing.svg";
  ASSERT_EQ(ZAVVectorImage::IsValidVectorFileEx(file), ZAVVectorFileSVG);
  // Unlike the superset matches, this fixes the full list and its order, so a new statistic must
  // be added here too. The 4 primitives are 2 paths, 1 polygon and 1 text; layers are not among
  // them.
  EXPECT_THAT(Statistics(file, "SVG"), ElementsAre("Pages: 1", "Primitives: 4", "Paths: 2", "Polygons: 1", "Texts: 1",
                                                   "Images: 0", "Uses: 0", "Layers: 2", "Size: 210 x 297 mm"));
  // What our own SVG device writes is read as well.
  EXPECT_THAT(Statistics(PrintTo("SVG", "plot.svg"), "SVG"), testing::Contains("Pages: 1"));
}

TEST_F(PrintFiles, AnInterpreterRefusesAStreamOfAnotherKindOrAFileItCannotRead) {
  EXPECT_THAT(Statistics(PrintTo("CGM", "plot.cgm"), "HPGL2"), ElementsAre());  // a CGM is no plot file
  // The g element is never closed, so this is not well-formed XML although it begins like an SVG.
  EXPECT_THAT(Statistics(Write("bad.svg", "<svg><g></svg>"), "SVG"), ElementsAre());
  EXPECT_THAT(Statistics(Path("missing.cgm"), "CGM"), ElementsAre());
  // No PostScript interpreter is installed: a PostScript file has no image.
  EXPECT_EQ(ZAVVectorImage::CreateFromFileEx(Write("page.ps", "%!PS\nshowpage\n"), 0), nullptr);
  // The refusals above are intended, so any check failures they leave recorded are cleared before
  // the test ends.
  ZAVClearCheckFailures();
}

TEST(HpglReader, ReadsRelativeMovesLabelsAndPolygonsAndRefusesWhatIsNoPlot) {
  ZAVHpglPlot plot;
  std::string error;
  // DT* makes the asterisk end a label, so Title stops there. PR steps by 400,0 and then 0,400
  // from the origin, reaching 400,400. PM0 to PM2 collect the polygon that FP fills.
  const std::string text = "IN;DT*;SP2;PU0,0;PD;PR400,0,0,400;PA;PU;LBTitle*;PM0;PD800,0,800,800;PM2;FP;SP3;PA0,0;PD;PA40,40;PU;";
  ASSERT_EQ(ZAVReadHpgl(reinterpret_cast<const uint8_t*>(text.data()), text.size(), plot, error), 1) << error;
  // The relative stroke is one path and the line to 40,40 the other; the polygon's edges add none.
  // Pens are counted by use, 2 and 3 making two, and not by the highest number.
  EXPECT_EQ(plot.paths, 2u);
  EXPECT_EQ(plot.labels, 1u);
  EXPECT_EQ(plot.polygons, 1u);
  EXPECT_EQ(plot.pens, 2u);
  // The largest coordinate is 800 plotter units, and 40 units make a millimetre: 800 / 40 = 20.
  EXPECT_DOUBLE_EQ(plot.widthMm, 20.0);  // the extent of the points
  EXPECT_DOUBLE_EQ(plot.heightMm, 20.0);
  // The last two cases go too far by an absolute coordinate and by relative steps: 3000000000
  // twice makes 6000000000, more than 32 bits hold.
  const struct {
    std::string bytes;
    const char* why;
  } refused[] = {{"", "no HP-GL instruction"},
                 {"\x01\x02\x03", "no HP-GL instruction"},
                 {"IN;PS0,0;", "the plot size is not a size"},
                 {"IN;PU0,0;PD4000000040,0;", "the plot is too large"},
                 {"IN;PR3000000000,0,3000000000,0;", "the plot is too large"}};
  for (const auto& r : refused) {
    EXPECT_EQ(ZAVReadHpgl(reinterpret_cast<const uint8_t*>(r.bytes.data()), r.bytes.size(), plot, error), 0) << r.bytes;
    EXPECT_EQ(error, r.why) << r.bytes;
  }
}

// --- Colour profiles ---

TEST(ICCProfiles, AWholeProfileIsDescribedAndEveryDamageIsRefused) {
  std::string description, error;
  const std::string good = ZAVMakeTestProfile("Profil écran");
  ASSERT_EQ(ZAVCheckICCProfile(reinterpret_cast<const uint8_t*>(good.data()), good.size(), description, error), 1)
      << error;
  // The accented letter shows that text beyond ASCII comes back unchanged.
  EXPECT_EQ(description, "Profil écran");

  // The header still states the full size, so the loss of 40 bytes shows by comparing the two.
  std::string truncated = good.substr(0, good.size() - 40);
  std::string resized = truncated;  // its header claims the shorter size: lcms2 alone would open it
  const uint32_t n = static_cast<uint32_t>(resized.size());
  // An ICC profile begins with its size as a big-endian 32-bit number. With the size mended the
  // length check passes, and the damage must be found by trying to use the profile.
  resized[0] = char(n >> 24), resized[1] = char(n >> 16), resized[2] = char(n >> 8), resized[3] = char(n);
  std::string unsigned_ = good;
  // Bytes 36 to 39 of an ICC header hold the signature "acsp"; one wrong letter is enough to
  // refuse the file.
  unsigned_[36] = 'x';
  // The last case is shorter than the 128-byte header and also disagrees with its stated size. Its
  // expected reason shows that the minimum size is checked first.
  const struct {
    const char* what;
    std::string bytes;
    const char* why;
  } refused[] = {
      {"truncated", truncated, "the profile is truncated or has a wrong size"},
      {"truncated with its size mended", resized, "the profile cannot convert colours"},
      {"no signature", unsigned_, "the file is not a colour profile"},
      {"no description", ZAVMakeTestProfileWithoutDescription(), "the profile has no description"},
      {"too small", good.substr(0, 100), "the file is too small to be a colour profile"},
  };
  for (const auto& r : refused) {
    EXPECT_EQ(ZAVCheckICCProfile(reinterpret_cast<const uint8_t*>(r.bytes.data()), r.bytes.size(), description, error), 0)
        << r.what;
    EXPECT_EQ(error, r.why) << r.what;
  }
}

// --- Bitmap headers ---

TEST(BitmapHeaders, GiveTheFormatAndTheSizeInPixels) {
  auto le16 = [](uint32_t v) { return std::string{char(v), char(v >> 8)}; };
  // The low half goes first: 100 becomes the bytes 64 00 00 00 in hexadecimal.
  auto le32 = [&](uint32_t v) { return le16(v) + le16(v >> 16); };
  auto be32 = [](uint32_t v) { return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; };
  // The explicit length 16 keeps the zero bytes: 8 of signature, 4 of chunk length and 4 of chunk
  // name. Width and height follow at 16 and 20, so the case cut to 20 bytes has a width but no
  // height.
  const std::string png = std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16) + be32(640) + be32(480) + "\x08\x02";
  const std::string gif = "GIF89a" + le16(32) + le16(16) + std::string(8, '\0');
  // A negative height marks a BMP stored from the top down. The size reported must be 50, not the
  // huge unsigned number that -50 becomes.
  const std::string bmp = "BM" + std::string(12, '\0') + le32(40) + le32(100) + le32(uint32_t(-50)) + std::string(8, '\0');
  // The APP0 length of 4 includes its own two bytes, so skipping it lands on the frame marker
  // FFC0. The frame gives height before width: 012C is 300 and 00C8 is 200.
  const std::string jpeg = std::string("\xFF\xD8\xFF\xE0\x00\x04xy\xFF\xC0\x00\x11\x08\x01\x2C\x00\xC8\x03", 19) +
                           std::string(12, '\0');
  // A little-endian TIFF whose directory follows its pixels.
  const std::string tiffLe = std::string("II*\0", 4) + le32(16) + std::string(8, 'p') + le16(2) + le16(256) + le16(3) + le32(1) +
                             le16(7) + le16(0) + le16(257) + le16(4) + le32(1) + le32(9) + le32(0);
  auto be16 = [](uint32_t v) { return std::string{char(v >> 8), char(v)}; };
  // A 16-bit value sits in the first half of its 4-byte field. Read as 32 bits in this byte order,
  // the width 12 would become 786432.
  const std::string tiffBe = std::string("MM\0*", 4) + be32(8) + be16(2) + be16(256) + be16(3) + be32(1) + be16(12) +
                             be16(0) + be16(257) + be16(3) + be32(1) + be16(34) + be16(0) + be32(0);
  // A PostScript file whose preview is that TIFF: a vector file and a bitmap at once.
  const std::string eps = "\xC5\xD0\xD3\xC6" + le32(30) + le32(5) + le32(0) + le32(0) + le32(35) +
                          le32(uint32_t(tiffLe.size())) + le16(0xFFFF) + "%!PS\n" + tiffLe;
  const struct {
    const char* what;
    std::string bytes;
    std::string format;
    uint32_t width, height;
  } cases[] = {
      {"PNG", png, "PNG", 640, 480},           {"GIF", gif, "GIF", 32, 16},
      {"BMP top-down", bmp, "BMP", 100, 50},   {"JPEG after an APP0", jpeg, "JPEG", 200, 300},
      {"TIFF II", tiffLe, "TIFF", 7, 9},       {"TIFF MM", tiffBe, "TIFF", 12, 34},
      {"PostScript preview", eps, "TIFF", 7, 9}, {"PNG cut short", png.substr(0, 20), "", 0, 0},
      {"TIFF directory past the end", tiffLe.substr(0, 20), "", 0, 0},
  };
  for (const auto& c : cases) {
    // Reading past the end succeeds with fewer bytes or none, so the header code must check the
    // lengths it gets. The offset test is needed because substr throws when it starts beyond the
    // end.
    const ZAVPixelImage::Reader read = [&c](uint64_t offset, size_t length, std::string& out) {
      out = offset < c.bytes.size() ? c.bytes.substr(offset, length) : "";
      return true;
    };
    ZAVBitmapHeader header;
    // A width of 0 in the table marks a refusal, after which the header must show an empty format
    // and no size.
    EXPECT_EQ(ZAVPixelImage::ReadBitmapHeader(read, header), c.width ? 1 : 0) << c.what;
    EXPECT_EQ(header.format, c.format) << c.what;
    EXPECT_EQ(header.width, c.width) << c.what;
    EXPECT_EQ(header.height, c.height) << c.what;
  }
}

// --- Publishing settings ---

TEST_F(PrintFiles, PublishingSettingsAreReadBackFromDiskAndDamagedValuesAreIgnored) {
  ZAVPrintSVGImportProperties stored;
  stored.SetAdditionalICCProfileMode(1);
  stored.SetAdditionalICCProfile("Coated.icc");
  {
    ZAVPublishingSettingsCtl ctl;
    ASSERT_EQ(ctl.SetImportProperties("SVG", stored), S_OK);
    // Stored keys join the format and the property with a dot, as in the keys written below, so a
    // format name holding a dot is refused.
    EXPECT_EQ(ctl.SetImportProperties("SVG.x", stored), E_FAIL);
    ASSERT_EQ(ctl.SaveOnDisk(), S_OK);
  }
  // Drops the repositories held in memory, so the values read next must come from the saved file.
  ZAVSettingRepository::ResetAll();
  ZAVPrintSVGImportProperties read;
  ZAVPublishingSettingsCtl ctl;
  ASSERT_EQ(ctl.GetImportProperties("SVG", read), S_OK);
  EXPECT_EQ(read.GetAdditionalICCProfileMode(), 1);
  EXPECT_EQ(read.GetAdditionalICCProfile().Str(), "Coated.icc");
  EXPECT_EQ(ctl.GetImportProperties("HPGL", read), E_FAIL);  // nothing stored for it

  // A byte out of its range, a text where a number belongs: the record keeps its own.
  auto repo = ZAVSmartPtr<ZAVSettingRepository>::Adopt(ZAVSettingRepository::GetRepository(ZAVPublishingSettingsName));
  // 300 does not fit a byte, and cutting it down would give 44. The value is ignored instead,
  // leaving the record's 0.
  repo->WriteSetting("SVG.AdditionalICCProfileMode", 300);
  repo->WriteSetting("SVG.AdditionalICCProfile", 7);
  ZAVPrintSVGImportProperties damaged;
  // Damaged values do not fail the call: they are passed over and the fresh record keeps its
  // defaults.
  ASSERT_EQ(ctl.GetImportProperties("SVG", damaged), S_OK);
  EXPECT_EQ(damaged.GetAdditionalICCProfileMode(), 0);
  EXPECT_EQ(damaged.GetAdditionalICCProfile().Str(), "");
}

// --- File services ---

TEST_F(PrintFiles, CopyNeverHalfWritesAndDirectoriesEndWithTheirFlag) {
  const std::string source = Write("a.icc", "new"), target = Write("b.icc", "old");
  std::string why;
  // With 0 as the third argument an existing target is refused; with 1, below, it is replaced.
  EXPECT_EQ(ZAVFCopy(source, target, 0, &why), -1);
  EXPECT_EQ(why, "the file exists already");
  // Simulates a target that cannot be written, without touching real permissions: write access
  // (mode 2) to it is denied and other checks pass.
  ZAVSetFileAccessHook([&target](const std::string& path, int mode) { return path == target && mode == 2 ? EACCES : 0; });
  EXPECT_EQ(ZAVFCopy(source, target, 1, &why), -1);
  EXPECT_EQ(why, "Permission denied");
  // A refused replacement must leave the old content whole.
  EXPECT_EQ(ZAVReadFile(target), "old");
  // The hook refers to the local target, so it must be gone before this test returns.
  ZAVSetFileAccessHook(nullptr);
  ASSERT_EQ(ZAVFCopy(source, target, 1), 0);
  EXPECT_EQ(ZAVReadFile(target), "new");

  ZAVDirectoryPtr folder = ZAVOpenDirectory(SettingFolder());
  ASSERT_TRUE(folder);
  std::vector<std::string> names;
  ZAVUnicodeString name;
  // Reading returns 0 for an entry and at the end alike; this flag tells them apart, and the name
  // is then left empty.
  int end = 0;
  while (ZAVReadDirectory(folder.get(), name, end) == 0 && !end) names.push_back(name.Str());
  EXPECT_TRUE(name.IsEmpty());
  std::sort(names.begin(), names.end());
  EXPECT_THAT(names, IsSupersetOf({"a.icc", "b.icc"}));
  // A leftover would be named after its target with something added, such as b.icc.tmp. The second
  // dot finds it, while b.icc itself does not match.
  EXPECT_EQ(std::count_if(names.begin(), names.end(), [](const std::string& n) { return n.find(".icc.") != n.npos; }), 0)
      << "no temporary copy is left";
}

}  // namespace
