// The raster output dialog: the formats it offers, what it shows of its record, what
// its OK writes and when its father hears of it.
#include "ZAVDlgUser.h"
#include "ZAVMMediaImageFileFormatList.h"
#include "ZAVPrintOutputExtensions.h"
#include "ZAVPrintRastDialog.h"
#include "ZAVTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char* kFormat = "FormatFrame/FormatCombo";
constexpr const char* kDpi = "FormatFrame/Dpi/DpiSlider";
constexpr const char* kCompressionFrame = "FormatFrame/Options/Compression";
constexpr const char* kCompression = "FormatFrame/Options/Compression/Combo";
constexpr const char* kQualityFrame = "FormatFrame/Options/Quality";
constexpr const char* kQuality = "FormatFrame/Options/Quality/QualitySlider";

const std::vector<std::string> kEveryFormat = {
    "TIFF-Tagged Image File Format (*.tif)",
    "JPEG-JPEG File Interchange Format (*.jpg)",
    "PNG-Portable Network Graphics (*.png)",
};
const std::vector<std::string> kTiffOptions = {"No compression", "RLE compression", "LZW compression",
                                               "Deflate compression", "JPEG compression"};

ZAVPrintRastProperties Record(int format, int compression, float quality, int dpi = 150) {
  ZAVPrintRastProperties record;
  record.SetFormat(ZAVMMediaImageFileType{format});
  record.SetCompression(ZAVMMediaImageFileCompression{compression});
  record.SetQuality(quality);
  record.SetDpi(dpi);
  return record;
}

// A father that reads the record when the OK reaches it.
class Father : public ZAVDlgDialog {
public:
  explicit Father(const ZAVPrintRastProperties* record)
      : ZAVDlgDialog(nullptr, "PrinterConfigureDialog", 0xC0E00), _record(record) {}
  void Listen(ZAVDialog* child) {
    AddAnalyseNotificationCB(child, "ZAVDlgDiaOKNotification", Method([this](ZAVCommand*, ZAVNotification*, void*) {
                               dpiWhenTold.push_back(_record ? _record->GetDpi() : -1);
                             }),
                             nullptr);
  }
  std::vector<int> dpiWhenTold;

private:
  const ZAVPrintRastProperties* _record;
};

class RasterDialog : public ZAVTestFixture {
protected:
  void TearDown() override {
    for (ZAVDlgDialog* w : ZAVDlgDialog::GetTopWindows()) ZAVCommandDeletion(w);
    ZAVTestFixture::TearDown();
  }
  ZAVPrintRastDialog* Open(ZAVPrintRastProperties* record, int singleFormat = 0, ZAVDialog* father = nullptr) {
    ZAVPrintDriverDialogBlock block{father, record, 0, static_cast<uint8_t>(singleFormat)};
    auto* dialog = ZAVPrintDriverDialog::Make<ZAVPrintRastDialog>(&block);
    dialog->SetVisibility(ZAVDlgShow);
    SetWindow(dialog);
    return dialog;
  }
  int Selected(const char* path) { return Control<ZAVDlgCombo>(path)->GetSelect(); }
  bool Sensitive(const char* path) { return Control(path)->GetSensitivity() == ZAVDlgEnable; }
  double Quality() { return Control<ZAVDlgSlider>(kQuality)->GetValue(); }
};

