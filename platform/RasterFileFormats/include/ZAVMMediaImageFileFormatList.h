#pragma once
// ZAVMMediaImageFileFormatList: the raster image file formats the platform writes,
// with their compression options and whether a format or an option takes a quality.
// The raster output (the printing core's raster driver) writes exactly these, through
// ZAVMMediaImageFileWriter.h; its option dialog offers them.
//
// The formats, in list order (AddAllType):
//   1  TIFF  options: "No compression", "RLE compression" (PackBits), "LZW
//            compression", "Deflate compression" (no quality each), "JPEG
//            compression" (quality)
//   9  JPEG  no options, a quality
//   34 PNG   no options, no quality (always deflated)
// Indices count from 0. An index (of a format or an option) outside the list answers
// 0, a null text or the empty text: never an out-of-range read.
#include "ZAVExport.h"
#include <cstdint>
#include <vector>

// The image-file kinds, by the codes of the printing core's raster formats (the
// extension table of the print-to-file names). Any int is kept: codes without a name
// here, and PDF (named for the callers that leave it out of their lists), stand for
// formats the platform does not write as a raster image file.
enum ZAVMMediaImageFileType : int {
  ZAVMMediaImageFileTIFF = 1,
  ZAVMMediaImageFileJPEG = 9,
  ZAVMMediaImageFilePNG = 34,
  ZAVMMediaImageFilePDF = 41,
};

// The compression of a format with options (the codes of its options).
enum ZAVMMediaImageFileCompression : int {
  ZAVMMediaImageNoCompression = 0,
  ZAVMMediaImageRLECompression = 1,
  ZAVMMediaImageLZWCompression = 2,
  ZAVMMediaImageDeflateCompression = 3,
  ZAVMMediaImageJPEGCompression = 4,
};

// One compression option of a format.
struct ZAVMMediaImageFileOption {
  ZAVMMediaImageFileCompression compression;
  const char* description;
  int hasQuality;
};

// One format the platform writes.
struct ZAVMMediaImageFileFormat {
  ZAVMMediaImageFileType type;
  const char* name;
  const char* description;
  const char* extension;  // without the dot
  int hasQuality;         // of a format without options
  std::vector<ZAVMMediaImageFileOption> options;
};

class ZAV_EXPORT ZAVMMediaImageFileFormatList {
public:
  // An empty list; the flag is kept for the callers that pass one (0) and changes nothing.
  explicit ZAVMMediaImageFileFormatList(uint8_t flag = 0);

  // Every format, in list order, in place of what the list held.
  void AddAllType();
  // Appends the format of that type when the platform writes it and the list does
  // not hold it yet; any other type adds nothing.
  void AddType(ZAVMMediaImageFileType type);
  // Removes the format of that type (nothing when the list does not hold it).
  void DelType(ZAVMMediaImageFileType type);

  int GetCount() const { return static_cast<int>(_formats.size()); }
  // The index of the format of that type, -1 when the list does not hold it.
  int Find(ZAVMMediaImageFileType type) const;

  // By format index: its type (0 outside the list), texts (null outside it).
  ZAVMMediaImageFileType GetType(int format) const;
  const char* GetName(int format) const;
  const char* GetDescription(int format) const;
  const char* GetExtension(int format) const;
  int HasQuality(int format) const;
  int GetOptionCount(int format) const;
  // By format index and option index.
  ZAVMMediaImageFileCompression GetOptionCompression(int format, int option) const;
  const char* GetOptionDescription(int format, int option) const;
  int HasOptionQuality(int format, int option) const;

  // The format of that type the platform writes, or null.
  static const ZAVMMediaImageFileFormat* FindFormat(ZAVMMediaImageFileType type);

private:
  const ZAVMMediaImageFileFormat* At(int format) const;
  const ZAVMMediaImageFileOption* OptionAt(int format, int option) const;
  std::vector<const ZAVMMediaImageFileFormat*> _formats;
};
