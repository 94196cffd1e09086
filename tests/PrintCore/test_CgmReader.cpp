// The CGM reader, the print file image, and the test page "PrintTest.cgm" printed on
// a printer through them.
#include "ZAVCgmReader.h"
#include "ZAVEnvironment.h"
#include "ZAVMsgCatalog.h"
#include "ZAVPrintCoreTestControl.h"
#include "ZAVPrintFileImage.h"
#include "ZAVPrintPropertiesManager.h"
#include "ZAVPrinterDevice.h"
#include "ZAVTestSupport.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

namespace {

// Reads in binary mode so that the bytes come back untranslated, which the byte-for-byte
// comparison of the test page needs. A file that cannot be opened gives an empty string and no
// error.
std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The drawing of the test page, A4 portrait: a frame, the title, colour fields, line
// widths, circles and a cross. PrintTest.cgm is what the CGM printer writes of it.
ZAVSmartPtr<ZAVPrintImage> TestPageDrawing() {
  auto page = ZAVSmartPtr<ZAVPrintImage>::Adopt(new ZAVPrintImage("Print test page", 210, 297));
  const ZAVPrintPen black{0, 0, 0, 0.5f};
  page->AddRectangle(10, 10, 200, 287, black);
  page->AddText(20, 265, 10, "Print test page");
  page->AddText(20, 252, 5, "If this page is printed whole, the printer works.");
  const ZAVPrintPen fields[] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 1, 1, 0}, {1, 0, 1, 0}, {1, 1, 0, 0}};
  for (int i = 0; i < 6; ++i) {
    // Each field is 25 mm wide with a gap of 4 mm: x runs 20, 49, 78 and so on to 165, so the
    // sixth field ends at 190, inside the 210 mm page.
    const float x = 20.f + 29.f * static_cast<float>(i);
    page->AddPolygon({{x, 205}, {x + 25, 205}, {x + 25, 235}, {x, 235}}, fields[i]);
  }
  const float widths[] = {0.1f, 0.25f, 0.5f, 1.f, 2.f};
  for (int i = 0; i < 5; ++i) {
    const float y = 190.f - 8.f * static_cast<float>(i);
    page->AddLine(20, y, 120, y, {0, 0, 0, widths[i]});
    // The text is 4 mm high and starts 1.5 mm below its line, so it sits about level with it. The
    // figure is the width itself: 0.25f gives "0.25 mm".
    page->AddText(125, y - 1.5f, 4, ZAVFormat("%.2f mm", widths[i]));
  }
  // The largest circle spans x 60 to 150 and y 40 to 130. The cross drawn next passes through the
  // common centre (105, 85) and reaches 10 mm beyond that circle on every side.
  for (float radius : {15.f, 30.f, 45.f}) page->AddCircle(105, 85, radius, {0, 0, 0.5f, 0.35f});
  page->AddLine(50, 85, 160, 85, black);
  page->AddLine(105, 30, 105, 140, black);
  return page;
}

class CgmReader : public ZAVTestFixture {
protected:
  void SetUp() override {
    ZAVTestFixture::SetUp();
    ZAVPrintPropertiesManager::SetOnErrorAction(1);
  }
  void TearDown() override {
    // Undone here and not at the end of the test that sets it, so that it also happens when an
    // ASSERT leaves that test early. The variable belongs to the whole process, and the test page
    // test counts on starting without it.
    ZAVSetEnv("ZAVGraphicPath", nullptr);
    ZAVTestFixture::TearDown();
  }
  std::string Path(const std::string& name) const { return SettingFolder() + "/" + name; }
  // The images written by a CGM printer into that file, on A4 fitted in the page.
  std::string WriteCgm(const std::string& name, const std::vector<ZAVPrintImage*>& images) const {
    ZAVPrinter printer("CGM file", "Setting : CGM file", "CGM", 1);
    ZAVPrinterDevice device(printer, Path(name));
    ZAVPrintParameters parameters;
    parameters.SetCurrentForm(ZAVPrintForm("A4", 0, 0, 0, 0));
    parameters.SetMapToPaper(1);
    ZAVListPtrZAVPrintImage list;
    // The list is given plain pointers, so the callers hold their smart pointers until this method
    // has returned.
    for (ZAVPrintImage* image : images) list.Append(image);
    // An EXPECT, because ASSERT can only be used in functions that return void. After a failed
    // print the path is still returned, and the caller's read then fails as well.
    EXPECT_EQ(device.Print(list, parameters), 1);
    return Path(name);
  }
  static std::string ShippedTestPage() {
    return ZAVMsgCatalog::GetResourceFolders().front() + "/" + ZAVPrintTestPageName;
  }
};

