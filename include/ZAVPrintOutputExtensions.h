#pragma once
// The file extension (without dot) of a printer's output, by its language or, for
// the raster language, by its raster file format code. Both answer "*" for what
// they do not know. The printer panel's output-file box and the styled panel's
// print-to-file editor both read them, so their tables are a contract.
#include "ZAVExport.h"
#include "ZAVUnicodeString.h"

// Exact comparison: "PDF" pdf, "HPGL" gl, "HPGL2" / "HP1000GL2" / "HP4000GL2" gl2,
// "EPS" ps, "SVG" svg, "CGM" cgm, "EMF" emf, "RASTER" RASTER (ask the raster
// format then); anything else (lower case too) "*".
ZAV_EXPORT ZAVUnicodeString GetExtensionFromDriverName(const ZAVUnicodeString& language);
// The format codes of ZAVPrintRastProperties.h; 0, 13, 31, 36, 37, 49 and above and
// negative codes give "*".
ZAV_EXPORT ZAVUnicodeString GetExtensionFromRasterFormat(int format);
