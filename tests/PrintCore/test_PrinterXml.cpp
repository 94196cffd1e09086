/*
 * Checks that a printer description survives being written as XML and read back, in memory and
 * through files, and that bad input is turned away. A sample printer with awkward values feeds the
 * round trips, and handwritten documents feed the refusals. Two outcomes are kept apart: a
 * document that is wrong as a whole gives E_FAIL and leaves the printer alone, while a wrong
 * single value still gives S_OK, is named in the error text and leaves that field at its default.
 */
#include "ZAVPrinterXml.h"
#include "ZAVPrintersStore.h"
#include "ZAVTestSupport.h"

#include <fstream>
#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {
class PrinterXml : public ZAVTestFixture {};

// The values are picked to strain the format: markup characters and quotes in the description, a
// bar inside a form name, fractional sizes, and an empty line in the middle of the script that
// must not be dropped.
ZAVPrinter Sample() {
  ZAVPrinter p("Plotter <12> & \"B\"", "/unused/device", "HP4000GL2", 1);
  p.SetIconName("I_Plotter");
  p.SetExternal(0);
  p.SetDefaultForm(ZAVPrintForm("A1", 0.f, 0.f, 0, 1));
  p.SetMaxForm(ZAVPrintForm("Banner|wide", 914.4f, 5000.f));
  ZAVListValZAVPrintForm forms;
  forms.Append(ZAVPrintForm("A0", 0.f, 0.f));
  forms.Append(ZAVPrintForm("USER", 500.f, 700.5f, 0, 2));
  p.SetFormsList(forms);
  p.SetDefaultMargins(1.5f, 2.f, 3.f, 4.f);
  p.SetPhysicalMargins(0.f, 0.25f, 5.f, 10.f);
  ZAVListValZAVUnicodeString script;
  script.Append("rem Default:plot.plt");
  script.Append("");
  script.Append("echo done");
  p.SetWindowsExecutionScript(script);
  return p;
}
}  // namespace

TEST_F(PrinterXml, APrinterWrittenIsReadBackEqualExceptItsDeviceName) {
  const ZAVPrinter written = Sample();
  // The device name is not taken from the document: the reader's printer comes with its own, and
  // that one has to remain instead of the sample's "/unused/device".
  ZAVPrinter read("", "/the/file.xml", "", 0);
  std::string error;
  ASSERT_EQ(ZAVReadPrinterXml(ZAVWritePrinterXml(written), read, error), S_OK) << error;
  EXPECT_EQ(error, "");
  EXPECT_EQ(read.GetDeviceName().Str(), "/the/file.xml");
  // Copying the written printer and changing just the device name lets one comparison of the field
  // lists cover the rest.
  ZAVPrinter expected = written;
  expected.SetDeviceName("/the/file.xml");
  EXPECT_EQ(ZAVPrinterToFields(read), ZAVPrinterToFields(expected));
  // Form fields are separated by bars in the document, as in "USER|-1|2|0", so a bar within a name
  // has to be told apart from a separator.
  EXPECT_EQ(read.GetMaxForm().GetUnicodeName().Str(), "Banner|wide");
  // The list counts from 1: index 2 is the second form appended, USER, whose last constructor
  // argument was 2.
  EXPECT_EQ(read.GetFormsList()[2].GetOrientation(), 2);
}

