// The host prints the sample drawing into a file on every file printer of the
// default set, one file per sheet when the name holds "*", and every sheet into one
// document with "All sheets in one file". Each file written is opened by an
// independent reader (pdfinfo and qpdf, ghostscript, rsvg-convert, libpng, hp2xx,
// a walk of the CGM elements) and its pages counted and measured.
#include "ZAVTestProgram.h"
#include "ZAVTestSupport.h"

#include <gmock/gmock.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

using testing::HasSubstr;

namespace {

namespace fs = std::filesystem;

// The pages of a file as its reader found them, each as width x height in mm;
// `why` says what the reader refused.
struct Pages {
  std::vector<std::pair<double, double>> sizes;
  std::string why;
};

// The size of a PNG file in pixels, and its resolution in pixels a metre (0 when none).
struct PngSize {
  bool ok = false;
  png_uint_32 width = 0, height = 0, xPerMetre = 0, yPerMetre = 0;
};
PngSize ReadPngSize(const std::string& path) {
  PngSize size;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return size;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    return PngSize();
  }
  png_init_io(png, f);
  png_read_info(png, info);
  size.width = png_get_image_width(png, info);
  size.height = png_get_image_height(png, info);
  int unit = 0;
  png_get_pHYs(png, info, &size.xPerMetre, &size.yPerMetre, &unit);
  size.ok = true;
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(f);
  return size;
}

constexpr double kPointsPerMm = 72.0 / 25.4;

// pdfinfo gives every page's size; qpdf checks the structure.
Pages ReadPdf(const std::string& folder, const std::string& path) {
  Pages pages;
  const ZAVProgramRun check = ZAVRunProgram(folder, {"qpdf", "--check", path});
  if (check.status != 0) pages.why = "qpdf: " + check.out + check.err;
  const ZAVProgramRun info = ZAVRunProgram(folder, {"pdfinfo", "-f", "1", "-l", "1000", path});
  const std::regex page(R"(Page +\d+ size: +([\d.]+) x ([\d.]+) pts)");
  for (std::sregex_iterator it(info.out.begin(), info.out.end(), page), end; it != end; ++it)
    pages.sizes.emplace_back(std::stod((*it)[1]) / kPointsPerMm, std::stod((*it)[2]) / kPointsPerMm);
  if (info.status != 0) pages.why += "pdfinfo: " + info.err;
  return pages;
}

// Ghostscript renders every page at 36 DPI, with a default paper that is none of
// the printers' (so a page has the size its file gives); an EPS is cropped to its
// bounding box.
Pages ReadPostScript(const std::string& folder, const std::string& path) {
  constexpr double kDpi = 36;
  Pages pages;
  const std::string pattern = folder + "/gs-page-%d.png";
  const ZAVProgramRun gs = ZAVRunProgram(folder, {"gs", "-q", "-dSAFER", "-dNOPAUSE", "-dBATCH", "-sDEVICE=pnggray", "-r36",
                                       "-sPAPERSIZE=letter", "-dEPSCrop", "-o", pattern, path});
  if (gs.status != 0) pages.why = "gs: " + gs.err;
  for (int n = 1;; ++n) {
    const std::string page = folder + "/gs-page-" + std::to_string(n) + ".png";
    const PngSize size = ReadPngSize(page);
    if (!size.ok) break;
    pages.sizes.emplace_back(size.width * 25.4 / kDpi, size.height * 25.4 / kDpi);
    fs::remove(page);
  }
  return pages;
}

// rsvg-convert renders the drawing at 72 DPI: a pixel a point.
Pages ReadSvg(const std::string& folder, const std::string& path) {
  Pages pages;
  const std::string png = folder + "/rsvg.png";
  const ZAVProgramRun rsvg = ZAVRunProgram(folder, {"rsvg-convert", "--dpi-x", "72", "--dpi-y", "72", "-o", png, path});
  if (rsvg.status != 0) pages.why = "rsvg-convert: " + rsvg.err;
  const PngSize size = ReadPngSize(png);
  if (size.ok) pages.sizes.emplace_back(size.width / kPointsPerMm, size.height / kPointsPerMm);
  fs::remove(png);
  return pages;
}

// libpng: the pixels over the resolution the file states.
Pages ReadPng(const std::string&, const std::string& path) {
  Pages pages;
  const PngSize size = ReadPngSize(path);
  if (!size.ok || size.xPerMetre == 0 || size.yPerMetre == 0) pages.why = "libpng: no image with a resolution";
  else pages.sizes.emplace_back(size.width * 1000.0 / size.xPerMetre, size.height * 1000.0 / size.yPerMetre);
  return pages;
}

