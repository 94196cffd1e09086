/*
 * Checks how a document's pages become the list of images to print. The manager takes its pages
 * from the object it is given, and the range, with a list of page numbers, decides which of them
 * are answered and in what order. An object that offers no pages yields empty results instead of
 * an error. The last test asks the sample document for its pages directly through the interface.
 * Objects are reference counted, and pages and lists count from 1.
 */
#include "ZAVPrintDocument.h"
#include "ZAVPrintableObjectManager.h"
#include "ZAVTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The caller owns the one reference. The second page is the active one, so a current image taken
// from the first or last page would be noticed.
ZAVPrintDocument* ThreeSheets() {
  auto* doc = new ZAVPrintDocument("Drawing");
  doc->AddPage("Sheet.1", 210.f, 297.f);
  doc->AddPage("Sheet.2", 420.f, 297.f);
  doc->AddPage("Sheet.3", 841.f, 594.f);
  doc->SetActivePage(2);
  return doc;
}

std::vector<std::string> Names(ZAVListPtrZAVPrintImage* images) {
  std::vector<std::string> names;
  for (int i = 1; images && i <= images->Size(); ++i) names.push_back((*images)[i]->GetDescription().Str());
  return names;
}

}  // namespace

TEST(PrintableObjectManager, TheRangeChoosesTheImagesToPrint) {
  ZAVPrintDocument* doc = ThreeSheets();
  auto* manager = new ZAVPrintableObjectManager(doc);
  doc->Release();  // the manager keeps the document
  manager->UpdateCurrentImage();
  ASSERT_NE(manager->GetCurrentImage(), nullptr);
  EXPECT_EQ(manager->GetCurrentImage()->GetDescription().Str(), "Sheet.2");
  EXPECT_FLOAT_EQ(manager->GetCurrentImageWidth(), 420.f);

  struct Row { int range; std::vector<int> numbers; std::vector<std::string> expected; };
  // Range 0 takes all pages, 1 the active page and 2 the listed numbers in the order of the list,
  // so {3, 1, 7, 0} gives page 3 before page 1.
  const Row rows[] = {{0, {}, {"Sheet.1", "Sheet.2", "Sheet.3"}},
                      {1, {}, {"Sheet.2"}},
                      {2, {3, 1, 7, 0}, {"Sheet.3", "Sheet.1"}}};  // numbers outside the document are skipped
  for (const Row& r : rows) {
    SCOPED_TRACE(r.range);
    manager->SetRange(r.range);
    ZAVRawCollint numbers;
    for (int n : r.numbers) numbers.Append(n);
    manager->SetListOfNumDocuments(numbers);
    EXPECT_EQ(Names(manager->GetImagesToPrint()), r.expected);
    ZAVListValZAVUnicodeString* names = manager->GetImagesToPrintNames();
    EXPECT_EQ(names->Size(), static_cast<int>(r.expected.size()));
    // The list of names belongs to the caller.
    delete names;
  }
  manager->Release();
}

TEST(PrintableObjectManager, AnObjectThatIsNotPrintableGivesNoImage) {
  ZAVBaseUnknown plain;
  // No object at all and an object without pages must behave alike: no current image, a width of
  // 0, and a list that is empty but not null.
  for (ZAVBaseUnknown* object : {static_cast<ZAVBaseUnknown*>(nullptr), &plain}) {
    ZAVPrintableObjectManager manager(object);
    manager.UpdateCurrentImage();
    EXPECT_EQ(manager.GetCurrentImage(), nullptr);
    EXPECT_EQ(manager.GetCurrentImageWidth(), 0.f);
    EXPECT_EQ(manager.GetImagesToPrint()->Size(), 0);
  }
}

TEST(PrintDocument, AnswersPrintablesAndTheSampleDrawingIsOneA3Sheet) {
  ZAVPrintDocument* sample = ZAVPrintDocument::CreateSampleDrawing();
  ZAVIPrintables* printables = nullptr;
  ASSERT_EQ(sample->QueryInterface(IID_ZAVIPrintables, reinterpret_cast<void**>(&printables)), S_OK);
  int count = 0;
  EXPECT_EQ(printables->GetNbPrintables(count), S_OK);
  EXPECT_EQ(count, 1);
  ZAVPrintImage* sheet = printables->GetPrintable(1);
  ASSERT_NE(sheet, nullptr);
  EXPECT_FLOAT_EQ(sheet->GetWidth(), 420.f);
  EXPECT_FLOAT_EQ(sheet->GetHeight(), 297.f);
  EXPECT_FALSE(sheet->GetPrimitives().empty());
  EXPECT_EQ(printables->GetPrintable(2), nullptr);
  // GetPrintable hands over a reference, as QueryInterface does, so both are released here besides
  // the document's own.
  sheet->Release();
  printables->Release();
  sample->Release();
}
