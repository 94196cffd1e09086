#pragma once
// The option records of the platform's own drivers, declared from one table.
//
// Every record class (ZAVPrintCGMProperties, ZAVPrintPDFProperties, ...) is a plain
// value object: a ZAVBaseUnknown with one Get/Set pair per field, made by
// ZAV_PRINT_OPTION_FIELDS from its row list below. A row is X(Type, Name, Default):
//   - Get<Name>() answers the field (class types by const reference);
//   - Set<Name>(value) stores it; every value is kept as given, except a float that
//     is not finite, which is refused (the field keeps its value): the dialogs bound
//     their values, and readers decide what an unknown code means;
//   - a default-made record holds every Default.
// The same rows give each record class a field table (OptionFields), which the
// tests, the hosts and the stores walk to read and write a record by field name.
//
// Types: int (codes, counts and flags), uint8_t (the 8-bit flags), float,
// int-based enumerations, ZAVString, ZAVUnicodeString and ZAVListValZAVUnicodeString
// (the font lists, 1-based). Text fields hold UTF-8 and are not checked here: what
// reaches the file system is checked where it is used.
#include "ZAVBaseUnknown.h"
#include "ZAVCollections.h"
#include "ZAVMMediaImageFileFormatList.h"
#include "ZAVString.h"
#include "ZAVUnicodeString.h"
#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

// ---------------------------------------------------------------------------------
// The enumerations the records use (int underlying type: any value is kept).
enum ZAVPrintPDFSaveMode : int { ZAVPrintPDF_1_3 = 0, ZAVPrintPDFA_1b = 1, ZAVPrintPDF_1_6 = 2 };
enum ZAVPRINTSVG_BITMAP_SAVE_MODE : int { ZAVPRINTSVG_BITMAP_EXTERNAL = 0, ZAVPRINTSVG_BITMAP_EMBEDDED = 1 };
enum ZAVPrintHP4000MediaSource : int { ZAVPrintHP4000Manual = 0, ZAVPrintHP4000Roll = 1 };
enum ZAVPrintHP4000Quality : int { ZAVPrintHP4000Draft = 0, ZAVPrintHP4000Normal = 1, ZAVPrintHP4000High = 2 };
enum ZAVPrintHP4000Resolution : int { ZAVPrintHP4000Dpi300 = 0, ZAVPrintHP4000Dpi600 = 1, ZAVPrintHP4000Dpi1200 = 2 };

// ---------------------------------------------------------------------------------
// The table: one row list per record, X(Type, Name, Default).

// The plug-in driver: the shared library that writes its output.
#define ZAV_PRINT_PDPLUGIN_FIELDS(X) X(ZAVString, PluginLibrary, ZAVString())

// PostScript: language level 1 or 2; EPSF non-zero writes encapsulated files.
#define ZAV_PRINT_EPS_FIELDS(X) \
  X(int, Level, 2)              \
  X(int, EPSF, 0)

// CGM. Version 3, else 1. Profile 1 ISO, 2 ATA, 3 CALS. VDC type 1 real, 0 integer.
// Scaling mode 1 metric, 0 abstract; the scale applies in metric mode. Line widths
// 0 absolute, 1 scaled. Bilevel compression 5 none, 2 group 4, 3 group 3; colour
// compression 1 none, 0 run-length. The fonts and the actions run in parallel (the
// action chosen for each font); so do the substitutes' values (the texts a
// substitution stores as a font's action) and their labels (the texts offered).
#define ZAV_PRINT_CGM_FIELDS(X)                                            \
  X(int, CGMVersion, 3)                                                    \
  X(int, CGMProfile, 1)                                                    \
  X(ZAVUnicodeString, CGMBeginMetafile, ZAVUnicodeString())                \
  X(ZAVUnicodeString, CGMBeginPicture, ZAVUnicodeString())                 \
  X(ZAVUnicodeString, CGMMetafileDescription, "ZORVAN CGM Driver")         \
  X(int, CGMVDCType, 1)                                                    \
  X(int, CGMScalingMode, 1)                                                \
  X(float, CGMScale, 1.f)                                                  \
  X(int, CGMLineWidthRuleMode, 0)                                 \
  X(int, CGMCompressionType, 5)                                            \
  X(int, CGMColorCompressionType, 1)                                       \
  X(ZAVListValZAVUnicodeString, CGMListOfFont, ZAVListValZAVUnicodeString())    \
  X(ZAVListValZAVUnicodeString, CGMListOfSubFont, ZAVListValZAVUnicodeString()) \
  X(ZAVListValZAVUnicodeString, CGMListOfSubFontLabel, ZAVListValZAVUnicodeString()) \
  X(ZAVListValZAVUnicodeString, CGMListOfAction, ZAVListValZAVUnicodeString())

