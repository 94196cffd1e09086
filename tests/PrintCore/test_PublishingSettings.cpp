// The publishing settings: import properties kept by settings name, read back by a
// new object and after a restart, and stored values taken as outside input.
#include "ZAVPrintHPGLProperties.h"
#include "ZAVPrintSVGImportProperties.h"
#include "ZAVPublishingSettingsCtl.h"
#include "ZAVSettingRepository.h"
#include "ZAVTestSupport.h"

#include <gtest/gtest.h>

namespace {

class PublishingSettings : public ZAVTestFixture {};

TEST_F(PublishingSettings, EachNameKeepsItsOwnRecordAcrossARestart) {
  ZAVPrintSVGImportProperties svg;
  svg.SetAdditionalICCProfileMode(1);
  svg.SetAdditionalICCProfile("Coated.icc");
  ZAVPrintHPGLProperties pens;
  // The arrays run in parallel, one element per pen: the first pen is 255, 255, 255 with width
  // 0.25, the second 10, 20, 30 with width 1.5.
  float r[2] = {255, 10}, g[2] = {255, 20}, b[2] = {255, 30}, w[2] = {0.25f, 1.5f};
  int a[2] = {0, 1};
  // Success is 1 here, unlike the S_OK of the settings calls.
  ASSERT_EQ(pens.SetPenProperties(2, r, g, b, w, a), 1);
  pens.SetOriginLocation(2);
  {
    ZAVPublishingSettingsCtl settings;
    ASSERT_EQ(settings.SetImportProperties("SVG", svg), S_OK);
    ASSERT_EQ(settings.SetImportProperties("HPGL", pens), S_OK);
    ASSERT_EQ(settings.SaveOnDisk(), S_OK);
  }
  // Drops the repositories held in memory, so the new settings object below depends on what
  // SaveOnDisk wrote. Without this step the test would pass even if nothing reached the disk.
  ZAVSettingRepository::ResetAll();  // what a new session reads

  ZAVPrintSVGImportProperties svgBack;
  ZAVPrintHPGLProperties pensBack;
  ZAVPublishingSettingsCtl settings;
  ASSERT_EQ(settings.GetImportProperties("SVG", svgBack), S_OK);
  EXPECT_EQ(svgBack.GetAdditionalICCProfileMode(), 1);
  EXPECT_EQ(svgBack.GetAdditionalICCProfile().Str(), "Coated.icc");
  ASSERT_EQ(settings.GetImportProperties("HPGL", pensBack), S_OK);
  EXPECT_TRUE(pensBack == pens);

  // A name that keeps another kind of record, or nothing, answers E_FAIL untouched.
  ZAVPrintHPGLProperties untouched;
  EXPECT_EQ(settings.GetImportProperties("SVG", untouched), E_FAIL);
  EXPECT_EQ(settings.GetImportProperties("CGM", untouched), E_FAIL);
  EXPECT_TRUE(untouched == ZAVPrintHPGLProperties());
}

TEST_F(PublishingSettings, KeptPensThatDoNotFitLeaveTheRecordsPens) {
  ZAVPublishingSettingsCtl settings;
  ASSERT_EQ(settings.SetImportProperties("HPGL", ZAVPrintHPGLProperties()), S_OK);
  // The same repository the settings object reads from, so values written here directly are seen
  // by GetImportProperties without a save.
  auto repository = ZAVSmartPtr<ZAVSettingRepository>::Adopt(ZAVSettingRepository::GetRepository("ZAVPublishingSettings"));
  // One count is too large and one is negative. Neither makes the read fail: the result is S_OK,
  // and the record keeps the single pen it was given beforehand.
  for (auto [key, value] : {std::pair{"HPGL.PenCount", 1000}, {"HPGL.PenCount", -1}}) {
    SCOPED_TRACE(value);
    repository->WriteSetting(key, value);
    ZAVPrintHPGLProperties custom;
    float r = 1, g = 2, b = 3, w = 0.5f;
    int a = 1;
    custom.SetPenProperties(1, &r, &g, &b, &w, &a);
    ASSERT_EQ(settings.GetImportProperties("HPGL", custom), S_OK);
    EXPECT_EQ(custom.GetNbPen(), 1);
    EXPECT_EQ(custom.GetOriginLocation(), 0);  // the fields still read
  }
  // A count that fits again, so the refusal has to come from the colour written next.
  repository->WriteSetting("HPGL.PenCount", 8);
  repository->WriteSetting("HPGL.Pen3.Red", 900.f);  // outside 0..255: SetPenProperties refuses
  ZAVPrintHPGLProperties custom;
  custom.SetDefaultPens();
  float r = 1, g = 2, b = 3, w = 0.5f;
  int a = 1;
  // Replaces the set that SetDefaultPens gave, which leaves the record with one pen before the
  // read.
  custom.SetPenProperties(1, &r, &g, &b, &w, &a);
  ASSERT_EQ(settings.GetImportProperties("HPGL", custom), S_OK);
  // One bad colour refuses the kept set as a whole: the count stays 1 and does not become 8, nor
  // are the pens before Pen3 taken.
  EXPECT_EQ(custom.GetNbPen(), 1);
}

}  // namespace