// hp2xx reads the plot and tells the range its coordinates (and an HP-GL/2 plot
// size) cover, in plotter units of 0.025 mm; it exits 0 even on garbage, so the
// count of ignored commands is what refuses a file. The "size" is that range.
Pages ReadHpgl(const std::string& folder, const std::string& path) {
  Pages pages;
  const ZAVProgramRun run = ZAVRunProgram(folder, {"hp2xx", "-m", "eps", "-f", folder + "/hp2xx.eps", path});
  fs::remove(folder + "/hp2xx.eps");
  if (run.err.find("HPGL command(s) ignored: 0") == std::string::npos) pages.why = "hp2xx: " + run.err;
  std::smatch m;
  if (std::regex_search(run.err, m, std::regex(R"(Coordinate range: \((\d+), (\d+)\) \.\.\. \((\d+), (\d+)\))")))
    pages.sizes.emplace_back((std::stod(m[3]) - std::stod(m[1])) / 40, (std::stod(m[4]) - std::stod(m[2])) / 40);
  return pages;
}

// A binary CGM has no reader here: its elements are walked (every one whole, from
// BEGIN METAFILE to END METAFILE) and each picture's VDC extent taken through the
// metric scaling factor.
Pages ReadCgm(const std::string&, const std::string& path) {
  Pages pages;
  const std::string data = ZAVReadFile(path);
  auto word = [&](size_t i) {
    return static_cast<unsigned>(static_cast<unsigned char>(data[i]) << 8 | static_cast<unsigned char>(data[i + 1]));
  };
  size_t at = 0;
  int first = -1, last = -1;
  float mmPerUnit = 0;
  while (at + 2 <= data.size()) {
    const unsigned head = word(at);
    at += 2;
    const int element = static_cast<int>(head >> 12) * 100 + static_cast<int>(head >> 5 & 0x7f);
    std::string params;
    size_t length = head & 31;
    bool more = false;
    do {
      if (length == 31 || more) {
        if (at + 2 > data.size()) return {{}, "CGM: an element is cut short"};
        const unsigned l = word(at);
        at += 2;
        more = l & 0x8000;
        length = l & 0x7fff;
      }
      if (at + length > data.size()) return {{}, "CGM: an element is cut short"};
      params.append(data, at, length);
      at += length + length % 2;
      length = 0;
    } while (more);
    if (first < 0) first = element;
    last = element;
    auto u8 = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(params[i])); };
    if (element == 201 && params.size() >= 6) {  // SCALING MODE: metric, a float of mm per unit
      const uint32_t bits = u8(2) << 24 | u8(3) << 16 | u8(4) << 8 | u8(5);
      std::memcpy(&mmPerUnit, &bits, 4);
    }
    if (element == 206 && params.size() >= 8) {  // VDC EXTENT: two corners of 16-bit integers
      auto vdc = [&](size_t i) { return static_cast<int16_t>(u8(2 * i) << 8 | u8(2 * i + 1)); };
      pages.sizes.emplace_back((vdc(2) - vdc(0)) * mmPerUnit, (vdc(3) - vdc(1)) * mmPerUnit);
    }
  }
  if (at != data.size() || first != 1 || last != 2) pages.why = "CGM: not one whole metafile";
  return pages;
}

using Reader = Pages (*)(const std::string& folder, const std::string& path);

// A file printer of the default set, and what its reader finds of the sample
// drawing's sheet printed on it as the printer comes (its default form and margins,
// portrait, fitted in the page).
struct FilePrinter {
  const char* description;
  const char* extension;
  Reader reader;
  double width, height;  // mm
};
// The drawing (420 x 297) fitted to A4's printable width inside 5 mm margins.
constexpr double kA4Fitted5Width = 200, kA4Fitted5Height = 200 * 297.0 / 420;
// An HP-GL/2 plot size is read with its long side along x; the drawing (fitted to
// the width inside the margins, centred up the sheet) ends below the long side.
constexpr FilePrinter kFilePrinters[] = {
    {"PDF file", "pdf", ReadPdf, 210, 297},
    {"PostScript file", "ps", ReadPostScript, 210, 297},  // PostScript: the page is the paper
    {"Encapsulated PostScript file", "eps", ReadPostScript, kA4Fitted5Width, kA4Fitted5Height},
    {"SVG file", "svg", ReadSvg, 210, 297},
    {"CGM file", "cgm", ReadCgm, 297, 420},
    // No plot size: the range is the drawing's, 574 wide inside the A1's 10 mm margins.
    {"HP-GL pen plotter file", "plt", ReadHpgl, 574, 574 * 297.0 / 420},
    {"HP-GL/2 plotter file", "hgl", ReadHpgl, 841, (841 + 574 * 297.0 / 420) / 2},
    {"HP-GL/2 1000 series plotter file", "hgl", ReadHpgl, 1189, (1189 + 831 * 297.0 / 420) / 2},
    {"HP-GL/2 4000 series plotter file", "hgl", ReadHpgl, 1189, (1189 + 831 * 297.0 / 420) / 2},
    {"Raster image file", "png", ReadPng, 210, 297},
};