// PDF. The embedding list holds "Embedded" or "NotEmbedded" per font.
#define ZAV_PRINT_PDF_FIELDS(X)                                                   \
  X(ZAVPrintPDFSaveMode, PDFSaveMode, ZAVPrintPDF_1_3)                            \
  X(int, PDFDiscretizedText, 0)                                                   \
  X(int, PDFAlwaysSubsetFont, 0)                                                  \
  X(ZAVListValZAVUnicodeString, PDFListOfFont, ZAVListValZAVUnicodeString())      \
  X(ZAVListValZAVUnicodeString, PDFListOfSubFont, ZAVListValZAVUnicodeString())   \
  X(ZAVListValZAVUnicodeString, PDFListOfAction, ZAVListValZAVUnicodeString())    \
  X(ZAVListValZAVUnicodeString, PDFListOfEmbedding, ZAVListValZAVUnicodeString())

// SVG: pictures written beside the file or embedded in it.
#define ZAV_PRINT_SVG_FIELDS(X)                                                 \
  X(ZAVPRINTSVG_BITMAP_SAVE_MODE, SVGBitmapSaveMode, ZAVPRINTSVG_BITMAP_EXTERNAL) \
  X(int, SVGDiscretizedText, 0)                                                 \
  X(ZAVListValZAVUnicodeString, SVGListOfFont, ZAVListValZAVUnicodeString())    \
  X(ZAVListValZAVUnicodeString, SVGListOfSubFont, ZAVListValZAVUnicodeString()) \
  X(ZAVListValZAVUnicodeString, SVGListOfAction, ZAVListValZAVUnicodeString())

// SVG import: mode 1 applies the additional ICC profile, a file name ending ".icc".
#define ZAV_PRINT_SVGIMPORT_FIELDS(X)              \
  X(uint8_t, AdditionalICCProfileMode, 0)          \
  X(ZAVUnicodeString, AdditionalICCProfile, ZAVUnicodeString())

// HP-GL plotter settings beside the pens: origin 0 centre, 1 lower left, 2 upper
// left, 3 lower right, 4 upper right; relative moves; thickness 0 model, 1 pen.
#define ZAV_PRINT_HPGL_FIELDS(X)   \
  X(int, OriginLocation, 0)        \
  X(int, RelativeMoveState, 0)     \
  X(int, PrintThicknessState, 0)

// HP-GL/2: media type -1 default, 0..6 a medium; quality 0..100.
#define ZAV_PRINT_HPGL2_FIELDS(X) \
  X(int, CutterState, 0)          \
  X(int, MediaType, -1)           \
  X(int, Quality, 50)             \
  X(int, HPGLDriver, 0)

// The HP 1000 series: media source is a line (0-1, 0-2 with the multi-roll feeder);
// media type -1..6; quality 0, 50 or 100.
#define ZAV_PRINT_HP1055C_FIELDS(X) \
  X(int, MultiRollFeeder, 0)        \
  X(int, MediaSource, 0)            \
  X(int, MediaType, -1)             \
  X(int, Quality, 50)               \
  X(int, Ret, 0)                    \
  X(int, CutterState, 0)            \
  X(int, InkedArea, 0)              \
  X(int, AutoRotate, 0)

// The HP 4000 series, beside its HP-GL/2 fields.
#define ZAV_PRINT_HP4000_FIELDS(X)                                \
  X(ZAVPrintHP4000MediaSource, MediaSource, ZAVPrintHP4000Roll)   \
  X(ZAVPrintHP4000Quality, PrintQuality, ZAVPrintHP4000Normal)    \
  X(ZAVPrintHP4000Resolution, Resolution, ZAVPrintHP4000Dpi600)   \
  X(uint8_t, Ret, 0)                                              \
  X(uint8_t, InkedArea, 0)                                        \
  X(uint8_t, AutoRotate, 0)                                       \
  X(uint8_t, MaxDetail, 0)

