#pragma once
// ZAVPrintInterpreter: a print-file interpreter of the platform, made by the shared
// library of its format on a print input file stream (ZAVPrintInputFileStream.h):
//
//   class                       library                       stream kind
//   "ZAVPrintCGMInterpreter"    "ZAVPrtInterpreterCGM"        "CGM"
//   "ZAVPrintHPGL2Interpreter"  "ZAVPrtInterpreterHPGL2"      "HPGL2" (HP-GL and HP-GL/2)
//   "ZAVPrintSVGInterpreter"    "ZAVPrtInterpreterSVG"        "SVG"
//
// The libraries are loaded from the installation's library folder only
// (ZAVExternalObject.h). No PostScript interpreter ("ZAVPrintEPSInterpreter" of
// "ZAVPrtInterpreterPostscript") is installed: asking for it answers null.
//
// A library's factory reads the whole file at once and answers null when the stream
// is of another kind or the file cannot be read as its format: an interpreter that
// exists has read its file.
#include "ZAVCollections.h"
#include "ZAVPrintInputFileStream.h"
#include "ZAVPrtModel.h"

class ZAV_EXPORT ZAVPrintInterpreter : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVPrintInterpreter)
public:
  // The statistics of the file, one text line per statistic, appended to lines:
  // "Pages: n" and "Primitives: n" first, then the count of each kind of primitive
  // ("Paths: n", ...), then what else the format tells.
  virtual void GetStatistics(ZAVListValZAVUnicodeString& lines) const = 0;
  // The size of the first page in millimetres.
  virtual void GetPageSize(float& widthMm, float& heightMm) const = 0;
  // Reads the file into the print model *model (its pages and its visibility tree);
  // with a null *model, a new one is made for the caller. An interpreter never
  // replaces a model it is given. S_OK, or E_FAIL when the format reads into no model
  // (only SVG does).
  virtual HRESULT ReadModel(ZAVPrtModel** model);

  // The interpreter of that class made by that library on the stream (one reference
  // for the caller), or null: no such library or class, or its factory refused the
  // stream. An object of the library that is no interpreter is released.
  static ZAVPrintInterpreter* Create(const char* className, const char* libraryName, ZAVPrintInputFileStream* stream);

  // "<label>: <count>", the form of every counting line.
  static ZAVUnicodeString CountLine(const char* label, size_t count);
};

// Defines the exported factory of an interpreter class made from the stream:
// Class(const ZAVPrintInputFileStream&) reads the file, and
// IsRead() answers whether it could.
#define ZAV_PRINT_INTERPRETER_FACTORY(Class, Kind)                                          \
  ZAV_EXTERN_C ZAVBaseUnknown* fctCreate##Class(void* argument) {                          \
    auto* stream = static_cast<ZAVPrintInputFileStream*>(argument);                        \
    if (!stream || !stream->IsKind(Kind)) return nullptr;                                  \
    auto* made = new Class(*stream);                                                       \
    if (made->IsRead()) return made;                                                       \
    made->Release();                                                                       \
    return nullptr;                                                                        \
  }
