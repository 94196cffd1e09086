#pragma once
// The enumerations of the styled print panel's choices, with their translated labels.
//
// Each enumeration's values run from 0 in steps of 1; a value is the index of its
// label. The labels come from the message catalog "ZAVPrtEnumDeclare" (English
// defaults) and are read once, when the library loads; items store the values as ints,
// in range or not. The framework reaches each enumeration through three exported
// functions named "ZAVSYPZAVPrtEnumDeclare__" + the enumeration's name + a suffix:
//
//   EnumValues(first, count)   the label table: its first label (owned by the library)
//                              and the number of values; null and 0 while the labels
//                              are not loaded
//   Factory(text)              the value whose label is the text (the lowest when two
//                              labels are equal), else the value that the text names as
//                              a decimal number 0 to count-1, boxed as an int; otherwise
//                              a failed result, error code 8, with a message that lists
//                              the labels
//   Serializer(value, label)   0 and the label of a boxed int 0 to count-1; 0x80004005,
//                              the label untouched, for anything else
#include "ZAVBaseUnknown.h"
#include "ZAVSYPFactoryResult.h"
#include "ZAVUnicodeString.h"

#include <cstdint>

class ZAV_EXPORT ZAVPrtEnumDeclare {
public:
  enum PrtBannerPositionEnum : int {
    PrtBannerNone,
    PrtBannerTopHorizontal,
    PrtBannerBottomHorizontal,
    PrtBannerLeftVertical,
    PrtBannerRightVertical
  };
  enum PrtLayoutAlignmentEnum : int {
    PrtAlignUpperLeft,
    PrtAlignTop,
    PrtAlignUpperRight,
    PrtAlignLeft,
    PrtAlignCenter,
    PrtAlignRight,
    PrtAlignLowerLeft,
    PrtAlignBottom,
    PrtAlignLowerRight
  };
  enum PrtLayoutFittingEnum : int { PrtNoFitting, PrtFitInPage, PrtFitTo };
  enum PrtLayoutRotationEnum : int { PrtBestRotation, PrtRotation0, PrtRotation90, PrtRotation180, PrtRotation270 };
  enum PrtOptionLineCapEnum : int { PrtLineCapFlat, PrtLineCapSquare, PrtLineCapRound };
  enum PrtOptionLineRuleEnum : int { PrtLineAbsolute, PrtLineScaled, PrtLineNoThickness };
  enum PrtOptionRenderModeEnum : int {
    PrtRenderDefault,
    PrtRenderWireframe,
    PrtRenderHiddenLineRemoval,
    PrtRenderShadingWithTriangles,
    PrtRenderDynamicHiddenLineRemoval,
    PrtRenderRasterization,
    PrtRenderOnScreen
  };
  enum PrtOptionRenderingQualityEnum : int {
    PrtQualityLow,
    PrtQualityMedium,
    PrtQualityHigh,
    PrtQualityCustomized
  };

  ZAVPrtEnumDeclare() = default;
  ZAVPrtEnumDeclare(const ZAVPrtEnumDeclare&) = default;
  ZAVPrtEnumDeclare& operator=(const ZAVPrtEnumDeclare&);
  ZAVPrtEnumDeclare& operator=(ZAVPrtEnumDeclare&&);
};

// The eight enumerations, in the order of their declaration above.
#define ZAV_PRT_ENUMERATIONS(X)     \
  X(PrtBannerPositionEnum)          \
  X(PrtLayoutAlignmentEnum)         \
  X(PrtLayoutFittingEnum)           \
  X(PrtLayoutRotationEnum)          \
  X(PrtOptionLineCapEnum)           \
  X(PrtOptionLineRuleEnum) \
  X(PrtOptionRenderModeEnum)        \
  X(PrtOptionRenderingQualityEnum)

// The storage text an item declares for a property of each enumeration.
template <class E>
struct ZAVPrtEnumStorage;
#define ZAV_PRT_ENUM_STORAGE(Enum)                                            \
  template <>                                                                 \
  struct ZAVPrtEnumStorage<ZAVPrtEnumDeclare::Enum> {                         \
    static constexpr const char* value = "enum--ZAVPrtEnumDeclare::" #Enum; \
  };
ZAV_PRT_ENUMERATIONS(ZAV_PRT_ENUM_STORAGE)
#undef ZAV_PRT_ENUM_STORAGE

// The framework's three functions of each enumeration. (A C-linkage function may
// answer a class here: only C++ callers, which find it by its plain name, call it.)
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wreturn-type-c-linkage"
#endif
#define ZAV_PRT_ENUM_FUNCTIONS(Enum)                                                                                \
  extern "C" ZAV_EXPORT void ZAVSYPZAVPrtEnumDeclare__##Enum##EnumValues(const ZAVUnicodeString*& first,          \
                                                                          int32_t& count);                         \
  extern "C" ZAV_EXPORT ZAVSYPFactoryResult ZAVSYPZAVPrtEnumDeclare__##Enum##Factory(const ZAVUnicodeString& text); \
  extern "C" ZAV_EXPORT int32_t ZAVSYPZAVPrtEnumDeclare__##Enum##Serializer(const ZAVBaseUnknown_var& value,       \
                                                                             ZAVUnicodeString& label);
ZAV_PRT_ENUMERATIONS(ZAV_PRT_ENUM_FUNCTIONS)
#undef ZAV_PRT_ENUM_FUNCTIONS
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