// The drawing is 210 x 297 mm and is fitted on A4 without margins being set, so it keeps its scale
// and place. That is why the points read back can be compared directly with those of the drawing,
// primitive by primitive and in the same order.
TEST_F(CgmReader, WhatOurWriterWritesReadsBackAtItsResolution) {
  ZAVSmartPtr<ZAVPrintImage> page = TestPageDrawing();
  ZAVCgmMetafile metafile;
  std::string error;
  ASSERT_EQ(ZAVReadCgmFile(WriteCgm("page.cgm", {page.get()}), metafile, error), S_OK) << error;
  ASSERT_EQ(metafile.pictures.size(), 1u);
  const ZAVCgmPicture& picture = metafile.pictures[0];
  EXPECT_EQ(picture.name, "Print test page");
  EXPECT_NEAR(picture.widthMm, 210, 0.1);
  EXPECT_NEAR(picture.heightMm, 297, 0.1);
  EXPECT_EQ(metafile.skippedPrimitives, 0u);
  const auto& want = page->GetPrimitives();
  // Must stop the test when it fails: the loop below uses one index for both lists.
  ASSERT_EQ(picture.primitives.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    const ZAVPrintPrimitive& got = picture.primitives[i];
    EXPECT_EQ(got.kind, want[i].kind);
    // One step of an 8-bit colour component is allowed. The circles' blue of 0.5, for instance,
    // falls between 127 and 128 of 255 and comes back about 0.002 off.
    EXPECT_NEAR(got.pen.red, want[i].pen.red, 1 / 255.);
    EXPECT_NEAR(got.pen.green, want[i].pen.green, 1 / 255.);
    EXPECT_NEAR(got.pen.blue, want[i].pen.blue, 1 / 255.);
    if (got.kind == ZAVPrintPrimitive::Text) {
      EXPECT_EQ(got.text, want[i].text);
      EXPECT_NEAR(got.size, want[i].size, 0.1);
    }
    if (got.kind == ZAVPrintPrimitive::Path) {
      // 0.1 mm is the thinnest width expected back, so a pen of width 0 is compared with 0.1. The
      // tolerance is a little over half of a 0.1 mm step: a width of 0.25 may come back as 0.2 or
      // 0.3.
      EXPECT_NEAR(got.pen.width, std::max(0.1f, want[i].pen.width), 0.06);
    }
    // A closed path is written with its first point again at the end.
    const size_t count = want[i].points.size() + (want[i].closed ? 1 : 0);
    ASSERT_EQ(got.points.size(), count);
    for (size_t k = 0; k < count; ++k) {
      // The remainder leads the repeated closing point back to the first one: for a closed path of
      // four points count is 5, and k = 4 compares with point 0.
      EXPECT_NEAR(got.points[k].x, want[i].points[k % want[i].points.size()].x, 0.06);
      EXPECT_NEAR(got.points[k].y, want[i].points[k % want[i].points.size()].y, 0.06);
    }
  }
}

TEST_F(CgmReader, TheShippedTestPageIsTheDrawingAsOurWriterWritesIt) {
  ZAVSmartPtr<ZAVPrintImage> page = TestPageDrawing();
  // The same page through the same writer must give the same bytes, so a change to either the
  // drawing or the CGM writer shows up here until the shipped page is drawn anew.
  const std::string written = ReadBytes(WriteCgm("page.cgm", {page.get()}));
  // To draw the page anew: ZAVWriteTestPage=<path of resources/PrintTest.cgm>.
  if (const std::string target = ZAVGetEnv("ZAVWriteTestPage"); !target.empty())
    std::ofstream(target, std::ios::binary) << written;
  // Compared after the optional rewrite above, whose temporary stream is closed at the end of its
  // statement. A run that draws over the shipped page therefore already reads the new bytes.
  EXPECT_EQ(ReadBytes(ShippedTestPage()), written) << "resources/PrintTest.cgm is not the test page drawing";
}

