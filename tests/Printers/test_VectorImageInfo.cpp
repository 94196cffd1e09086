// What kind of image a file is, and the information windows of image files: the
// texts of the file and image pages, the interpreter's statistics, More, and who
// releases the image.
#include "PrinterManagerFixture.h"
#include "ZAVCheckFailure.h"
#include "ZAVImage.h"
#include "ZAVMMediaImageDlgInfo.h"
#include "ZAVVectorImage.h"
#include "ZAVVectorImageDlgInfo.h"
#include "ZAVPrintCoreTestControl.h"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/time.h>

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// A drawing of 210 x 297 mm: a frame and a text.
const std::string kSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"210mm\" height=\"297mm\">"
    "<rect x=\"1\" y=\"1\" width=\"100\" height=\"100\"/><text x=\"5\" y=\"5\">A</text></svg>\n";

// Lowest byte first, whatever the byte order of the host: Le32(30) gives 1E 00 00 00.
std::string Le32(uint32_t v) { return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; }
// Uses the low 16 bits and drops the rest: Le16(256) gives 00 01.
std::string Le16(uint32_t v) { return {char(v), char(v >> 8)}; }
// A 7 x 9 TIFF, and a PostScript file that carries it as its preview.
const std::string kTiff = std::string("II*\0", 4) + Le32(8) + Le16(2) + Le16(256) + Le16(3) + Le32(1) + Le16(7) +
                          Le16(0) + Le16(257) + Le16(3) + Le32(1) + Le16(9) + Le16(0) + Le32(0);
// The header is 30 bytes long: 4 of signature, six numbers of 4 and one of 2. The PostScript text
// therefore starts at 30 with a length of 5, and the preview at 30 + 5 = 35. A longer text means
// changing both the 5 and the 35. kTiff must be defined above, since objects in a file are built
// in order of definition.
const std::string kEpsWithPreview = "\xC5\xD0\xD3\xC6" + Le32(30) + Le32(5) + Le32(0) + Le32(0) + Le32(35) +
                                    Le32(uint32_t(kTiff.size())) + Le16(0xFFFF) + "%!PS\n" + kTiff;