TEST_F(PrinterXml, HostileOrMalformedDocumentsAreRefusedAndChangeNothing) {
  const std::string good = ZAVWritePrinterXml(Sample());
  struct Row { const char* name; std::string text; const char* reason; };
  // The NUL row passes its length, 67, because a string built from the bare literal would stop
  // after 38 characters and be refused as malformed instead. The "too large" row pads a good
  // document with spaces, which XML allows after the root, so size is its one fault.
  const Row rows[] = {
      {"doctype", "<!DOCTYPE ZAVPrinter []><ZAVPrinter version=\"1\"><Description>x</Description></ZAVPrinter>",
       "document type"},
      {"entity", "<!DOCTYPE r [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><ZAVPrinter version=\"1\">"
                 "<Description>&e;</Description></ZAVPrinter>", "document type"},
      {"too large", good + std::string(ZAVPrinterXmlMaxBytes, ' '), "larger than"},
      {"NUL byte", std::string("<ZAVPrinter version=\"1\"><Description>a\0b</Description></ZAVPrinter>", 67), "NUL"},
      {"not XML", "<ZAVPrinter version=\"1\"><Description>", "not well-formed"},
      {"other root", "<Printer version=\"1\"><Description>x</Description></Printer>", "root element"},
      {"other version", "<ZAVPrinter version=\"2\"><Description>x</Description></ZAVPrinter>", "root element"},
      {"no description", "<ZAVPrinter version=\"1\"><Language>PDF</Language></ZAVPrinter>", "no description"},
      {"repeated field", "<ZAVPrinter version=\"1\"><Description>a</Description><Description>b</Description>"
                         "</ZAVPrinter>", "repeated"},
      {"blank description", "<ZAVPrinter version=\"1\"><Description> \t</Description></ZAVPrinter>",
       "no description"},
      {"carriage return", "<ZAVPrinter version=\"1\"><Description>a&#13;b</Description></ZAVPrinter>",
       "no description"},
      {"empty", "", "not well-formed"},
  };
  // Matching the reason as well as E_FAIL shows that each document is refused for its own fault
  // and not for an accidental one.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ZAVPrinter printer("Kept", "/d.xml", "PDF", 1);
    std::string error;
    EXPECT_EQ(ZAVReadPrinterXml(row.text, printer, error), E_FAIL);
    EXPECT_THAT(error, HasSubstr(row.reason));
    EXPECT_EQ(printer.GetDescription().Str(), "Kept");
  }
}

TEST_F(PrinterXml, RefusedValuesAreNamedAndLeaveTheDefaults) {
  // One fault per field: three margins where four are needed, a number that is not finite, a
  // negative form size, and 99999999999, which is beyond a 32-bit int. Language comes last, so
  // reading it proves that the reader goes on after refusals.
  const std::string text =
      "<ZAVPrinter version=\"1\"><Description>P</Description><Unknown>skipped</Unknown>"
      "<DefaultMargins>1 2 3</DefaultMargins><PhysicalMargins>nan 0 0 0</PhysicalMargins>"
      "<DefaultForm>USER|-1|2|0</DefaultForm><DriverUnix>99999999999</DriverUnix><Language>SVG</Language>"
      "</ZAVPrinter>";
  ZAVPrinter printer;
  std::string error;
  ASSERT_EQ(ZAVReadPrinterXml(text, printer, error), S_OK);
  for (const char* field : {"DefaultMargins", "PhysicalMargins", "DefaultForm", "DriverUnix"})
    EXPECT_THAT(error, HasSubstr(field));
  EXPECT_EQ(printer.GetLanguage().Str(), "SVG");
  EXPECT_EQ(printer.GetDefaultMargins(), ZAVPrintMargins{});
  EXPECT_EQ(printer.GetDefaultForm().GetUnicodeName().Str(), "A4");  // no forms offered: A4, never 0 x 0
}

TEST_F(PrinterXml, FilesAreWrittenWholeAndReadBack) {
  const std::string path = SettingFolder() + "/p.xml";
  ZAVPrinter written = Sample();
  ASSERT_EQ(ZAVWritePrinterXmlFile(written, path), S_OK);
  ASSERT_EQ(ZAVWritePrinterXmlFile(written, path), S_OK);  // over an existing file
  ZAVPrinter read;
  std::string error;
  ASSERT_EQ(ZAVReadPrinterXmlFile(path, read, error), S_OK) << error;
  EXPECT_EQ(read.GetDescription(), written.GetDescription());
  EXPECT_EQ(ZAVReadPrinterXmlFile(SettingFolder() + "/none.xml", read, error), E_FAIL);
  const std::string empty = SettingFolder() + "/empty.xml";
  // Creates an empty file, closed at the end of the statement. The braces matter: with parentheses
  // this would declare a variable called empty.
  std::ofstream{empty};
  // In order: a path holding NUL, a relative path, a device that never ends, a proc file that
  // reports size 0, a folder, and a file without content. A reader that simply read to the end
  // would never return from /dev/zero.
  for (const std::string& bad : {std::string("a\0b", 3), std::string("p.xml"), std::string("/dev/zero"),
                                 std::string("/proc/self/status"), SettingFolder(), empty}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(ZAVReadPrinterXmlFile(bad, read, error), E_FAIL);
  }
  // Missing folders are not created on the way; the write fails.
  EXPECT_EQ(ZAVWritePrinterXmlFile(written, SettingFolder() + "/no/such/folder/p.xml"), E_FAIL);
}
