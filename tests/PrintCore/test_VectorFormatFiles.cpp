// The PDF and SVG files follow their driver's record: the fonts embedded or the text
// as geometry (pdffonts), PDF/A-1b declared (pdfinfo's metadata, qpdf's check), the
// declared version, and SVG text in system fonts or as shapes.
#include "ZAVEnvironment.h"
#include "ZAVPrintFileGenerator.h"
#include "ZAVPrintPDFProperties.h"
#include "ZAVPrintSVGProperties.h"
#include "ZAVPrinterDevice.h"
#include "ZAVTestProgram.h"
#include "ZAVTestSupport.h"

#include <gmock/gmock.h>

#include <regex>

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

ZAVListValZAVUnicodeString List(std::initializer_list<const char*> texts) {
  ZAVListValZAVUnicodeString list;
  for (const char* text : texts) list.Append(text);
  return list;
}

class VectorFormatFiles : public ZAVTestFixture {
protected:
  std::string Path(const std::string& file) const { return SettingFolder() + "/" + file; }
  // The record of the language's generator: what its printers write with.
  template <class Record>
  Record& RecordOf(const char* language) {
    auto* record = dynamic_cast<Record*>(ZAVPrintFileGenerator::GetGenerator(language)->GetDriverProperties());
    EXPECT_NE(record, nullptr);
    return *record;
  }
  // A drawing with one line of text, printed on A4 by a file printer of the language.
  std::string Print(const char* language, const std::string& file) {
    auto image = ZAVSmartPtr<ZAVPrintImage>::Adopt(new ZAVPrintImage("Plan", 200, 100));
    image->AddRectangle(0, 0, 200, 100, {0, 0, 0, 0.5f});
    image->AddText(20, 20, 8, "Pump house <B>", {0, 0, 1, 0.1f});
    ZAVPrintParameters parameters;
    parameters.SetCurrentForm(ZAVPrintForm("A4", 0, 0, 0, 2));
    ZAVPrinter printer("File", "Setting : File", language, 1);
    ZAVPrinterDevice device(printer, Path(file));
    ZAVListPtrZAVPrintImage list;
    list.Append(image.get());
    EXPECT_EQ(device.Print(list, parameters), 1);
    return Path(file);
  }
  ZAVProgramRun Run(std::vector<std::string> args) { return ZAVRunProgram(SettingFolder(), std::move(args)); }
  // The font lines of pdffonts (below its two heading lines).
  std::vector<std::string> Fonts(const std::string& pdf) {
    const ZAVProgramRun run = Run({"pdffonts", pdf});
    EXPECT_EQ(run.status, 0) << run.err;
    std::vector<std::string> lines;
    std::istringstream in(run.out);
    std::string line;
    for (int n = 0; std::getline(in, line); ++n)
      if (n >= 2) lines.push_back(line);
    return lines;
  }
};