class VectorImageInfoTest : public ZAVTestFixture {
protected:
  void SetUp() override {
    ZAVTestFixture::SetUp();
    _owner = new ZAVDlgDialog(InteractiveApplication(), "Owner", 0x2e00);
  }
  void TearDown() override {
    ZAVCommand::RunDelayedDestructions();
    if (ZAVCommand::IsAlive(_owner)) ZAVCommandDeletion(_owner);
    ZAVClearCheckFailures();
    ZAVTestFixture::TearDown();
  }
  // Returns the full path, so that a call can stand directly as the argument of Open().
  std::string Write(const std::string& name, const std::string& bytes) const {
    const std::string path = SettingFolder() + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  // Without an image the window has to load the file itself; with one it shows that image and
  // loads nothing. withMore decides whether the file page gets its "MoreButton".
  ZAVVectorImageDlgInfo* Open(const std::string& path, const ZAVVectorImage* image = nullptr, int withMore = 0) {
    auto* info = new ZAVVectorImageDlgInfo(_owner, "Info", image, ZAVUnicodeString(path), withMore);
    info->SetVisibility(ZAVDlgShow);
    SetWindow(info);
    return info;
  }
  std::string Text(const std::string& path) const {
    auto* editor = Control<ZAVDlgEditor>(path);
    return editor ? editor->GetText().Str() : "<none>";
  }
  bool Has(const std::string& path) const { return ZAVDlgUser::Find(Window(), path) != nullptr; }
  // The loop ends at the first line the list refuses. A missing list gives an empty result too, so
  // a test that expects no lines also asks Has() whether the list is there.
  std::vector<std::string> Lines(const std::string& path) const {
    std::vector<std::string> lines;
    auto* list = Control<ZAVDlgSelectorList>(path);
    ZAVUnicodeString line;
    for (int i = 0; list && list->GetLine(line, i); ++i) lines.push_back(line.Str());
    return lines;
  }

  ZAVDlgDialog* _owner = nullptr;
};

TEST_F(VectorImageInfoTest, FilesAreClassifiedByContentAndAFileOfBothKindsIsAVectorFile) {
  // The names mislead on purpose: "drawing.txt" holds an SVG and "image.svg" a TIFF, so a decision
  // by ending would fail in both cases.
  const struct {
    const char* name;
    std::string bytes;
    ZAVImageType type;
  } cases[] = {{"drawing.txt", kSvg, ZAVImageVector},
               {"preview.eps", kEpsWithPreview, ZAVImageVector},
               {"image.svg", kTiff, ZAVImageBitmap},
               {"notes.svg", "just text\n", ZAVImageNone}};
  for (const auto& c : cases) {
    const std::string path = Write(c.name, c.bytes);
    EXPECT_EQ(ZAVImage::IsValidFile(ZAVString(path)), c.type) << c.name;
    EXPECT_EQ(ZAVImage::IsValidFileEx(path), c.type) << c.name;
  }
  // The same bytes pass as a bitmap as well, so the vector answer above is a matter of precedence
  // and not of the bitmap test failing.
  EXPECT_TRUE(ZAVPixelImage::IsValidBitmapFileEx(Write("both.eps", kEpsWithPreview)));
  EXPECT_EQ(ZAVImage::IsValidFileEx(SettingFolder() + "/missing.svg"), ZAVImageNone);
}

TEST_F(VectorImageInfoTest, ThePropertiesDialogIsTheWindowOfTheFilesKindShownWithoutMore) {
  const std::string vector = Write("both.eps", kEpsWithPreview), bitmap = Write("image.tif", kTiff),
                    text = Write("notes.txt", "text");
  EXPECT_EQ(ZAVImage::GetFilePropertiesDialogEx(nullptr, vector), nullptr);
  EXPECT_EQ(ZAVImage::GetFilePropertiesDialogEx(_owner, text), nullptr);
  // The one window is the owner: neither a missing father nor a file that is no image may leave a
  // window behind.
  EXPECT_EQ(ZAVDlgDialog::GetTopWindows().size(), 1u);

  ZAVDlgDialog* info = ZAVImage::GetFilePropertiesDialog(_owner, ZAVString(vector));
  ASSERT_NE(info, nullptr);
  EXPECT_STREQ(info->IsA(), "ZAVVectorImageDlgInfo");
  EXPECT_EQ(info->GetName().Str(), "Properties");
  EXPECT_EQ(info->GetVisibility(), ZAVDlgShow);
  EXPECT_EQ(ZAVDlgUser::Find(info, "MoreButton"), nullptr);
  ZAVDlgUser::PressOK(info);
  EXPECT_FALSE(ZAVCommand::IsAlive(info));

  ZAVDlgDialog* pixels = ZAVImage::GetFilePropertiesDialogEx(_owner, bitmap);
  ASSERT_NE(pixels, nullptr);
  // The class name is asserted first, because the cast on the next line is unchecked and would be
  // wrong for another kind of window.
  ASSERT_STREQ(pixels->IsA(), "ZAVMMediaImageDlgInfo");
  EXPECT_EQ(static_cast<ZAVMMediaImageDlgInfo*>(pixels)->GetInfoStyle(), 0x227u);
  // The 7 is the width written into kTiff.
  EXPECT_EQ(static_cast<ZAVDlgEditor*>(ZAVDlgUser::Find(pixels, "WidthInfo"))->GetText().Str(), "7 pixels");
  EXPECT_EQ(pixels->GetVisibility(), ZAVDlgShow);
}

TEST_F(VectorImageInfoTest, TheFilePageGivesNameFolderAccessDateKindAndSize) {
  std::string padded = kSvg;
  // The blanks go in before the last 7 characters, "</svg>" and its newline, so the drawing stays
  // well formed while the file grows to exactly 1234 bytes.
  padded.insert(padded.size() - 7, std::string(1234 - kSvg.size(), ' '));
  const std::string path = Write("plan.svg", padded);
  const timeval mtime[2] = {{1709647620, 0}, {1709647620, 0}};  // 2024-03-05 14:07 UTC
  ASSERT_EQ(utimes(path.c_str(), mtime), 0);
  ScopedEnv tz("TZ", "UTC");
  // The C library takes over a changed TZ here; without the call the time shown could follow the
  // machine's own zone instead of 14:07.
  tzset();
  Open(path);
  EXPECT_EQ(Text("PageFile/NameInfo"), "plan.svg");
  EXPECT_EQ(Text("PageFile/PathInfo"), SettingFolder());
  EXPECT_EQ(Text("PageFile/AccessInfo"), "read write");
  EXPECT_EQ(Text("PageFile/DateInfo"), "2024 - 03/05 - 14:07");
  EXPECT_EQ(Text("PageFile/TypeInfo"), "SVG");
  EXPECT_EQ(Text("PageFile/SizeInfo"), "1234 Bytes");
  // A file the user may not write.
  ZAVSetFileAccessHook([path](const std::string& p, int mode) { return p == path && mode == 2 ? EACCES : 0; });
  // Made without Open(), so it is never shown; its fields have to be filled by construction alone.
  SetWindow(new ZAVVectorImageDlgInfo(_owner, "Narrow", nullptr, path.c_str(), 0));
  EXPECT_EQ(Text("PageFile/AccessInfo"), "read only");
  EXPECT_EQ(Text("PageFile/SizeInfo"), "1234 Bytes");
}

TEST_F(VectorImageInfoTest, NamesLongerThanOldBuffersAreShownWhole) {
  const std::string folder = SettingFolder() + "/" + std::string(200, 'f');
  ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
  // With the ending the name has 244 characters and the folder 200. Each stays below the usual
  // limit of 255 for one path component, while the path as a whole runs past 444.
  const std::string name = std::string(240, 'n') + ".svg";
  std::ofstream(folder + "/" + name) << kSvg;
  Open(folder + "/" + name);
  EXPECT_EQ(Text("PageFile/NameInfo"), name);
  EXPECT_EQ(Text("PageFile/PathInfo"), folder);
}

TEST_F(VectorImageInfoTest, AGivenImageIsShownAndNeverReleasedALoadedOneIsReleasedWithTheWindow) {
  const std::string path = Write("plan.svg", kSvg);
  // Traced through the steps below: 210.5 x 100 mm turned by 90 degrees is 100 x 210.5 mm, and
  // scaled by 2 it is 200 x 421 mm. The initial size stays as given, and since it matches no paper
  // size its format reads "USER".
  auto given = ZAVSmartPtr<ZAVVectorImage>::Adopt(new ZAVVectorImage(path, ZAVVectorFileSVG, 210.5f, 100));
  given->SetRotation(90);
  given->SetScale(2);
  ZAVVectorImageDlgInfo* info = Open(path, given.get());
  EXPECT_EQ(ZAVPrintCoreTestControl::GetVectorImageLiveCount(), 1) << "nothing loaded beside the given image";
  EXPECT_EQ(Text("PageMemory/InitSizeWidthInfo"), "210.5 mm");
  EXPECT_EQ(Text("PageMemory/InitSizeHeightInfo"), "100 mm");
  EXPECT_EQ(Text("PageMemory/CurrentSizeWidthInfo"), "200 mm");
  EXPECT_EQ(Text("PageMemory/CurrentSizeHeightInfo"), "421 mm");
  EXPECT_EQ(Text("PageMemory/ScaleInfo"), "2");
  EXPECT_EQ(Text("PageMemory/RotattionInfo"), "90 degre");
  EXPECT_EQ(Text("PageMemory/InitFormatInfo"), "USER");
  // Counted while the window is open. The same number after the close means that the window held
  // no reference of its own and released none of the caller's.
  const unsigned references = given->GetRefCount();
  ZAVDlgUser::CloseWindow(info);
  EXPECT_FALSE(ZAVCommand::IsAlive(info));
  EXPECT_EQ(given->GetRefCount(), references);
  EXPECT_EQ(ZAVPrintCoreTestControl::GetVectorImageLiveCount(), 1);

  info = Open(path);
  // The given image and the one this window loaded; the count falls back to 1 when the window
  // ends.
  EXPECT_EQ(ZAVPrintCoreTestControl::GetVectorImageLiveCount(), 2);
  EXPECT_EQ(Text("PageMemory/InitSizeWidthInfo"), "210 mm");
  EXPECT_EQ(Text("PageMemory/InitSizeHeightInfo"), "297 mm");
  EXPECT_EQ(Text("PageMemory/InitFormatInfo"), "A4");
  EXPECT_EQ(Text("PageMemory/RotattionInfo"), "0 degre");
  ZAVDlgUser::PressOK(info);
  EXPECT_EQ(ZAVPrintCoreTestControl::GetVectorImageLiveCount(), 1);
}

TEST_F(VectorImageInfoTest, StatisticsComeFromTheInterpreterOfTheKindAndHpglIsReadAsHpglTwo) {
  // HP-GL has 40 plotter units to the millimetre, so 400 units give the extent of 10 mm. The
  // pen-down move through two points is one path, and the label is the second primitive. The
  // character \x03 ends the label, and SP0 puts the pen away without counting as a pen.
  Open(Write("plot.plt", "IN;SP1;PU0,0;PD400,0,400,400;PU;LBName\x03;SP0;"));
  EXPECT_EQ(Text("PageFile/TypeInfo"), "HP-GL");
  EXPECT_THAT(Lines("PageStatistic/List"),
              ElementsAre("Pages: 1", "Primitives: 2", "Paths: 1", "Polygons: 0", "Texts: 1", "Pens: 1",
                          "Language: HP-GL", "Extent: 10 x 10 mm"));
  Open(Write("plan.svg", kSvg));
  EXPECT_THAT(Lines("PageStatistic/List"), Contains("Paths: 1"));
}

TEST_F(VectorImageInfoTest, WithoutAnInterpreterTheStatisticsAreEmptyAndMoreOpensNothing) {
  // PostScript is still recognised by its content. What is missing is an interpreter, so the
  // statistics page exists but its list stays empty, and More can be pressed yet opens neither a
  // window nor a box.
  ZAVVectorImageDlgInfo* info = Open(Write("page.ps", "%!PS-Adobe-3.0\nshowpage\n"), nullptr, 1);
  EXPECT_EQ(Text("PageFile/TypeInfo"), "PS");
  EXPECT_TRUE(Has("PageStatistic/List"));
  EXPECT_THAT(Lines("PageStatistic/List"), IsEmpty());
  EXPECT_FALSE(Has("PageMemory")) << "no interpreter: no image";
  ASSERT_TRUE(Press("PageFile/MoreButton"));
  EXPECT_EQ(ZAVDlgUser::Find(info, "MoreInfo"), nullptr);
  EXPECT_THAT(BoxesShown(), IsEmpty());
}

TEST_F(VectorImageInfoTest, MoreIsTheLastRowAndOpensTheStatisticsInABrowseWindow) {
  ZAVVectorImageDlgInfo* info = Open(Write("plan.svg", kSvg), nullptr, 1);
  auto* more = Control<ZAVDlgPushButton>("PageFile/MoreButton");
  ASSERT_NE(more, nullptr);
  // Rows count from 0, so row 6 is the seventh, below the six fields of the file page from name to
  // size.
  EXPECT_EQ(more->GetGridConstraints().row, 6);
  EXPECT_EQ(more->GetGridConstraints().column, 0);
  ASSERT_TRUE(Press("PageFile/MoreButton"));
  ZAVDialog* browse = ZAVDlgUser::Find(info, "MoreInfo");
  ASSERT_NE(browse, nullptr);
  EXPECT_EQ(browse->GetTitle().Str(), "Browse");
  // Read before the window is switched, because Lines() looks into the current window and would
  // then search the browse window.
  const std::vector<std::string> shown = Lines("PageStatistic/List");
  SetWindow(browse);
  EXPECT_EQ(Lines("MainFrame/List"), shown);
  ZAVDlgUser::PressOK(browse);
  EXPECT_EQ(ZAVDlgUser::Find(info, "MoreInfo"), nullptr);
  // Closing the browse window must not take the window it was opened from with it.
  EXPECT_TRUE(ZAVCommand::IsAlive(info));
}

TEST_F(VectorImageInfoTest, AnEmptyNameShowsNeitherFileNorStatistics) {
  Open("");
  EXPECT_FALSE(Has("PageFile"));
  EXPECT_FALSE(Has("PageStatistic"));
  EXPECT_FALSE(Has("PageMemory"));
  auto image = ZAVSmartPtr<ZAVVectorImage>::Adopt(new ZAVVectorImage("", ZAVVectorFileCGM, 10, 20));
  // The memory page depends on the image and the file page on the name, so an image without a name
  // gives the one and not the other.
  Open("", image.get());
  EXPECT_TRUE(Has("PageMemory"));
  EXPECT_FALSE(Has("PageFile"));
}

}  // namespace