class HostPrintFiles : public ZAVTestFixture {
protected:
  void SetUp() override {
    ZAVTestFixture::SetUp();
    _out = SettingFolder() + "/out";
    fs::create_directories(_out);
  }

  // Plays the scenario in the host on the sample drawing of that many sheets, its
  // settings in the test's folder; answers the host's output.
  std::string Host(int sheets, const std::string& scenario) {
    const std::string input = SettingFolder() + "/input.zavscenario";
    std::ofstream(input) << scenario;
    const ZAVProgramRun run = ZAVRunProgram(SettingFolder(), {ZAV_HOST_BINARY, "--sheets", std::to_string(sheets), "-"}, input);
    EXPECT_EQ(run.status, 0) << run.out;
    return run.out;
  }

  // The lines that choose a file printer, print to that file, and press Apply.
  std::string PrintTo(const FilePrinter& printer, const std::string& name, bool oneFile = false) const {
    return std::string("select Printer/PrinterList \"") + printer.description + "\"\ncheck Printer/PrintToFile on\n" +
           "check Printer/PrintToOneFile " + (oneFile ? "on" : "off") + "\ntype Printer/Editor " + Out(name) +
           "\napply\n";
  }

  std::string Out(const std::string& name) const { return _out + "/" + name; }
  std::vector<std::string> FilesInOut() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(_out)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // The file opens in its reader with that many pages of the printer's size.
  void ExpectPages(const FilePrinter& printer, const std::string& name, size_t count) const {
    SCOPED_TRACE(name);
    const Pages pages = printer.reader(SettingFolder(), Out(name));
    EXPECT_EQ(pages.why, "");
    ASSERT_EQ(pages.sizes.size(), count);
    for (const auto& [width, height] : pages.sizes) {
      EXPECT_NEAR(width, printer.width, 1.0);
      EXPECT_NEAR(height, printer.height, 1.0);
    }
  }

  std::string _out;
};

TEST_F(HostPrintFiles, EveryFilePrinterWritesTheSampleDrawingIntoAFileItsReaderOpens) {
  std::string scenario;
  std::vector<std::string> names;
  for (const FilePrinter& printer : kFilePrinters) {
    names.push_back("sample-" + std::to_string(names.size()) + "." + printer.extension);
    scenario += PrintTo(printer, names.back());
  }
  const std::string out = Host(1, scenario);
  std::vector<std::string> sorted = names;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(FilesInOut(), sorted);
  for (size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(kFilePrinters[i].description);
    EXPECT_THAT(out, HasSubstr(std::string("printed 1 image(s) on \"") + kFilePrinters[i].description + "\""));
    EXPECT_THAT(out, HasSubstr("wrote " + Out(names[i]) + "\n"));
    ExpectPages(kFilePrinters[i], names[i], 1);
  }
}

TEST_F(HostPrintFiles, AStarInTheNameWritesOneFilePerSheetOnEveryFilePrinter) {
  std::string scenario;
  for (size_t i = 0; i < std::size(kFilePrinters); ++i)
    scenario += PrintTo(kFilePrinters[i], "p" + std::to_string(i) + "-sheet*." + kFilePrinters[i].extension);
  const std::string out = Host(3, scenario);
  EXPECT_THAT(out, testing::Not(HasSubstr("box ")));  // no warning: the names say which sheet
  for (size_t i = 0; i < std::size(kFilePrinters); ++i) {
    SCOPED_TRACE(kFilePrinters[i].description);
    for (int sheet = 1; sheet <= 3; ++sheet) {
      const std::string name = "p" + std::to_string(i) + "-sheet" + std::to_string(sheet) + "." + kFilePrinters[i].extension;
      EXPECT_THAT(out, HasSubstr("wrote " + Out(name) + "\n"));
      ExpectPages(kFilePrinters[i], name, 1);
    }
  }
  EXPECT_EQ(FilesInOut().size(), 3 * std::size(kFilePrinters));
  // Each file holds its own sheet.
  const ZAVProgramRun text = ZAVRunProgram(SettingFolder(), {"pdftotext", Out("p0-sheet2.pdf"), "-"});
  EXPECT_THAT(text.out, HasSubstr("Sheet 2 / 3"));
}

