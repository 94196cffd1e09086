// The host's sample drawing printed through the drawing's dialog: sheets chosen by a
// page list typed in the range panel or by the sheet chooser, and a paper form or a
// resolution chosen in the page setup and the options dialog, each seen in the file
// written (its pages read back by pdfinfo and pdftotext, its resolution by libpng).
#include "ZAVHostRun.h"

#include <gmock/gmock.h>
#include <png.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

using testing::HasSubstr;

namespace {

class HostVariants : public testing::Test {
protected:
  void SetUp() override {
    char pattern[] = "/tmp/zavhost-XXXXXX";
    _folder = mkdtemp(pattern);
  }
  void TearDown() override { std::filesystem::remove_all(_folder); }

  // Plays the lines on the host's print dialog over a drawing of that many sheets;
  // every line must be accepted.
  void Play(int sheets, const std::vector<std::string>& lines) {
    std::string scenario;
    for (const std::string& line : lines) scenario += line + "\n";
    const ZAVProgramRun run = ZAVRunHost(_folder, {"--sheets", std::to_string(sheets)}, scenario);
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_THAT(run.out, testing::Not(HasSubstr("refused"))) << run.out;
  }
  // Into that file on the PDF file printer, every sheet in the one file.
  static std::vector<std::string> PrintToPdf(const std::string& file) {
    return {"window PrintDialog", "select Printer/PrinterList \"PDF file\"", "check Printer/PrintToFile on",
            "check Printer/PrintToOneFile on", "type Printer/Editor " + file, "ok"};
  }
  std::string Path(const std::string& file) const { return _folder + "/" + file; }
  // The title block's "Sheet k / n" of each page, in page order.
  std::vector<std::string> SheetsOnPages(const std::string& file) const {
    std::vector<std::string> sheets;
    const ZAVProgramRun info = ZAVRunProgram(_folder, {"pdfinfo", Path(file)});
    std::smatch pages;
    if (!std::regex_search(info.out, pages, std::regex(R"(Pages: +(\d+))"))) return sheets;
    for (int page = 1; page <= std::stoi(pages[1]); ++page) {
      const std::string n = std::to_string(page);
      const ZAVProgramRun text = ZAVRunProgram(_folder, {"pdftotext", "-f", n, "-l", n, Path(file), "-"});
      std::smatch sheet;
      sheets.push_back(std::regex_search(text.out, sheet, std::regex(R"(Sheet \d+ / \d+)")) ? sheet.str() : "?");
    }
    return sheets;
  }

  std::string _folder;
};

const std::vector<std::string> kNumbers = {"select TabContainer 1", "check Range/Range/SheetsNumbers on"};

TEST_F(HostVariants, ATypedPageListPrintsThoseSheetsOneAPage) {
  std::vector<std::string> lines = kNumbers;
  lines.push_back("type Range/Range/SheetEditor 1,3-4");
  for (const std::string& line : PrintToPdf("typed.pdf")) lines.push_back(line);
  Play(4, lines);
  EXPECT_EQ(SheetsOnPages("typed.pdf"), (std::vector<std::string>{"Sheet 1 / 4", "Sheet 3 / 4", "Sheet 4 / 4"}));
}

TEST_F(HostVariants, TheSheetChooserPrintsTheSheetsSelectedInIt) {
  std::vector<std::string> lines = kNumbers;
  for (const char* line : {"press Range/Range/SheetsButton", "window ImagesSelectDialog",
                           "select ImagesListEditor 1,3", "ok"})
    lines.push_back(line);
  for (const std::string& line : PrintToPdf("chosen.pdf")) lines.push_back(line);
  Play(4, lines);
  EXPECT_EQ(SheetsOnPages("chosen.pdf"), (std::vector<std::string>{"Sheet 2 / 4", "Sheet 4 / 4"}));
}

TEST_F(HostVariants, ThePageSetupsFormIsThePaperOfTheFile) {
  std::vector<std::string> lines = {"select Printer/PrinterList \"PDF file\"", "press General/Buttons/PageSetup",
                                    "window PageSetup", "select Paper/Combo \"A2\"", "ok"};
  for (const std::string& line : PrintToPdf("a2.pdf")) lines.push_back(line);
  Play(1, lines);
  const ZAVProgramRun info = ZAVRunProgram(_folder, {"pdfinfo", Path("a2.pdf")});
  std::smatch size;
  ASSERT_TRUE(std::regex_search(info.out, size, std::regex(R"(Page size: +([\d.]+) x ([\d.]+) pts)"))) << info.out;
  EXPECT_NEAR(std::stod(size[1]) * 25.4 / 72, 420., 0.5);
  EXPECT_NEAR(std::stod(size[2]) * 25.4 / 72, 594., 0.5);
}

TEST_F(HostVariants, TheOptionsDpiIsTheResolutionOfTheRasterFile) {
  Play(1, {"select Printer/PrinterList \"Raster image file\"", "press General/Buttons/Options", "window Options",
           "select VariousPage/QualityCombo 3", "value VariousPage/dpiSpinner 100", "ok", "window PrintDialog",
           "check Printer/PrintToFile on", "type Printer/Editor sheet.png", "ok"});
  FILE* f = std::fopen(Path("sheet.png").c_str(), "rb");
  ASSERT_NE(f, nullptr);
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_uint_32 x = 0, y = 0;
  int unit = 0;
  if (!setjmp(png_jmpbuf(png))) {
    png_init_io(png, f);
    png_read_info(png, info);
    png_get_pHYs(png, info, &x, &y, &unit);
  }
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(f);
  EXPECT_EQ(x, 3937u);  // 100 dpi in pixels a metre
  EXPECT_EQ(y, 3937u);
}

}  // namespace
