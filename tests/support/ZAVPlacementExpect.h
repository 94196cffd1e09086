// One placement seen three ways: the position panel, the preview panel and the print
// dialog's working parameters must agree after every change of the "Layout" page.
// Header only: the print dialog's tests and the host's tests both check it.
#pragma once

#include "ZAVPrintParameters.h"
#include "ZAVPrintPositionDialog.h"
#include "ZAVPrintPreviewDialog.h"
#include "ZAVPrinterManager.h"

#include <gtest/gtest.h>

// imageWidth and imageHeight: the image's own size in mm, which the scale multiplies.
inline void ZAVExpectPlacementInStep(ZAVPrintPositionDialog* position, ZAVPrintPreviewDialog* preview,
                                     const ZAVPrintParameters& parameters, float imageWidth, float imageHeight) {
  ASSERT_NE(position, nullptr);
  ASSERT_NE(preview, nullptr);
  float px, py, vx, vy, wx, wy, vw, vh;
  position->GetPosition(px, py);
  preview->GetObjectPosition(vx, vy);
  parameters.GetPosition(wx, wy);
  EXPECT_FLOAT_EQ(px, wx);
  EXPECT_FLOAT_EQ(py, wy);
  EXPECT_FLOAT_EQ(vx, wx);
  EXPECT_FLOAT_EQ(vy, wy);
  const float scale = parameters.GetScale();
  EXPECT_FLOAT_EQ(position->GetScale(), scale);
  preview->GetObjectSize(vw, vh);
  EXPECT_FLOAT_EQ(vw, scale * imageWidth);
  EXPECT_FLOAT_EQ(vh, scale * imageHeight);
  EXPECT_EQ(preview->GetObjectRotation(), parameters.GetRotation());
  float fw, fh;
  preview->GetFormSize(fw, fh);
  const ZAVPrintForm& form = parameters.GetCurrentForm();
  const bool landscape = form.GetOrientation() == 1;
  EXPECT_FLOAT_EQ(fw, landscape ? form.GetHeight(0) : form.GetWidth(0));
  EXPECT_FLOAT_EQ(fh, landscape ? form.GetWidth(0) : form.GetHeight(0));
  float l, r, t, b, vl, vr, vt, vb;
  parameters.GetMargins(l, r, t, b);
  preview->GetMargins(vl, vr, vt, vb);
  EXPECT_EQ(vl, l);
  EXPECT_EQ(vb, b);
  ZAVPrinterManager::GetDefaultPrinter()->GetPhysicalMargins(l, r, t, b);
  preview->GetPhysicalMargins(vl, vr, vt, vb);
  EXPECT_EQ(vl, l);
  EXPECT_EQ(vt, t);
}
