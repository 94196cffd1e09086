#pragma once
// The boxing classes of the panel's custom value types, and how each is entered in
// the dictionary.
//
// ZAV_PRT_BOXED_VALUE_TYPES(X) calls X(ValueType, position) once per value type, in
// the order of the panel block's registration list; position is the box's line in
// that list (the items' lines fall between). The panel block enters each box at its
// line with
//
//     ZAV_PRT_REGISTER_BOXING(ZAVPrtIcon);
//
// or walks ZAVPrtBoxingRows, whose rows are in the same order.
#include "ZAVDictionary.h"

#include "ZAVBoxingOfZAVPrtAdvancedConfigurationK7PrintPluginDriverPath.h"
#include "ZAVBoxingOfZAVPrtFilePathLogo.h"
#include "ZAVBoxingOfZAVPrtFilePathPrintToFile.h"
#include "ZAVBoxingOfZAVPrtHPGLThicknessPrinting.h"
#include "ZAVBoxingOfZAVPrtIcon.h"
#include "ZAVBoxingOfZAVPrtMarginLayout.h"
#include "ZAVBoxingOfZAVPrtPaperOrientation.h"
#include "ZAVBoxingOfZAVPrtPreviewCtl.h"
#include "ZAVBoxingOfZAVPrtPrinterPropertiesCustomScript.h"
#include "ZAVBoxingOfZAVPrtSheetRange.h"

#define ZAV_PRT_BOXED_VALUE_TYPES(X) \
  X(ZAVPrtAdvancedConfigurationK7PrintPluginDriverPath, 31) \
  X(ZAVPrtFilePathLogo, 39) \
  X(ZAVPrtFilePathPrintToFile, 41) \
  X(ZAVPrtHPGLThicknessPrinting, 43) \
  X(ZAVPrtIcon, 44) \
  X(ZAVPrtMarginLayout, 55) \
  X(ZAVPrtPaperOrientation, 70) \
  X(ZAVPrtPreviewCtl, 71) \
  X(ZAVPrtPrinterPropertiesCustomScript, 74) \
  X(ZAVPrtSheetRange, 93)

// Enters the box of that meta-class as the implementation of ZAVISYPValues for its
// objects; answers ZAVFillDictionary's answer (0 when entered already). The call
// also makes the box's meta-class, which its MetaObject answers from then on.
inline int ZAVPrtRegisterBoxing(const ZAVMetaClass* boxMeta, ZAVInterfaceCreator create) {
  return ZAVFillDictionary(boxMeta, ZAVISYPValues::MetaObject(), create, nullptr, 1);
}

#define ZAV_PRT_REGISTER_BOXING(Type) \
  ZAVPrtRegisterBoxing(ZAVBoxingOf##Type::MetaObject(), &CreateBOAZAVISYPValuesZAVBoxingOf##Type)

struct ZAVPrtBoxingRow {
  const char* boxClass;             // "ZAVBoxingOfZAVPrtIcon"
  const char* typeName;             // "ZAVPrtIcon", what GetType answers
  int listPosition;                 // its line in the registration list
  const ZAVMetaClass* (*metaObject)();
  ZAVInterfaceCreator create;       // CreateBOAZAVISYPValues<box class>
  ZAVISYPValues* (*unstreamer)(ZAVSYPCodedInputStream&);  // ZAVSYP<type>BinaryUnstreamer
};

#define ZAV_PRT_BOXING_ROW(Type, position)                                                    \
  {"ZAVBoxingOf" #Type, #Type, position, &ZAVBoxingOf##Type::MetaObject,                      \
   &CreateBOAZAVISYPValuesZAVBoxingOf##Type, &ZAVSYP##Type##BinaryUnstreamer},

inline constexpr ZAVPrtBoxingRow ZAVPrtBoxingRows[] = {ZAV_PRT_BOXED_VALUE_TYPES(ZAV_PRT_BOXING_ROW)};
#undef ZAV_PRT_BOXING_ROW

inline int ZAVPrtRegisterBoxing(const ZAVPrtBoxingRow& row) { return ZAVPrtRegisterBoxing(row.metaObject(), row.create); }