// A metafile of our writer's framing around the given body elements.
std::string Metafile(const std::string& body) {
  std::string m;
  auto element = [&m](int cls, int id, const std::string& params) {
    // The header word holds the class in the top four bits, the id in the next seven and the
    // parameter length in the low five. BEGIN METAFILE with its two bytes is 0 << 12 | 1 << 5 | 2
    // = 0x0022, written high byte first.
    const uint16_t head = static_cast<uint16_t>(cls << 12 | id << 5 | params.size());
    m += static_cast<char>(head >> 8);
    m += static_cast<char>(head);
    m += params;
    // Elements start at even offsets. The pad byte is decided by the whole length so far, so the
    // body passed in must itself have an even length.
    if (m.size() % 2) m += '\0';
  };
  element(0, 1, std::string("\x01x", 2));  // BEGIN METAFILE "x"
  m += body;
  element(0, 2, "");  // END METAFILE
  return m;
}
// Builds one element for a test body in the short form. The length is capped at 30 because 31 in
// that field announces a separate length word. The length leaves out the pad byte: nine parameter
// bytes make an element of twelve bytes whose header says 9.
std::string Element(int cls, int id, const std::string& params) {
  std::string e;
  const uint16_t head = static_cast<uint16_t>(cls << 12 | id << 5 | std::min<size_t>(params.size(), 30));
  e += static_cast<char>(head >> 8);
  e += static_cast<char>(head);
  e += params;
  if (e.size() % 2) e += '\0';
  return e;
}
// Opens a picture named "p" and then its body. Strings inside elements start with a length byte,
// here 1.
const std::string kPicture = Element(0, 3, std::string("\x01p", 2)) + Element(0, 4, "");
const std::string kEnd = Element(0, 5, "");

// Each case breaks one rule, and the file must then be refused as a whole. Metafile("") is six
// bytes, so its first four are BEGIN METAFILE alone. The header 0x801f has the length field 31,
// and the word after it promises 16 bytes that do not follow. In the huge extent the scale
// 0x447a0000 is 1000 mm a unit, which makes 0x7fff units over 32 km.
TEST(CgmReaderText, DamagedOrForeignMetafilesAreRefusedWhole) {
  struct Case {
    const char* what;
    // Byte strings with zeros in them are built with an explicit length, as a plain literal would
    // end at the first zero. In the cut text the literal is split after \x05 because the letters
    // "ab" would otherwise be read as more hex digits.
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"no BEGIN METAFILE", Element(0, 3, "")},
      {"no END METAFILE", Metafile("").substr(0, 4)},
      {"an element past the end", Metafile("").substr(0, 4) + std::string("\x80\x1f\x00\x10", 4)},
      {"a long element past the end", Metafile(std::string("\x80\x3f\x7f\xfe", 4))},
      {"nested pictures", Metafile(kPicture + kPicture + kEnd + kEnd)},
      {"ends inside a picture", Metafile(kPicture)},
      {"END PICTURE alone", Metafile(kEnd)},
      {"begins twice", Metafile(Element(0, 1, ""))},
      {"indexed colours", Metafile(kPicture + Element(2, 2, std::string("\x00\x00", 2)) + kEnd)},
      {"scaled line widths", Metafile(kPicture + Element(2, 3, std::string("\x00\x01", 2)) + kEnd)},
      {"real VDC", Metafile(Element(1, 3, std::string("\x00\x01", 2)))},
      {"32-bit integers", Metafile(Element(1, 4, std::string("\x00\x20", 2)))},
      {"another colour precision", Metafile(Element(1, 7, std::string("\x00\x10", 2)))},
      {"replaced defaults", Metafile(Element(1, 12, ""))},
      {"a reversed extent",
       Metafile(kPicture + Element(2, 6, std::string("\x00\x10\x00\x10\x00\x00\x00\x20", 8)) + kEnd)},
      {"an empty extent", Metafile(kPicture + Element(2, 6, std::string(8, '\0')) + kEnd)},
      {"a NaN scale", Metafile(kPicture + Element(2, 1, std::string("\x00\x01\x7f\xc0\x00\x00", 6)) + kEnd)},
      {"a negative scale", Metafile(kPicture + Element(2, 1, std::string("\x00\x01\xbf\x80\x00\x00", 6)) + kEnd)},
      {"a huge extent",
       Metafile(kPicture + Element(2, 1, std::string("\x00\x01\x44\x7a\x00\x00", 6)) +
                Element(2, 6, std::string("\x00\x00\x00\x00\x7f\xff\x7f\xff", 8)) + kEnd)},
      {"a cut point list", Metafile(kPicture + Element(4, 1, std::string("\x00\x01\x00\x02\x00\x03", 6)) + kEnd)},
      {"a cut text", Metafile(kPicture + Element(4, 4, std::string("\x00\x01\x00\x02\x00\x01\x05" "ab", 9)) + kEnd)},
      {"a continued string", Metafile(Element(0, 3, std::string("\xff\x80\x01x", 4)) + kEnd)},
      {"a cut colour", Metafile(kPicture + Element(5, 4, std::string("\x01\x02", 2)) + kEnd)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ZAVCgmMetafile m;
    // Filled beforehand so that the last check proves that a refusal empties the result and does
    // not merely leave it alone.
    m.pictures.resize(3);
    std::string error;
    EXPECT_EQ(ZAVReadCgm(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size(), m, error), 0);
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(m.pictures.empty());
  }
}

