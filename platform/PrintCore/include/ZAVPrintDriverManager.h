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
};
