#pragma once
// ZAVPrintWriter: writes placed print images as one document of an output language.
// The devices (ZAVPrinterDevice.h) choose the writer by the printer's language:
//   "PDF"                      PDF, one page per image (cairo); its record's
//                              version, PDF/A-1b and text choices are followed
//   "EPS"                      Encapsulated PostScript for one image, PostScript
//                              with one page per image for several (cairo)
//   "SVG"                      SVG, one image per file (cairo, sizes in points);
//                              text as its record says: shapes or system fonts
//   "RASTER"                   PNG at the parameters' resolution, one image per
//                              file, rendered in bands (see ZAVPrintRasterLimits)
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

// A raster is rendered in bands of at most this many pixels a side (cairo's image
// surfaces stop at 32767), and refused beyond the caps, as not enough memory.
struct ZAVPrintRasterLimits {
  static constexpr int kBandPixels = 4096;
  static constexpr long long kMaxSidePixels = 100000;
  static constexpr long long kMaxPixels = 1ll << 30;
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

  // The writer of a language (see the header comment); null for any other.
  static std::unique_ptr<ZAVPrintWriter> Make(const ZAVUnicodeString& language);
};

// The resolution a raster prints at: the DPI with a custom quality, else 72 for a
// quality below 50, 150 below 100, 300 from 100.
ZAV_EXPORT int ZAVPrintRasterDpi(const ZAVPrintParameters& parameters);