TEST_F(HostPrintFiles, AllSheetsInOneFileMakeOneDocumentOfAPagePerSheet) {
  const FilePrinter& pdf = kFilePrinters[0];
  const FilePrinter& cgm = kFilePrinters[4];
  // Several pages of PostScript are PostScript, not EPS: each page is the A4 paper.
  const FilePrinter postScript{"PostScript file", "ps", ReadPostScript, 210, 297};
  const std::string out =
      Host(3, PrintTo(pdf, "all.pdf", true) + PrintTo(postScript, "all.ps", true) + PrintTo(cgm, "all.cgm", true));
  EXPECT_EQ(FilesInOut(), (std::vector<std::string>{"all.cgm", "all.pdf", "all.ps"}));
  EXPECT_THAT(out, HasSubstr("printed 3 image(s) on \"PDF file\""));
  ExpectPages(pdf, "all.pdf", 3);
  ExpectPages(postScript, "all.ps", 3);
  ExpectPages(cgm, "all.cgm", 3);
  const ZAVProgramRun text = ZAVRunProgram(SettingFolder(), {"pdftotext", "-f", "3", "-l", "3", Out("all.pdf"), "-"});
  EXPECT_THAT(text.out, HasSubstr("Sheet 3 / 3"));
}

// The two PostScript printers of the default set share their language but not their
// options: a one-page job on "PostScript file" is PostScript, on "Encapsulated
// PostScript file" EPS, each at language level 2.
TEST_F(HostPrintFiles, ThePostScriptPrinterWritesPostScriptAndTheEpsPrinterEps) {
  const std::string out = Host(1, PrintTo(kFilePrinters[1], "one.ps") + PrintTo(kFilePrinters[2], "one.eps"));
  const std::string ps = ZAVReadFile(Out("one.ps")), eps = ZAVReadFile(Out("one.eps"));
  EXPECT_EQ(ps.substr(0, ps.find('\n')), "%!PS-Adobe-3.0");
  EXPECT_EQ(eps.substr(0, eps.find('\n')), "%!PS-Adobe-3.0 EPSF-3.0");
  for (const std::string* file : {&ps, &eps}) EXPECT_THAT(*file, HasSubstr("%%LanguageLevel: 2"));
}

// "All sheets in one file" asked of a printer whose files hold one image: the
// warning says so, the "*" stays, and each sheet gets its own file.
TEST_F(HostPrintFiles, OneFileAskedOfAOneImageLanguageKeepsOneFilePerSheet) {
  const FilePrinter* printers[] = {&kFilePrinters[3], &kFilePrinters[6], &kFilePrinters[9]};  // SVG, HP-GL/2, PNG
  std::string scenario;
  for (size_t i = 0; i < std::size(printers); ++i)
    scenario += "answer PrintToOneFileWarning ok\n" +
                PrintTo(*printers[i], "st" + std::to_string(i) + "-*." + printers[i]->extension, true);
  const std::string out = Host(3, scenario);
  EXPECT_THAT(out, HasSubstr("box \"PrintToOneFileWarning\""));
  EXPECT_THAT(out, testing::Not(HasSubstr("box \"WildCharWarning\"")));
  EXPECT_THAT(out, testing::Not(HasSubstr("box \"PrintToFileWarning\"")));
  EXPECT_EQ(FilesInOut().size(), 3 * std::size(printers));
  for (size_t i = 0; i < std::size(printers); ++i) {
    SCOPED_TRACE(printers[i]->description);
    std::vector<std::string> contents;
    for (int sheet = 1; sheet <= 3; ++sheet) {
      const std::string name = "st" + std::to_string(i) + "-" + std::to_string(sheet) + "." + printers[i]->extension;
      EXPECT_THAT(out, HasSubstr("wrote " + Out(name) + "\n"));
      ExpectPages(*printers[i], name, 1);
      contents.push_back(ZAVReadFile(Out(name)));
    }
    // Each file holds its own sheet, not one sheet three times.
    EXPECT_NE(contents[0], contents[1]);
    EXPECT_NE(contents[1], contents[2]);
  }
}

