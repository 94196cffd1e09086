// The platform's font table as fontconfig lists this machine's fonts, and the font a
// driver record's font name stands for.
#include "ZAVPrintGetFontFromName.h"
#include "ZAVTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using Fonts = ZAVTestFixture;

// fonts-dejavu-core is installed with the build's packages.
TEST_F(Fonts, ARecordsFamilyNameIsItsRegularFaceWithItsTypeAndLicence) {
  // The family name alone resolves to the regular face: the file name check rules out the bold or
  // italic face of the same family.
  const ZAVFont* sans = ZAVPrintGetFontFromName("DejaVu Sans");
  ASSERT_NE(sans, nullptr);
  EXPECT_EQ(sans->GetName(), "DejaVu Sans");
  EXPECT_EQ(sans->GetType(), ZAVFontTrueType);
  EXPECT_EQ(std::filesystem::path(sans->GetFile()).filename(), "DejaVuSans.ttf");
  EXPECT_EQ(sans->IsEmbeddingAllowed(), 1);  // its licence flags allow installable embedding

  // A name with a style selects that face, while its family remains the plain "DejaVu Sans".
  const ZAVFont* bold = ZAVPrintGetFontFromName("DejaVu Sans Bold");
  ASSERT_NE(bold, nullptr);
  EXPECT_EQ(bold->GetFamily(), "DejaVu Sans");
  EXPECT_EQ(bold->IsBold(), 1);
  EXPECT_EQ(ZAVPrintGetFontFromName("No Such Family"), nullptr);
  EXPECT_EQ(ZAVPrintGetFontFromName(""), nullptr);
}

TEST_F(Fonts, TheTableAnswersEachFontByIndexAndByNameAndNothingOutsideIt) {
  const int count = ZAVFont::sGetFontCount();
  ASSERT_GT(count, 0);
  int regularSans = -1;
  // Indexes run from 0 to count - 1 here, but sGetFontName counts from 1, hence i + 1: index 0 is
  // name 1, and name 0 is the empty string checked below.
  for (int i = 0; i < count; ++i) {
    std::string name, file, family;
    int outline = 0, bold = 0, italic = 0;
    ASSERT_EQ(ZAVFont::sGetFontGeneralInformation(i, name, outline, file), 1);
    EXPECT_EQ(ZAVFont::sGetFontName(i + 1), name);
    const ZAVFont* found = nullptr;
    EXPECT_EQ(ZAVFontGetFontForVersion(name, found, 0), 0);
    if (outline && ZAVOutlineFont::sGetFontOtherGeneralInformation(i, family, bold, italic) && family == "DejaVu Sans" &&
        !bold && !italic)
      regularSans = i;
  }
  ASSERT_GE(regularSans, 0);
  EXPECT_EQ(ZAVFont::sGetFontName(regularSans + 1), "DejaVu Sans");

  // The preset value shows that a refused index, one past the end or negative, leaves the caller's
  // name as it was.
  std::string name = "kept";
  int outline = 7;
  std::string second;
  EXPECT_EQ(ZAVFont::sGetFontGeneralInformation(count, name, outline, second), 0);
  EXPECT_EQ(ZAVFont::sGetFontGeneralInformation(-1, name, outline, second), 0);
  EXPECT_EQ(name, "kept");
  EXPECT_EQ(ZAVFont::sGetFontName(0), "");
  // Starting from a non-null pointer proves that the failing lookup itself clears the result. The
  // pointer is only compared, never followed.
  const ZAVFont* none = reinterpret_cast<const ZAVFont*>(1);
  EXPECT_EQ(ZAVFontGetFontForVersion("No Such Font", none, 0), -1);
  EXPECT_EQ(none, nullptr);
}

}  // namespace
