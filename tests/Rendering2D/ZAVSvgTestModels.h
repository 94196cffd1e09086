#pragma once
// Print models of SVG files read through the installed SVG interpreter, and their
// pixels at a DPI as the rep device prints them.
#include "ZAVPixelImage.h"
#include "ZAVPrintInterpreter.h"
#include "ZAVPrintModelImage.h"
#include "ZAVPrintRepDevice.h"

#include <string>

inline std::string SvgFixture(const char* name) { return std::string(ZAV_TEST_DATA_DIR) + "/svg/" + name; }

// The model of the file, or empty when the interpreter refuses it.
inline ZAVSmartPtr<ZAVPrtModel> ReadSvgModel(const std::string& path) {
  auto stream = ZAVSmartPtr<ZAVPrintInputFileStream>::Adopt(new ZAVPrintInputFileStream(ZAVUnicodeString(path), "svg"));
  auto interpreter = ZAVSmartPtr<ZAVPrintInterpreter>::Adopt(
      ZAVPrintInterpreter::Create("ZAVPrintSVGInterpreter", "ZAVPrtInterpreterSVG", stream.get()));
  if (!interpreter) return {};
  ZAVPrtModel* model = nullptr;
  if (FAILED(interpreter->ReadModel(&model))) return {};
  return ZAVSmartPtr<ZAVPrtModel>::Adopt(model);
}

// The model's pixels at that DPI over its own size (a form of the drawing's size,
// fitted, no margin), or empty.
inline ZAVSmartPtr<ZAVPixelImage> RasterizeSvgModel(ZAVPrtModel* model, int dpi) {
  auto image = ZAVSmartPtr<ZAVPrintModelImage>::Adopt(new ZAVPrintModelImage(model));
  ZAVPrintParameters parameters;
  parameters.SetMapToPaper(1);
  parameters.SetMargins(0, 0, 0, 0);
  parameters.SetDPI(dpi);
  ZAVPrintForm form = parameters.GetCurrentForm();
  form.SetSize(image->GetWidth(), image->GetHeight(), 0);
  form.SetName("USER");
  parameters.SetCurrentForm(form);
  auto device = ZAVSmartPtr<ZAVPrintRepDevice>::Adopt(new ZAVPrintRepDevice(nullptr, nullptr, 1));
  if (!device->Print(image.get(), parameters) || !device->GetGenerator()) return {};
  return ZAVSmartPtr<ZAVPixelImage>(device->GetGenerator()->GetPixelImage());
}