TEST_F(RasterDialog, OffersEveryFormatButPdfAndInSingleFormatModeOnlyTheRecordsWhenItIsOneOfThem) {
  struct Case {
    const char* what;
    bool withRecord;
    int format, single;
    std::vector<std::string> lines;
    int line;
  };
  const Case cases[] = {
      {"every format, the record's selected", true, 9, 0, kEveryFormat, 1},
      {"a format not written opens on line 0", true, 5, 0, kEveryFormat, 0},
      {"PDF is not offered, even when the record holds it", true, 41, 0, kEveryFormat, 0},
      {"no record", false, 0, 0, kEveryFormat, 0},
      {"single format", true, 34, 1, {kEveryFormat[2]}, 0},
      {"single format without a record offers every format", false, 0, 1, kEveryFormat, 0},
      {"single format of a format not written offers every format", true, 41, 1, kEveryFormat, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ZAVPrintRastProperties record = Record(c.format, 0, 50);
    Open(c.withRecord ? &record : nullptr, c.single);
    EXPECT_EQ(ComboLines(kFormat), c.lines);
    EXPECT_EQ(Selected(kFormat), c.line);
    EXPECT_EQ(Control<ZAVDlgSpinner>(kDpi)->GetDisplayedText().Str(), "150");
    if (c.withRecord) {
      ASSERT_TRUE(OK());
      const ZAVMMediaImageFileType written[] = {ZAVMMediaImageFileTIFF, ZAVMMediaImageFileJPEG, ZAVMMediaImageFilePNG};
      EXPECT_EQ(record.GetFormat(), c.single && c.lines.size() == 1 ? ZAVMMediaImageFilePNG : written[c.line]);
    }
    for (ZAVDlgDialog* w : ZAVDlgDialog::GetTopWindows()) ZAVCommandDeletion(w);
  }
}

// The TIFF options, shown for a TIFF record; the record's option selected, and the
// quality row sensitive only where the option takes a quality.
TEST_F(RasterDialog, ShowsTheRecordsCompressionAndQualityWhereTheFormatTakesThem) {
  ZAVPrintRastProperties record = Record(1, 4, 30);
  Open(&record);
  EXPECT_EQ(ComboLines(kCompression), kTiffOptions);
  EXPECT_EQ(Selected(kCompression), 4);
  EXPECT_TRUE(Sensitive(kCompressionFrame));
  EXPECT_TRUE(Sensitive(kQualityFrame));
  EXPECT_EQ(Quality(), 30);
  ASSERT_TRUE(Select(kCompression, 2));  // LZW takes no quality
  EXPECT_FALSE(Sensitive(kQualityFrame));

  // JPEG has no options but a quality; PNG neither. Other formats than the record's
  // keep the slider's value.
  ASSERT_TRUE(Select(kFormat, 1));
  EXPECT_EQ(ComboLines(kCompression), std::vector<std::string>{"Default"});
  EXPECT_FALSE(Sensitive(kCompressionFrame));
  EXPECT_TRUE(Sensitive(kQualityFrame));
  EXPECT_EQ(Quality(), 30);
  ASSERT_TRUE(Select(kFormat, 2));
  EXPECT_FALSE(Sensitive(kCompressionFrame));
  EXPECT_FALSE(Sensitive(kQualityFrame));
  // Back on the record's format, its own option again.
  ASSERT_TRUE(Select(kFormat, 0));
  EXPECT_EQ(Selected(kCompression), 4);
}

TEST_F(RasterDialog, ChoosingTiffForAnotherFormatsRecordSelectsNoCompressionAndKeepsTheSlider) {
  ZAVPrintRastProperties record = Record(34, 3, 40);
  Open(&record);
  EXPECT_EQ(Quality(), 40);
  ASSERT_TRUE(Select(kFormat, 0));
  EXPECT_EQ(Selected(kCompression), 0);
  EXPECT_EQ(Quality(), 40);
  ASSERT_TRUE(OK());
  EXPECT_EQ(record.GetFormat(), ZAVMMediaImageFileTIFF);
  EXPECT_EQ(record.GetCompression(), ZAVMMediaImageNoCompression);
}

// What OK writes: the DPI rounded half up (the spinner's steps are not whole: one
// click up from 149 holds 149.999), the format's compression (0 without options), and
// the quality except for a TIFF option that takes none.
TEST_F(RasterDialog, OKWritesRoundedDpiTheOptionAndTheQualityButForATiffOptionWithoutOne) {
  struct Case {
    const char* what;
    int format, compression;
    double dpi;
    int compressionLine;  // -1: leave it
    int writtenDpi, writtenCompression;
    float writtenQuality;
  };
  const Case cases[] = {
      {"149.5 is 150", 9, 0, 149.5, -1, 150, 0, 60},
      {"149.4 is 149", 9, 0, 149.4, -1, 149, 0, 60},
      {"PNG writes compression 0 and the insensitive slider", 34, 3, 300, -1, 300, 0, 60},
      {"TIFF LZW leaves the quality", 1, 0, 600, 2, 600, 2, 25},
      {"TIFF JPEG writes it", 1, 0, 600, 4, 600, 4, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ZAVPrintRastProperties record = Record(c.format, c.compression, 25);
    Open(&record);
    Control<ZAVDlgSpinner>(kDpi)->SetCurrentValue(c.dpi, 0);
    if (c.compressionLine >= 0) {
      ASSERT_TRUE(Select(kCompression, c.compressionLine));
    }
    Control<ZAVDlgSlider>(kQuality)->SetCurrentValue(60, 0);  // the user reaches 60.4, not 60
    ASSERT_TRUE(OK());
    EXPECT_EQ(record.GetDpi(), c.writtenDpi);
    EXPECT_EQ(record.GetCompression(), c.writtenCompression);
    EXPECT_FLOAT_EQ(record.GetQuality(), c.writtenQuality);
  }
  ZAVPrintRastProperties record = Record(9, 0, 25, 149);
  Open(&record);
  ASSERT_EQ(ZAVDlgUser::Spin(Control(kDpi), 1), 1);
  EXPECT_EQ(Control<ZAVDlgSpinner>(kDpi)->GetDisplayedText().Str(), "150");
  ASSERT_TRUE(OK());
  EXPECT_EQ(record.GetDpi(), 150);
}

// The father reads the record as soon as it hears the OK: it must find what the user
// chose, so the record is written first. Cancel writes nothing.
TEST_F(RasterDialog, TheFatherHearsTheOKAfterTheRecordIsWrittenAndCancelWritesNothing) {
  ZAVPrintRastProperties record = Record(34, 0, 75, 150);
  Father father(&record);
  father.Listen(Open(&record, 0, &father));
  ASSERT_TRUE(SetValue(kDpi, 300));
  ASSERT_TRUE(OK());
  EXPECT_EQ(father.dpiWhenTold, std::vector<int>{300});

  Father other(&record);
  other.Listen(Open(&record, 0, &other));
  ASSERT_TRUE(SetValue(kDpi, 600));
  ASSERT_TRUE(Cancel());
  EXPECT_EQ(record.GetDpi(), 300);
  EXPECT_TRUE(other.dpiWhenTold.empty());
}

// The print panel names a raster file by the record's format: the name it gives
// must be the extension of the file written.
TEST(RasterFormats, EachFormatsExtensionIsTheOneThePrintToFileNameGets) {
  ZAVMMediaImageFileFormatList formats(0);
  formats.AddAllType();
  ASSERT_EQ(formats.GetCount(), 3);
  for (int i = 0; i < formats.GetCount(); ++i)
    EXPECT_EQ(GetExtensionFromRasterFormat(formats.GetType(i)).Str(), formats.GetExtension(i)) << formats.GetName(i);
  // Outside the list: no type, no texts, no options.
  EXPECT_EQ(formats.GetName(3), nullptr);
  EXPECT_EQ(formats.GetOptionDescription(0, 5), nullptr);
  EXPECT_EQ(formats.GetOptionCount(-1), 0);
}

}  // namespace