// Raster files: the image-file kind (ZAVPrintRastProperties.h lists the codes),
// dots per inch, the compression option (ZAVMMediaImageFileFormatList.h) and the
// quality 1..100.
#define ZAV_PRINT_RAST_FIELDS(X)                                        \
  X(ZAVMMediaImageFileType, Format, ZAVMMediaImageFilePNG)              \
  X(int, Dpi, 150)                                                      \
  X(ZAVMMediaImageFileCompression, Compression, ZAVMMediaImageNoCompression) \
  X(float, Quality, 75.f)

// ---------------------------------------------------------------------------------
// One field of a record, by name: its kind and its accessors as values.
enum class ZAVPrintOptionKind { Int, Byte, Float, Text, TextList };
using ZAVPrintOptionValue = std::variant<int, float, ZAVUnicodeString, ZAVListValZAVUnicodeString>;

struct ZAVPrintOptionField {
  const char* name;  // the accessors' name without Get/Set: "CGMVersion"
  ZAVPrintOptionKind kind;
  ZAVPrintOptionValue defaultValue;
  // The field of a record of the class that lists it (or of a kind of it).
  ZAVPrintOptionValue (*get)(const ZAVBaseUnknown& record);
  // Stores the value through the setter; a value of another kind, or outside 0..255
  // for a Byte field, is ignored.
  void (*set)(ZAVBaseUnknown& record, const ZAVPrintOptionValue& value);
};

// A record class: its name, a default-made record (one reference for the caller)
// and its fields, its base record's first.
struct ZAVPrintOptionRecordInfo {
  const char* className;
  ZAVBaseUnknown* (*make)();
  const std::vector<ZAVPrintOptionField>* fields;
};
// Every record class of the platform's own drivers, in a fixed order.
ZAV_EXPORT const std::vector<ZAVPrintOptionRecordInfo>& ZAVPrintOptionRecords();
// The record class of that name, or null.
ZAV_EXPORT const ZAVPrintOptionRecordInfo* ZAVFindPrintOptionRecord(const char* className);

// ---------------------------------------------------------------------------------
// The machinery behind the rows.
template <class T>
using ZAVPrintOptionArg = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

inline bool ZAVPrintOptionHoldsNul(const std::string& text) { return text.find('\0') != std::string::npos; }

template <class T>
inline void ZAVPrintOptionAssign(T& field, ZAVPrintOptionArg<T> value) {
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(value)) return;
  } else if constexpr (std::is_same_v<T, ZAVString> || std::is_same_v<T, ZAVUnicodeString>) {
    if (ZAVPrintOptionHoldsNul(value.Str())) return;
  } else if constexpr (std::is_same_v<T, ZAVListValZAVUnicodeString>) {
    for (const ZAVUnicodeString& line : value)
      if (ZAVPrintOptionHoldsNul(line.Str())) return;
  }
  field = value;
}