TEST(CgmReaderText, PrimitivesNoImageCouldDrawAreLeftOutAndUnknownElementsSkipped) {
  // The good line comes last on purpose: it is only read correctly if the reader stays in step
  // past the elements of 7 and 3 bytes, each followed by a pad byte.
  const std::string body = kPicture + Element(4, 1, std::string("\x00\x01\x00\x02", 4)) +  // one point
                           Element(4, 7, std::string("\x00\x01\x00\x02\x00\x03\x00\x04", 8)) +  // two points
                           Element(4, 4, std::string("\x00\x01\x00\x02\x00\x01\x00", 7)) +      // empty text
                           Element(7, 2, std::string("\x01\x02\x03", 3)) +                  // unknown
                           Element(4, 1, std::string("\x00\x00\x00\x00\x00\x0a\x00\x0a", 8)) + kEnd;
  const std::string bytes = Metafile(body);
  ZAVCgmMetafile m;
  std::string error;
  ASSERT_EQ(ZAVReadCgm(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), m, error), 1) << error;
  ASSERT_EQ(m.pictures.size(), 1u);
  // The single point, the two-point polygon and the empty text count as skipped. The element of
  // class 7 is passed over without being counted.
  EXPECT_EQ(m.skippedPrimitives, 3u);
  ASSERT_EQ(m.pictures[0].primitives.size(), 1u);
  EXPECT_FLOAT_EQ(m.pictures[0].primitives[0].points[1].x, 1.0f);  // 10 units of 0.1 mm
}