TEST_F(VectorFormatFiles, PdfTextIsAnEmbeddedFontUnlessTheRecordAsksForGeometryOrASubstitute) {
  struct Case {
    const char* name;
    int tessellated;
    const char* action;  // of the drawing's font, DejaVu Sans
    const char* font;    // the one font pdffonts lists, null for none
  };
  const Case cases[] = {
      {"kept", 0, "Not Substituted", "DejaVuSans"},
      {"not listed", 0, nullptr, "DejaVuSans"},
      {"tessellated", 1, "Not Substituted", nullptr},
      {"discretized", 0, "Discretized", nullptr},
      {"substituted", 0, "DejaVu Serif (TrueType)", "DejaVuSerif"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& record = RecordOf<ZAVPrintPDFProperties>("PDF");
    record.SetPDFDiscretizedText(c.tessellated);
    record.SetPDFListOfFont(c.action ? List({"DejaVu Sans"}) : List({}));
    record.SetPDFListOfAction(c.action ? List({c.action}) : List({}));
    const std::string pdf = Print("PDF", std::string(c.name) + ".pdf");
    const std::vector<std::string> fonts = Fonts(pdf);
    if (!c.font) {
      EXPECT_TRUE(fonts.empty()) << fonts.front();
      continue;
    }
    ASSERT_EQ(fonts.size(), 1u);
    // name (subset tag + name), type, encoding, emb, sub, uni, object
    EXPECT_THAT(fonts[0], testing::ContainsRegex(std::string("^[A-Z]{6}\\+") + c.font + " .* yes +yes +yes"));
  }
}

TEST_F(VectorFormatFiles, APdfA1bRequestGivesAFileThatDeclaresItAndOtherVersionsAreDeclaredToo) {
  auto& record = RecordOf<ZAVPrintPDFProperties>("PDF");
  record.SetPDFSaveMode(ZAVPrintPDFA_1b);
  const std::string pdfa = Print("PDF", "archive.pdf");
  const ZAVProgramRun meta = Run({"pdfinfo", "-meta", pdfa});
  ASSERT_EQ(meta.status, 0) << meta.err;
  EXPECT_THAT(meta.out, HasSubstr("<pdfaid:part>1</pdfaid:part>"));
  EXPECT_THAT(meta.out, HasSubstr("<pdfaid:conformance>B</pdfaid:conformance>"));
  // What the info dictionary says, the metadata repeats.
  const ZAVProgramRun info = Run({"pdfinfo", pdfa});
  std::smatch producer;
  ASSERT_TRUE(std::regex_search(info.out, producer, std::regex("Producer: +([^\\n]+)")));
  EXPECT_THAT(meta.out, HasSubstr("<pdf:Producer>" + producer[1].str() + "</pdf:Producer>"));
  EXPECT_TRUE(std::regex_search(meta.out, std::regex("<xmp:CreateDate>[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9:]{8}Z<")));
  const ZAVProgramRun check = Run({"qpdf", "--check", pdfa});
  EXPECT_EQ(check.status, 0) << check.out << check.err;
  // Read as text up to the last trailer: the file's binary streams hold NULs.
  const std::string bytes = ZAVReadFile(pdfa);
  EXPECT_EQ(bytes.rfind("%PDF-1.4", 0), 0u);
  EXPECT_NE(bytes.find("/S /GTS_PDFA1"), std::string::npos);
  EXPECT_TRUE(std::regex_search(bytes.substr(bytes.rfind("trailer")), std::regex("/ID \\[<[0-9a-f]{32}> <[0-9a-f]{32}>\\]")));
  const ZAVProgramRun text = Run({"pdftotext", pdfa, "-"});
  EXPECT_THAT(text.out, HasSubstr("Pump house <B>"));  // the page is the same
  EXPECT_EQ(Fonts(pdfa).size(), 1u);

  struct Case {
    ZAVPrintPDFSaveMode mode;
    const char* version;
  };
  for (const Case& c : {Case{ZAVPrintPDF_1_3, "1.4"}, Case{ZAVPrintPDF_1_6, "1.6"}}) {
    SCOPED_TRACE(c.version);
    record.SetPDFSaveMode(c.mode);
    const std::string pdf = Print("PDF", std::string("v") + c.version + ".pdf");
    const ZAVProgramRun info = Run({"qpdf", "--show-npages", pdf});
    EXPECT_EQ(info.status, 0) << info.err;
    EXPECT_EQ(Run({"pdfinfo", "-meta", pdf}).out.find("pdfaid"), std::string::npos);
    const std::string file = ZAVReadFile(pdf);
    const bool declared = file.rfind(std::string("%PDF-") + c.version, 0) == 0 ||
                          file.find(std::string("/Version /") + c.version) != std::string::npos;
    EXPECT_TRUE(declared);
  }
}

TEST_F(VectorFormatFiles, EveryPageOfAnImageOfSeveralPagesIsPrinted) {
  // A plan of three pages, each of its own size, and a single-page image after it.
  auto plan = ZAVSmartPtr<ZAVPrintImage>::Adopt(new ZAVPrintImage("Plan", 200, 100));
  auto second = ZAVSmartPtr<ZAVPrintImage>::Adopt(new ZAVPrintImage("Plan 2", 150, 150));
  auto third = ZAVSmartPtr<ZAVPrintImage>::Adopt(new ZAVPrintImage("Plan 3", 100, 200));
  auto legend = ZAVSmartPtr<ZAVPrintImage>::Adopt(new ZAVPrintImage("Legend", 50, 50));
  for (ZAVPrintImage* image : {plan.get(), second.get(), third.get(), legend.get()})
    image->AddRectangle(0, 0, image->GetWidth(), image->GetHeight(), {0, 0, 0, 0.5f});
  ASSERT_EQ(plan->AddPage(second.get()), 1);
  ASSERT_EQ(plan->AddPage(third.get()), 1);
  ZAVListPtrZAVPrintImage list;
  list.Append(plan.get());
  list.Append(legend.get());
  ZAVPrintParameters parameters;
  parameters.SetCurrentForm(ZAVPrintForm("A4", 0, 0, 0, 2));

  // A language of pages: one file of four pages.
  ZAVPrinterDevice pdf(ZAVPrinter("File", "Setting : File", "PDF", 1), Path("plan.pdf"));
  ASSERT_EQ(pdf.Print(list, parameters), 1);
  const ZAVProgramRun info = Run({"pdfinfo", Path("plan.pdf")});
  ASSERT_EQ(info.status, 0) << info.err;
  EXPECT_TRUE(std::regex_search(info.out, std::regex("Pages: +4\\n"))) << info.out;

  // A one-picture language: a file per page, as sheets are.
  ZAVPrinterDevice svg(ZAVPrinter("File", "Setting : File", "SVG", 1), Path("plan.svg"));
  ASSERT_EQ(svg.Print(list, parameters), 1);
  const auto& journal = ZAVPrintDevice::GetJournal();
  ASSERT_FALSE(journal.empty());
  const std::vector<std::string> expected = {Path("plan.svg"), Path("plan_2.svg"), Path("plan_3.svg"),
                                             Path("plan_4.svg")};
  std::vector<std::string> files;
  for (const ZAVUnicodeString& file : journal.back().files) files.push_back(file.Str());
  EXPECT_EQ(files, expected);
}

TEST_F(VectorFormatFiles, SvgTextIsInItsSystemFontOrItsSubstituteUnlessItIsTessellated) {
  struct Case {
    const char* name;
    int tessellated;
    const char* action;
    const char* family;  // of the <text> element, null when the text is geometry
  };
  const Case cases[] = {
      {"system font", 0, "Not Substituted", "DejaVu Sans"},
      {"substituted", 0, "DejaVu Serif", "DejaVu Serif"},
      {"tessellated", 1, "Not Substituted", nullptr},
      {"discretized", 0, "Discretized", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& record = RecordOf<ZAVPrintSVGProperties>("SVG");
    record.SetSVGDiscretizedText(c.tessellated);
    record.SetSVGListOfFont(List({"DejaVu Sans"}));
    record.SetSVGListOfAction(List({c.action}));
    const std::string svg = ZAVReadFile(Print("SVG", std::string(c.name) + ".svg"));
    if (!c.family) {
      EXPECT_THAT(svg, Not(HasSubstr("<text")));
      continue;
    }
    EXPECT_THAT(svg, HasSubstr(std::string("font-family=\"") + c.family + "\""));
    EXPECT_THAT(svg, HasSubstr(">Pump house &lt;B&gt;</text>"));
    EXPECT_THAT(svg, HasSubstr("fill=\"rgb(0,0,255)\""));
    // An independent reader takes the file, text and all.
    const ZAVProgramRun png = Run({"rsvg-convert", "-o", Path("out.png"), Path(std::string(c.name) + ".svg")});
    EXPECT_EQ(png.status, 0) << png.err;
  }
}

}  // namespace
