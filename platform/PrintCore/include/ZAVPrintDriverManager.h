#pragma once
// ZAVPrintDriverManager: the languages of the platform's own drivers, in one fixed
// order, and their generators.
#include "ZAVCollections.h"
#include "ZAVPrintFileGenerator.h"

class ZAV_EXPORT ZAVPrintDriverManager {
public:
  // Every own-driver language, 1-based: "PDF", "EPS", "SVG", "CGM", "HPGL", "HPGL2",
  // "HP1000GL2", "HP4000GL2", "RASTER".
  static ZAVListValZAVUnicodeString GetAvailableLanguages();
  // The language's description for a combo line; empty for an unknown language.
  static ZAVUnicodeString GetDescription(const ZAVUnicodeString& language);
  // The generator of the language with one reference for the caller, who releases
  // it; null for an unknown language.
  static ZAVPrintFileGenerator* GetGenerator(const ZAVUnicodeString& language);

  // The generator an own-driver printer of that device name and language prints
  // with, borrowed: a generator of its own for the two PostScript printers of the
  // default set, "PostScript file" (PostScript: the record's EPSF 0) and
  // "Encapsulated PostScript file" (EPS: EPSF 1), so that each keeps its own options;
  // the language's generator for every other printer (null when there is none).
  static ZAVPrintFileGenerator* GetPrinterGenerator(const ZAVUnicodeString& deviceName,
                                                   const ZAVUnicodeString& language);
};