template <class T>
struct ZAVPrintOptionTraits {
  static_assert(std::is_enum_v<T> || std::is_integral_v<T>, "an option field is a number, an enumeration or a text");
  static constexpr ZAVPrintOptionKind kind = std::is_same_v<T, uint8_t> ? ZAVPrintOptionKind::Byte : ZAVPrintOptionKind::Int;
  static ZAVPrintOptionValue ToValue(T v) { return static_cast<int>(v); }
  static bool FromValue(const ZAVPrintOptionValue& v, T& out) {
    if (!std::holds_alternative<int>(v)) return false;
    const int i = std::get<int>(v);
    if (std::is_same_v<T, uint8_t> && (i < 0 || i > 255)) return false;  // not silently wrapped
    out = static_cast<T>(i);
    return true;
  }
};
template <>
struct ZAVPrintOptionTraits<float> {
  static constexpr ZAVPrintOptionKind kind = ZAVPrintOptionKind::Float;
  static ZAVPrintOptionValue ToValue(float v) { return v; }
  static bool FromValue(const ZAVPrintOptionValue& v, float& out) {
    if (!std::holds_alternative<float>(v)) return false;
    out = std::get<float>(v);
    return true;
  }
};
template <>
struct ZAVPrintOptionTraits<ZAVUnicodeString> {
  static constexpr ZAVPrintOptionKind kind = ZAVPrintOptionKind::Text;
  static ZAVPrintOptionValue ToValue(const ZAVUnicodeString& v) { return v; }
  static bool FromValue(const ZAVPrintOptionValue& v, ZAVUnicodeString& out) {
    if (!std::holds_alternative<ZAVUnicodeString>(v)) return false;
    out = std::get<ZAVUnicodeString>(v);
    return true;
  }
};
template <>
struct ZAVPrintOptionTraits<ZAVString> {
  static constexpr ZAVPrintOptionKind kind = ZAVPrintOptionKind::Text;
  static ZAVPrintOptionValue ToValue(const ZAVString& v) { return v.ToUnicode(); }
  static bool FromValue(const ZAVPrintOptionValue& v, ZAVString& out) {
    if (!std::holds_alternative<ZAVUnicodeString>(v)) return false;
    out = ZAVString(std::get<ZAVUnicodeString>(v));
    return true;
  }
};
template <>
struct ZAVPrintOptionTraits<ZAVListValZAVUnicodeString> {
  static constexpr ZAVPrintOptionKind kind = ZAVPrintOptionKind::TextList;
  static ZAVPrintOptionValue ToValue(const ZAVListValZAVUnicodeString& v) { return v; }
  static bool FromValue(const ZAVPrintOptionValue& v, ZAVListValZAVUnicodeString& out) {
    if (!std::holds_alternative<ZAVListValZAVUnicodeString>(v)) return false;
    out = std::get<ZAVListValZAVUnicodeString>(v);
    return true;
  }
};

#define ZAV_PRINT_OPTION_ACCESSORS(Type, Name, Value)                                  \
  static Type Default##Name() { return Value; }                                          \
  ZAVPrintOptionArg<Type> Get##Name() const { return Name##_; }                          \
  void Set##Name(ZAVPrintOptionArg<Type> value) { ZAVPrintOptionAssign<Type>(Name##_, value); }
#define ZAV_PRINT_OPTION_MEMBER(Type, Name, Value) Type Name##_ = Default##Name();

// In the body of a record class: the accessors and fields of the rows, and the
// class's field table (its base record's fields first).
#define ZAV_PRINT_OPTION_FIELDS(FIELDS)                              \
public:                                                              \
  FIELDS(ZAV_PRINT_OPTION_ACCESSORS)                                 \
  static const std::vector<ZAVPrintOptionField>& OptionFields();     \
                                                                     \
private:                                                             \
  FIELDS(ZAV_PRINT_OPTION_MEMBER)

// In the source: the field table of Class from its rows; BaseFields is the base
// record's table, or null.
#define ZAV_PRINT_OPTION_FIELD_ROW(Type, Name, Value)                                                         \
  fields.push_back(ZAVPrintOptionField{                                                                      \
      #Name, ZAVPrintOptionTraits<Type>::kind, ZAVPrintOptionTraits<Type>::ToValue(Record::Default##Name()), \
      [](const ZAVBaseUnknown& r) -> ZAVPrintOptionValue {                                                   \
        auto* rec = dynamic_cast<const Record*>(&r);                                                         \
        return rec ? ZAVPrintOptionTraits<Type>::ToValue(rec->Get##Name()) : ZAVPrintOptionValue();          \
      },                                                                                                     \
      [](ZAVBaseUnknown& r, const ZAVPrintOptionValue& v) {                                                  \
        auto* rec = dynamic_cast<Record*>(&r);                                                               \
        Type value{};                                                                                        \
        if (rec && ZAVPrintOptionTraits<Type>::FromValue(v, value)) rec->Set##Name(value);                   \
      }});
#define ZAV_PRINT_OPTION_IMPLEMENT_FIELDS(Class, FIELDS, BaseFields)           \
  const std::vector<ZAVPrintOptionField>& Class::OptionFields() {             \
    static const std::vector<ZAVPrintOptionField> table = [] {                \
      using Record = Class;                                                   \
      std::vector<ZAVPrintOptionField> fields;                                \
      const std::vector<ZAVPrintOptionField>* base = BaseFields;              \
      if (base) fields = *base;                                               \
      FIELDS(ZAV_PRINT_OPTION_FIELD_ROW)                                      \
      return fields;                                                          \
    }();                                                                      \
    return table;                                                             \
  }
