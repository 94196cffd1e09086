#pragma once
// ZAVPrintForm: a paper form, a plain copyable value.
//
// Sizes are float millimetres, width across and height up, as the form stands in
// portrait; the orientation says how it is fed. Every size operation takes a
// ZAVPrintUnit (ZAVPrintUnits.h), 0 being millimetres.
//
// Code: the form's paper code. Standard forms carry the Windows paper code
// (DMPAPER_*) where Windows has one; the others carry a code above 256. 256 itself
// is the code of a user-defined form and is never a standard code.
//
// The standard forms, in this order (GetStandardForms, GetStandardName):
//   ISO A0..A10, ISO B0..B10, Letter, Legal, Ledger, Executive, ANSI C, ANSI D,
//   ANSI E, "J U.S.Standard", four envelopes (#10, DL, C5, C4) and two rolls
//   ("Roll 24 in", "Roll 36 in"). Each keeps its code in every release.
//   "J U.S.Standard" is 34 in wide and stands at its shortest length, 55 in.
//   A roll's height is a nominal length of twice its width: the sheet printed on a
//   roll grows with the image.
#include "ZAVCollections.h"
#include "ZAVPrintUnits.h"
#include "ZAVUnicodeString.h"

// 0 portrait, 1 landscape, 2 automatic (chosen per image); any int is kept.
using ZAVPrintOrientation = int;

class ZAVPrintForm;
// A 1-based list of forms (the kernel's value list): Size(), operator[](pos) with
// 1 <= pos <= Size(), Append, RemoveAll(). Reading any other position answers a
// default-constructed form; writing there goes to a scratch form that nothing reads.
using ZAVListValZAVPrintForm = ZAVListVal<ZAVPrintForm>;

// Two sizes within this many millimetres, side by side, are the same size.
inline constexpr float ZAVPrintFormSizeToleranceMm = 1.0f;

// The code of a user-defined form.
inline constexpr int ZAVPrintFormUserCode = 256;

class ZAV_EXPORT ZAVPrintForm {
public:
  // An empty user form: no name, no description, code 256, 0 x 0 mm, portrait.
  ZAVPrintForm();
  // A form of that name and size (in `unit`) and orientation. When the name is a
  // standard form's, the form takes its code and description, and, when width and
  // height are both 0, its size too; any other name gives code 256 and no description.
  ZAVPrintForm(const ZAVUnicodeString& name, float width, float height,
               ZAVPrintUnit unit = 0, ZAVPrintOrientation orientation = 0);

  const ZAVUnicodeString& GetUnicodeName() const { return _name; }
  // Both set the name; the code and the description follow it (those of the standard
  // form of that name, else 256 and empty), so naming a form "USER" makes it a user
  // form. The size and the orientation stay.
  void SetName(const ZAVUnicodeString& name);
  void SetUnicodeName(const ZAVUnicodeString& name) { SetName(name); }

  // A short text, such as "210 x 297 mm"; empty for a user form.
  const ZAVUnicodeString& GetUnicodeDescription() const { return _description; }
  void SetDescription(const ZAVUnicodeString& description) { _description = description; }

  // 256 for a user-defined form; see the header comment.
  int GetCode() const { return _code; }
  void SetCode(int code) { _code = code; }

  float GetWidth(ZAVPrintUnit unit = 0) const;
  float GetHeight(ZAVPrintUnit unit = 0) const;
  void GetSize(float& width, float& height, ZAVPrintUnit unit = 0) const;
  // Sizes are stored as given (negative or zero sizes included); checks are the callers'.
  void SetWidth(float width, ZAVPrintUnit unit = 0);
  void SetHeight(float height, ZAVPrintUnit unit = 0);
  void SetSize(float width, float height, ZAVPrintUnit unit = 0);

  ZAVPrintOrientation GetOrientation() const { return _orientation; }
  void SetOrientation(ZAVPrintOrientation orientation) { _orientation = orientation; }

  // 1 when the form is paper on a roll, else 0. Decided by size alone, so that any
  // form of a roll's size (also a "USER" form built from the paper size) answers
  // alike: the shorter side is, within the size tolerance, the width of a standard
  // roll (609.6 or 914.4 mm).
  int IsARoll() const;
  // 1 when the code is that of a standard envelope, else 0.
  int IsAnEnvelope() const;

  // The standard forms (see the header comment), 1-based, each in portrait
  // (orientation 0). The list is built once and lives until the library unloads.
  static const ZAVListValZAVPrintForm& GetStandardForms();
  static int GetStandardCount();
  // The name of standard form `index`, counted from 0; empty outside 0..count-1.
  static ZAVUnicodeString GetStandardName(int index);
  // The position in `list` of the first form of the same size as `form` in either
  // orientation (each side within the size tolerance), or 0 when there is none.
  // Name, code and orientation do not take part. A caller that wants "the similar
  // form" takes list[position] when the position is not 0 and keeps `form` otherwise.
  static int GetSimilarFormat(const ZAVPrintForm& form, const ZAVListValZAVPrintForm& list);

  // Every field equal (sizes exactly).
  friend bool operator==(const ZAVPrintForm&, const ZAVPrintForm&) = default;

private:
  ZAVUnicodeString _name;
  ZAVUnicodeString _description;
  int _code = ZAVPrintFormUserCode;
  float _width = 0.f;   // mm
  float _height = 0.f;  // mm
  ZAVPrintOrientation _orientation = 0;
};
