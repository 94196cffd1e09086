/*
 * Shows the name, folder, format and pixel size of an image in rows of a label and an editor. The
 * constructor takes the given image or loads one from the file, fills the rows once and subscribes
 * to OK and the window close. Both lead to cb_Exit, which tells the fathers and queues the window
 * for destruction.
 */
#include "ZAVMMediaImageDlgInfo.h"
#include "ZAVEnvironment.h"

ZAV_IMPLEMENT_CLASS(ZAVMMediaImageDlgInfo, ZAVDlgDialog, "ImageInfoUI")

ZAVMMediaImageDlgInfo::ZAVMMediaImageDlgInfo(ZAVDialog* parent, const ZAVString& name, const ZAVPixelImage* image,
                                             const ZAVUnicodeString& fileName, uint64_t style)
    : ZAVDlgDialog(parent, name, 0x40600), _infoStyle(style) {
  // Holding a reference does not change the caller's image.
  _image = image ? ZAVSmartPtr<ZAVPixelImage>(const_cast<ZAVPixelImage*>(image))
                 : ZAVSmartPtr<ZAVPixelImage>::Adopt(ZAVPixelImage::CreateFromFileEx(fileName));
  ZAVUnicodeString folder, base;
  // A given image supplies its own file name, and the fileName argument is then not used.
  ZAVSplitPath(image ? image->GetFileName() : fileName, folder, base);
  auto* frame = new ZAVDlgFrame(this, "MainFrame", 0xC0000);
  auto pixels = [](uint32_t n) { return ZAVUnicodeString(std::to_string(n) + " pixels"); };
  // Without an image, name and folder are still shown, while format, width and height stay empty.
  // A width of 640 reads "640 pixels".
  const struct Row {
    const char* label;
    const char* info;
    ZAVUnicodeString text;
  } rows[] = {
      {"NameLabel", "NameInfo", base},
      {"PathLabel", "PathInfo", folder},
      {"FormatLabel", "FormatInfo", _image ? _image->GetFormatName().ToUnicode() : ZAVUnicodeString()},
      {"WidthLabel", "WidthInfo", _image ? pixels(_image->GetWidth()) : ZAVUnicodeString()},
      {"HeightLabel", "HeightInfo", _image ? pixels(_image->GetHeight()) : ZAVUnicodeString()},
  };
  int row = 0;
  for (const Row& r : rows) {
    (new ZAVDlgLabel(frame, r.label))->SetGridConstraints(row, 0, 1, 1, 30);
    auto* info = new ZAVDlgEditor(frame, r.info, 0x4000000);
    info->SetText(r.text);
    // The row number moves on only here, after the label has used it, so both share a row.
    info->SetGridConstraints(row++, 1, 1, 1, 30);
  }
  AddAnalyseNotificationCB(this, GetDiaOKNotification(), &ZAVMMediaImageDlgInfo::cb_Exit, nullptr);
  AddAnalyseNotificationCB(this, GetWindCloseNotification(), &ZAVMMediaImageDlgInfo::cb_Exit, nullptr);
}

ZAVMMediaImageDlgInfo::~ZAVMMediaImageDlgInfo() = default;

ZAVString ZAVMMediaImageDlgInfo::GetResourceFilename(int level) const {
  // Level 0 or below names this class; level 1 asks the base class for its level 0.
  return level <= 0 ? ZAVString("ZAVMMediaImageDlgInfo") : ZAVDlgDialog::GetResourceFilename(level - 1);
}

void ZAVMMediaImageDlgInfo::cb_Exit(ZAVCommand*, ZAVNotification*, void*) {
  // Must come before the send below: the close goes to this window first and would otherwise run
  // cb_Exit again without end.
  RemoveAnalyseNotificationCB(this, GetWindCloseNotification());
  // Only queues the window, so it still exists while its fathers hear the close.
  RequestDelayedDestruction();
  SendNotification(this, GetWindCloseNotification());
}
