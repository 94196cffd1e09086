/*
 * Classifies a file as vector, bitmap or neither by putting its path to two format tests, and
 * opens the properties dialog that matches the result. The ZAVString methods convert the path to
 * Unicode and forward to the Ex versions.
 */
#include "ZAVImage.h"
#include "ZAVMMediaImageDlgInfo.h"
#include "ZAVPixelImage.h"
#include "ZAVVectorImage.h"
#include "ZAVVectorImageDlgInfo.h"

ZAVImageType ZAVImage::IsValidFile(const ZAVString& path) { return IsValidFileEx(path.ToUnicode()); }

ZAVImageType ZAVImage::IsValidFileEx(const ZAVUnicodeString& path) {
  const int bitmap = ZAVPixelImage::IsValidBitmapFileEx(path);
  // The vector test has the last word: a file that both tests accept is reported as
  // ZAVImageVector.
  if (ZAVVectorImage::IsValidVectorFileEx(path) != 0) return ZAVImageVector;
  return bitmap ? ZAVImageBitmap : ZAVImageNone;
}

ZAVDlgDialog* ZAVImage::GetFilePropertiesDialog(ZAVDialog* parent, const ZAVString& path) {
  return GetFilePropertiesDialogEx(parent, path.ToUnicode());
}

ZAVDlgDialog* ZAVImage::GetFilePropertiesDialogEx(ZAVDialog* parent, const ZAVUnicodeString& path) {
  if (!parent) return nullptr;
  ZAVDlgDialog* dialog = nullptr;
  switch (IsValidFileEx(path)) {
    case ZAVImageVector: dialog = new ZAVVectorImageDlgInfo(parent, "Properties", nullptr, path, 0); break;
    case ZAVImageBitmap: dialog = new ZAVMMediaImageDlgInfo(parent, "Properties", nullptr, path, 0x227); break;
    case ZAVImageNone: return nullptr;
  }
  dialog->SetVisibility(ZAVDlgShow);
  return dialog;
}
