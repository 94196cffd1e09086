#pragma once
// ZAVMMediaImageDlgInfo: the information window of a bitmap file: its name, folder,
// format and size in pixels, in read-only editors of the frame "MainFrame"
// ("NameInfo", "PathInfo", "FormatInfo", "WidthInfo", "HeightInfo"; sizes written
// "<n> pixels"). The image is the caller's when given (never released), else the
// window reads the file itself and releases that image with itself (a given image
// gets a reference of the window's while it lives). OK and the
// window close end the window (delayed destruction), after telling its father
// through the window-close notification.
#include "ZAVDlgControls.h"
#include "ZAVDlgDialog.h"
#include "ZAVPixelImage.h"

class ZAV_EXPORT ZAVMMediaImageDlgInfo : public ZAVDlgDialog {
  ZAV_DECLARE_CLASS(ZAVMMediaImageDlgInfo)
public:
  // The window's own style is 0x40600 (modal, OK); style is kept for the caller's
  // sake (GetInfoStyle).
  ZAVMMediaImageDlgInfo(ZAVDialog* parent, const ZAVString& name, const ZAVPixelImage* image,
                        const ZAVUnicodeString& fileName, uint64_t style);
  ~ZAVMMediaImageDlgInfo() override;
  ZAVMMediaImageDlgInfo(const ZAVMMediaImageDlgInfo&) = delete;
  ZAVMMediaImageDlgInfo& operator=(const ZAVMMediaImageDlgInfo&) = delete;
  ZAVString GetResourceFilename(int level = 0) const override;

  uint64_t GetInfoStyle() const { return _infoStyle; }
  const ZAVPixelImage* GetImage() const { return _image.get(); }

  void cb_Exit(ZAVCommand*, ZAVNotification*, void*);

private:
  ZAVSmartPtr<ZAVPixelImage> _image;
  uint64_t _infoStyle;
};