TEST_F(CgmReader, AFileImagePrintsEveryPictureAsOneJobAndRefusesWhatItCannotRead) {
  ZAVSmartPtr<ZAVPrintImage> first = TestPageDrawing();
  auto second = ZAVSmartPtr<ZAVPrintImage>::Adopt(new ZAVPrintImage("Second", 100, 50));
  second->AddLine(0, 0, 100, 50, {});
  const std::string path = WriteCgm("two.cgm", {first.get(), second.get()});
  auto image = ZAVSmartPtr<ZAVPrintFileImage>::Adopt(new ZAVPrintFileImage(path, "CGM"));
  ASSERT_EQ(image->IsValid(), 1) << image->GetError();
  EXPECT_EQ(image->GetPictureCount(), 2);
  EXPECT_EQ(image->GetDescription().Str(), "two.cgm");
  // The file image offers the primitives of its first picture as its own; the second picture has a
  // single line and would give another count.
  EXPECT_EQ(image->GetPrimitives().size(), first->GetPrimitives().size());
  ZAVPrinter laser("Laser", "Laser", "", 0);
  ZAVPrinterDevice device(laser);
  ZAVPrintDevice::ClearJournal();
  ASSERT_EQ(image->Print(&device, ZAVPrintParameters()), 1);
  ASSERT_EQ(ZAVPrintDevice::GetJournal().size(), 1u);
  // Both pictures went into the one job, so a caller prints the file image once and not once per
  // picture.
  EXPECT_EQ(ZAVPrintDevice::GetJournal()[0].images.size(), 2u);

  // Opening a pipe for reading normally waits until someone opens it for writing, and nobody does
  // here. The refusal must therefore come without such a wait, or the test would hang.
  ASSERT_EQ(mkfifo(Path("pipe.cgm").c_str(), 0600), 0);
  { std::ofstream(Path("junk.cgm")) << "not a metafile"; }
  // The first entry names the file that was just read successfully, so only the format can be the
  // reason for refusing it. The others are an absent file, a folder, the pipe and a file of plain
  // text.
  const std::pair<std::string, const char*> refused[] = {
      {path, "SVG"}, {Path("none.cgm"), "CGM"}, {SettingFolder(), "CGM"}, {Path("pipe.cgm"), "CGM"},
      {Path("junk.cgm"), "CGM"}};
  for (const auto& [file, format] : refused) {
    SCOPED_TRACE(file + " " + format);
    auto bad = ZAVSmartPtr<ZAVPrintFileImage>::Adopt(new ZAVPrintFileImage(file, format));
    EXPECT_EQ(bad->IsValid(), 0);
    EXPECT_FALSE(bad->GetError().empty());
    EXPECT_EQ(bad->Print(&device, ZAVPrintParameters()), 0);
  }
  // Still the one job from above: the journal was not cleared, so this shows that none of the
  // refused images added an entry.
  EXPECT_EQ(ZAVPrintDevice::GetJournal().size(), 1u);
}

TEST_F(CgmReader, TheTestPagePrintsOnThePrintersDefaultFormFittedOrSaysWhyNot) {
  ZAVPrinter plotter("Plotter", "Setting : Plotter", "HPGL2", 1);
  // A3, while the drawing is A4, so that the job's form further down shows which of the two was
  // used.
  plotter.SetDefaultForm(ZAVPrintForm("A3", 0, 0, 0, 0));
  ZAVUnicodeString found;
  EXPECT_EQ(ZAVPrintTestPage(plotter, &found), ZAVPrintTestPageMissing);  // no ZAVGraphicPath
  EXPECT_TRUE(found.IsEmpty());

  // The folders are separated by semicolons and searched in order. The settings folder has no test
  // page yet, so the page is found in the second one.
  ZAVSetEnv("ZAVGraphicPath", (SettingFolder() + ";" + ZAVMsgCatalog::GetResourceFolders().front()).c_str());
  ZAVPrintDevice::ClearJournal();
  ASSERT_EQ(ZAVPrintTestPage(plotter, &found), ZAVPrintTestPagePrinted);
  EXPECT_EQ(found.Str(), ShippedTestPage());
  ASSERT_EQ(ZAVPrintDevice::GetJournal().size(), 1u);
  // This refers into the journal, so its values are checked before anything else is printed.
  const ZAVPrintJobRecord& job = ZAVPrintDevice::GetJournal()[0];
  EXPECT_EQ(job.printer.Str(), "Plotter");
  ASSERT_EQ(job.images.size(), 1u);
  EXPECT_EQ(job.images[0].Str(), ZAVPrintTestPageName);
  EXPECT_EQ(job.parameters.GetCurrentForm().GetUnicodeName().Str(), "A3");
  EXPECT_EQ(job.parameters.GetMapToPaper(), 1);

  // Set immediately before the print it is meant for, as it applies to the next job. The page
  // itself is still readable here, which keeps a failed job apart from an unreadable file.
  ZAVPrintCoreTestControl::FailNextJob(1, "Out of paper", 0);
  EXPECT_EQ(ZAVPrintTestPage(plotter), ZAVPrintTestPageFailed);

  { std::ofstream(Path(ZAVPrintTestPageName)) << "damaged"; }  // the first folder wins
  // The damaged page in the first folder hides the good one in the second: the search does not go
  // on to another folder, and the path handed back names the damaged file.
  EXPECT_EQ(ZAVPrintTestPage(plotter, &found), ZAVPrintTestPageUnreadable);
  EXPECT_EQ(found.Str(), Path(ZAVPrintTestPageName));
}

}  // namespace
