#pragma once
// ZAVPrintWriter: writes placed print images as one document of an output language.
// The devices (ZAVPrinterDevice.h) choose the writer by the printer's language:
//   "PDF"                      PDF, one page per image (cairo); its record's
//                              version, PDF/A-1b and text choices are followed
//   "EPS"                      PostScript, one page per image in one file, or with
//                              the record's encapsulated flag Encapsulated
//                              PostScript, one image per file (cairo; language
//                              level 2, the lowest cairo writes, for the record's
//                              levels 1 and 2)
//   "SVG"                      SVG, one image per file (cairo, sizes in points);
//                              text as its record says: shapes or system fonts
//   "RASTER"                   an image file of the record's format, resolution,
//                              compression and quality (without a record a PNG at
//                              the parameters' resolution; a custom quality of the
//                              parameters gives its DPI), one image per file,
//                              rendered in bands (see ZAVPrintRasterLimits)
//   "CGM"                      binary CGM, one picture per image (our own writer)
//   "HPGL"                     HP-GL pen-plotter commands, one image per file
//   "HPGL2", "HP1000GL2", "HP4000GL2"
//                              HP-GL/2 with its plot size, pen colours and widths,
//                              one image per file (our own writer)
// The HP-GL writers and the printer's pens: with a pen record among the printer's
// options (the "HPGL" record itself, or the pens of an HP-GL/2 record), the file's
// pen table is that record's pens 1 to N-1 (pen 0 is the paper), each with its
// colour and width, and every primitive is drawn with the active pen nearest its
// colour; in the model thickness mode a primitive's own width is set on its pen
// (PW) where it differs, in the pen mode the pen's width holds. HP-GL uses the
// first eight pens and sets no colour or width. Without a pen record, one pen per
// printed colour and width.
// Every writer draws the placed primitives the same way: the cairo ones through the
// one painter (ZAVPrintPainter.h), the others through the same placement and the
// same pens (ZAVPrintOutputPen).
#include "ZAVPrintImage.h"
#include "ZAVPrintPlacement.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct ZAVPrintPage {
  const ZAVPrintImage* image = nullptr;
  ZAVPrintPlacement placement;
};

// Why a document was not written: type 1 a message, 2 not enough memory (the
// problem types of ZAVPrintPropertiesManager).
struct ZAVPrintWriteProblem {
  int type = 1;
  std::string message;
};

// Where a writer puts its bytes; answers false when they could not be written.
using ZAVPrintSink = std::function<bool(const unsigned char* data, size_t size)>;
// Moves the place where the sink's next bytes go to an offset from the start of the
// file; false when it cannot.
using ZAVPrintSeek = std::function<bool(uint64_t offset)>;

// A raster is rendered in bands of tiles of at most this many pixels a side (cairo's
// image surfaces stop at 32767), so that memory stays within one band (tens of MB)
// whatever the page: A0 at 1200 DPI (39732 x 56173 pixels) is written. Beyond the
// caps (65,500 pixels a side, JPEG's limit, and 2^32 pixels) it is refused as not
// enough memory, with a message that names them.
struct ZAVPrintRasterLimits {
  static constexpr int kBandPixels = 4096;
  static constexpr long long kMaxSidePixels = 65500;
  static constexpr long long kMaxPixels = 1ll << 32;
  static constexpr int kMinDpi = 1, kMaxDpi = 9600;
};

class ZAV_EXPORT ZAVPrintWriter {
public:
  virtual ~ZAVPrintWriter();
  // 1 when one document holds several pages.
  virtual int HoldsSeveralPages() const = 0;
  // Writes the pages as one document into the sink. True on success; otherwise the
  // problem says why (the sink may have received part of a document).
  virtual bool Write(const std::vector<ZAVPrintPage>& pages, const ZAVPrintParameters& parameters,
                     const ZAVPrintSink& sink, ZAVPrintWriteProblem& problem) = 0;

  // The printer's option record for the writes to come, borrowed (null: none). The
  // HP-GL writers draw with its pens when it holds some (ZAVPrintHPGLWriterPens).
  virtual void SetDriverProperties(const ZAVBaseUnknown* record) { (void)record; }
  // How the writes to come may go back in their file (a TIFF links its directory
  // from its header); empty, as without this call: they cannot.
  virtual void SetSeek(ZAVPrintSeek seek) { (void)seek; }

  // The writer of a language (see the header comment); null for any other.
  static std::unique_ptr<ZAVPrintWriter> Make(const ZAVUnicodeString& language);
};

// The resolution a raster prints at: the DPI with a custom quality, else 72 for a
// quality below 50, 150 below 100, 300 from 100.
ZAV_EXPORT int ZAVPrintRasterDpi(const ZAVPrintParameters& parameters);
