#pragma once
// ZAVImage: what kind of image a file is, and its information window.
//   IsValidFile, IsValidFileEx      2 a vector print file (ZAVVectorImage.h), else 1
//                                   a bitmap file (ZAVPixelImage.h), else 0; a file
//                                   of both kinds is a vector print file
//   GetFilePropertiesDialog(Ex)     a new window "Properties" on the file, shown:
//                                   ZAVVectorImageDlgInfo for a vector print file,
//                                   ZAVMMediaImageDlgInfo (style 0x227) for a bitmap;
//                                   null without a parent or for any other file
// The kind is told by the file's content.
#include "ZAVDialog.h"
#include "ZAVString.h"

class ZAVDlgDialog;

enum ZAVImageType : int { ZAVImageNone = 0, ZAVImageBitmap = 1, ZAVImageVector = 2 };

class ZAV_EXPORT ZAVImage {
public:
  ~ZAVImage() {}
  static ZAVImageType IsValidFile(const ZAVString& path);
  static ZAVImageType IsValidFileEx(const ZAVUnicodeString& path);
  static ZAVDlgDialog* GetFilePropertiesDialog(ZAVDialog* parent, const ZAVString& path);
  static ZAVDlgDialog* GetFilePropertiesDialogEx(ZAVDialog* parent, const ZAVUnicodeString& path);
};
