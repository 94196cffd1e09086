/*
 * Checks message texts and file paths at the edges of their syntax. The message tests follow a
 * text from catalog parsing through look-up to the replacement of /p1, /p2 and so on, including a
 * catalog file that is too large to be read. The path tests look for a file along a folder list
 * and reject names and paths with a NUL inside. Files are created below the fixture's setting
 * folder.
 */
#include "ZAVDlgDialog.h"
#include "ZAVEnvironment.h"
#include "ZAVMsgCatalog.h"
#include "ZAVTestSupport.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

using namespace std::string_literals;

class Messages : public ZAVTestFixture {};

TEST_F(Messages, ParametersAreSubstitutedInOnePass) {
  struct Row { const char* text; int count; const char* out; };
  // The first value is itself a marker, so a second pass over the result would show up as "B"
  // where "/p2" is expected.
  const ZAVUnicodeString params[] = {"/p2", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"};
  // In "/p01" the digit after the marker is 0, which names no parameter, so the text stays. In
  // "//pp1/p1" the first "/p" is followed by a letter, not a digit, so just the final "/p1" is
  // replaced.
  const Row rows[] = {
      {"Cannot write to /p1 (/p2)", 2, "Cannot write to /p2 (B)"},  // a parameter is never read again
      {"/p1/p1", 1, "/p2/p2"},
      {"/p12 and /p1", 12, "L and /p2"},                            // the longest number that names one
      {"/p12", 2, "/p22"},                                          // else /p1 followed by "2"
      {"/p3 of /p2", 2, "/p3 of B"},                                // no third parameter: left as written
      {"/p0 /p01 /p /px", 3, "/p0 /p01 /p /px"},
      {"no marker", 2, "no marker"},
      {"", 2, ""},
      {"/p1", 0, "/p1"},
      {"end /p", 1, "end /p"},
      {"//pp1/p1", 1, "//pp1/p2"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    EXPECT_EQ(ZAVMsgCatalog::SubstituteParameters(r.text, params, r.count).Str(), r.out);
  }
  // A null array leaves the text as written, even with a count of 3.
  EXPECT_EQ(ZAVMsgCatalog::SubstituteParameters("/p1", nullptr, 3).Str(), "/p1");
  // Through a catalog and through a dialog's resource look-up alike.
  ZAVMsgCatalog::SetEntry("ZAVTestCatalog", "CannotPrintToFile", "Cannot write to \"/p1\": /p2");
  const ZAVUnicodeString file[] = {"/tmp/plot_/p2.pdf", "denied"};
  EXPECT_EQ(ZAVMsgCatalog::BuildMessage("ZAVTestCatalog", "CannotPrintToFile", file, 2).Str(),
            "Cannot write to \"/tmp/plot_/p2.pdf\": denied");
  ZAVMsgCatalog::SetEntry("ZAVDlgDialog", "Files", "Printer Files /p1");
  ZAVDlgDialog window(nullptr, "W");
  ZAVUnicodeString text;
  const ZAVUnicodeString pattern = "/p1 *.pdf";
  // The entry is found under the catalog "ZAVDlgDialog", not under the window's own name "W".
  EXPECT_EQ(window.GetResourceValueFromKey("Files", text, &pattern), 1);
  EXPECT_EQ(text.Str(), "Printer Files /p1 *.pdf");
}

TEST_F(Messages, CatalogLinesWithANulOrNoClosingQuoteAreNoEntries) {
  std::map<std::string, std::string> texts;
  // The s suffix at the end makes this a std::string of full length. As a plain literal it would
  // end at the NUL in the key of the fifth entry, and the lines after it would not be tested.
  const std::string catalog = "A = \"one\";\r\n"
                              "// B = \"comment\";\n"
                              "C = \"with \\\"quotes\\\" and \\\\\";\n"
                              "D = \"never closed;\n"
                              "E\0F = \"nul in the key\";\n"
                              "G = \"nul\0in the text\";\n"
                              "A = \"second A\";\n"
                              "H = \"last, no line end\""s;
  // Four lines are accepted, A, C, the second A and H, but the map holds three texts because the
  // first A is kept. H counts although it has neither a semicolon nor a line end.
  EXPECT_EQ(ZAVMsgCatalog::ParseCatalogText(catalog, texts), 4);
  EXPECT_EQ(texts, (std::map<std::string, std::string>{
                       {"A", "one"}, {"C", "with \"quotes\" and \\"}, {"H", "last, no line end"}}));
}

TEST_F(Messages, AHugeCatalogFileIsNotRead) {
  std::filesystem::create_directories(SettingFolder() + "/res/msgcatalog");
  {
    std::ofstream out(SettingFolder() + "/res/msgcatalog/ZAVHuge.ZAVNls");
    out << "Key = \"text\";\n";
    // Adds 8388609 blanks, one byte more than 8 MiB. The valid first line would be found if the
    // file were read in part, so a missing Key shows that it was left out as a whole.
    out << std::string((8 << 20) + 1, ' ');
  }
  std::string saved = ZAVGetEnv("ZAVResourcePath");
  ZAVSetEnv("ZAVResourcePath", (SettingFolder() + "/res").c_str());
  testing::internal::CaptureStderr();
  ZAVUnicodeString text;
  EXPECT_EQ(ZAVMsgCatalog::GetText("ZAVHuge", "Key", text), 0);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("not read"), std::string::npos);
  // The environment belongs to the whole process, so the former value is put back; an empty one is
  // restored as unset.
  ZAVSetEnv("ZAVResourcePath", saved.empty() ? nullptr : saved.c_str());
}

class Paths : public ZAVTestFixture {};

TEST_F(Paths, FindPathTakesFoldersSeparatedBySemicolonsOrColons) {
  namespace fs = std::filesystem;
  const std::string a = SettingFolder() + "/a", b = SettingFolder() + "/b";
  fs::create_directories(a);
  fs::create_directories(b);
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // look-ups.
  std::ofstream(b + "/profile.icc") << "x";
  struct Row { std::string list; std::string found; };
  // Only folder b holds the file. Empty items, as in ";;b;", are skipped, and both separators may
  // occur in one list.
  const Row rows[] = {
      {a + ";" + b, b + "/profile.icc"}, {a + ":" + b, b + "/profile.icc"}, {";;" + b + ";", b + "/profile.icc"},
      {a + ":" + b + ";" + a, b + "/profile.icc"}, {a, ""}, {"", ""}, {";:", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.list);
    EXPECT_EQ(ZAVFindPath("profile.icc", ZAVUnicodeString(r.list)).Str(), r.found);
  }
  EXPECT_EQ(ZAVSplitFolderList("/x;/y:/z"), (std::vector<std::string>{"/x", "/y", "/z"}));
}

TEST_F(Paths, ANulInsideANameOrPathMakesItInvalid) {
  std::ofstream(SettingFolder() + "/real.pdf") << "x";
  // The part before the NUL names an existing file. Code that handed the path on as a C string
  // would accept it and silently drop the rest.
  const ZAVUnicodeString withNul(SettingFolder() + "/real.pdf\0/../../etc/passwd"s);
  EXPECT_EQ(ZAVIsValidPath(withNul), 0);
  EXPECT_EQ(ZAVIsValidPath(ZAVUnicodeString(SettingFolder() + "/real.pdf")), 1);
  EXPECT_EQ(ZAVIsValidPath(""), 0);
  EXPECT_EQ(ZAVFileStat(withNul), -1);  // the file before the NUL exists, the path does not
  EXPECT_EQ(_ZAVFileAccess(withNul, 0), -1);
  EXPECT_EQ(ZAVGetRealPath(withNul).Str(), "");
  EXPECT_EQ(ZAVMakePath(ZAVUnicodeString(SettingFolder()), ZAVUnicodeString("real.pdf\0x"s)).Str(), "");
  EXPECT_EQ(ZAVMakePath(ZAVUnicodeString("/tmp\0/etc"s), "a").Str(), "");
  EXPECT_EQ(ZAVFindPath(ZAVUnicodeString("real.pdf\0"s), ZAVUnicodeString(SettingFolder())).Str(), "");
  struct Row { std::string name; int plain; };
  // "..." is an ordinary file name, unlike "." and "..", which stand for folders.
  const Row rows[] = {{"Print", 1}, {"a.b", 1}, {"", 0}, {".", 0}, {"..", 0}, {"a/b", 0}, {"a\0b"s, 0}, {"...", 1}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(ZAVIsPlainFileName(r.name), r.plain);
  }
}