// Several sheets to one name without "*", OK to the warning that one file will be
// written: where the language holds pages, that file holds every sheet in order.
TEST_F(HostPrintFiles, TheOneFileOfThePrintToFileWarningHoldsEverySheet) {
  const FilePrinter& pdf = kFilePrinters[0];
  const FilePrinter& cgm = kFilePrinters[4];
  const FilePrinter postScript{"PostScript file", "ps", ReadPostScript, 210, 297};
  std::string scenario;
  for (const auto& [printer, name] : {std::pair{&pdf, "one.pdf"}, {&postScript, "one.ps"}, {&cgm, "one.cgm"}})
    scenario += "answer PrintToFileWarning ok\n" + PrintTo(*printer, name);
  const std::string out = Host(3, scenario);
  EXPECT_THAT(out, HasSubstr("box \"PrintToFileWarning\""));
  EXPECT_THAT(out, testing::Not(HasSubstr("not scripted")));
  EXPECT_EQ(FilesInOut(), (std::vector<std::string>{"one.cgm", "one.pdf", "one.ps"}));
  ExpectPages(pdf, "one.pdf", 3);
  ExpectPages(postScript, "one.ps", 3);
  ExpectPages(cgm, "one.cgm", 3);
  for (int page = 1; page <= 3; ++page) {
    const std::string n = std::to_string(page);
    const ZAVProgramRun text = ZAVRunProgram(SettingFolder(), {"pdftotext", "-f", n, "-l", n, Out("one.pdf"), "-"});
    EXPECT_THAT(text.out, HasSubstr("Sheet " + n + " / 3"));
  }
}

// What a PDF's first page draws, in mm: the bounding box of its marks (ghostscript).
std::pair<double, double> DrawnSize(const std::string& folder, const std::string& path) {
  const ZAVProgramRun bbox = ZAVRunProgram(folder, {"gs", "-q", "-dSAFER", "-dNOPAUSE", "-dBATCH", "-sDEVICE=bbox", path});
  std::smatch m;
  if (!std::regex_search(bbox.err, m, std::regex(R"(%%HiResBoundingBox: ([-\d.]+) ([-\d.]+) ([-\d.]+) ([-\d.]+))")))
    return {0, 0};
  return {(std::stod(m[3]) - std::stod(m[1])) / kPointsPerMm, (std::stod(m[4]) - std::stod(m[2])) / kPointsPerMm};
}

// A number typed into a spinner is the value printed, whatever the spinner's step:
// the scale (by 10 %) typed 45 draws the 420 x 297 mm sheet at 45 %, the copies
// typed 7.9 print 8; the arrows move by the step.
TEST_F(HostPrintFiles, ATypedSpinnerValueIsTheValuePrinted) {
  const std::string out = Host(1,
                               "check FitTo on\ntype scaleSpin 45\ntype CopiesSpinner 7.9\napply\n"
                               "check Printer/PrintToFile on\ntype Printer/Editor " + Out("typed.pdf") + "\napply\n"
                               "spin scaleSpin -1\ntype Printer/Editor " + Out("arrow.pdf") + "\napply\n");
  EXPECT_THAT(out, HasSubstr("shown=\"45.00 %\""));
  EXPECT_THAT(out, HasSubstr("printed 1 image(s) on \"PDF file\", 8 copy(ies)"));
  const auto [width, height] = DrawnSize(SettingFolder(), Out("typed.pdf"));
  EXPECT_NEAR(width, 420 * 0.45, 1.0);
  EXPECT_NEAR(height, 297 * 0.45, 1.0);
  const auto [arrowWidth, arrowHeight] = DrawnSize(SettingFolder(), Out("arrow.pdf"));
  EXPECT_NEAR(arrowWidth, 420 * 0.35, 1.0);
  EXPECT_NEAR(arrowHeight, 297 * 0.35, 1.0);
}

TEST_F(HostPrintFiles, ASheetCountTheSampleCannotHaveIsRefused) {
  for (const char* count : {"0", "1000", "x", "-2", "3x", ""}) {
    SCOPED_TRACE(count);
    const ZAVProgramRun run = ZAVRunProgram(SettingFolder(), {ZAV_HOST_BINARY, "--sheets", count});
    EXPECT_EQ(run.status, 2);
    EXPECT_THAT(run.err, HasSubstr("usage: zavprint [--sheets N]"));
    EXPECT_TRUE(FilesInOut().empty());
  }
  EXPECT_EQ(ZAVRunProgram(SettingFolder(), {ZAV_HOST_BINARY, "--sheets"}).status, 2);
}

}  // namespace
