#pragma once
// ZAVPrtFormAccessHelper: the panel controller's way to the main page's items. The
// controller hands it one item per setting and asks it to fill them from the print
// parameters (Init); nothing here writes back into print parameters.
//
// The helper owns none of its items and takes no reference on them: each is held
// weakly, so an item destroyed while the helper still names it reads as null from then
// on and Init skips it, as it skips an item never given. A setter given null keeps the
// item it holds (an item once given is replaced, never cleared).
//
// Init, with the printer manager's list, its default printer and the parameters:
//   printer list, index and name  -> the selected printer (list, index, then name), and
//                                    with it the group ("General", or the group chosen
//                                    by SetGroupIndex, 1-based; 0 or less: all printers)
//   the default printer            -> type (its description), form and orientation
//                                    labels (both items needed), form name
//   print parameters               -> print to file (0), one file, image format, margins
//                                    (minima and maxima kept), rotation, fitting, scale,
//                                    alignment (centre), area, colour mode, gamma (1.0),
//                                    white vectors, text blanking, rendering quality and
//                                    DPI, line width and type modes, line cap, overlapping,
//                                    banner text, position, size (both items needed),
//                                    logo and its file
//   visualisation parameters       -> clip to sheet and detail sheets (first 0 and 1,
//                                    then theirs), sheet range, rendering mode, zoomed
//                                    text, hidden lines, 2D points
// It resets the caller's scale to 1.0 first, so the scale item shows 100. Null
// parameters: nothing at all happens. The print-to-file path, page size, preview form,
// preview control and copies are only held here, never written.
#include "ZAVPrintParameters.h"
#include "ZAVPrtEnumDeclare.h"
#include "ZAVPrtSettingsItem.h"

class ZAVPrtBannerBannerSizeItem;
class ZAVPrtBannerInsertLogoItem;
class ZAVPrtBannerPositionItem;
class ZAVPrtBannerTextItem;
class ZAVPrtBannerUseBannerSizeItem;
class ZAVPrtFilePathLogoItem;
class ZAVPrtFilePathPrintToFileItem;
class ZAVPrtLabelItem;
class ZAVPrtLayoutAlignmentItem;
class ZAVPrtLayoutFittingItem;
class ZAVPrtLayoutFormItem;
class ZAVPrtLayoutMarginLayoutItem;
class ZAVPrtLayoutPageSizeItem;
class ZAVPrtLayoutRotationItem;
class ZAVPrtLayoutScaleItem;
class ZAVPrtLayoutUseImageFormatItem;
class ZAVPrtNbCopyItem;
class ZAVPrtOption2DPointsActivateItem;
class ZAVPrtOptionColorModeItem;
class ZAVPrtOptionGammaFactorItem;
class ZAVPrtOptionHLRActivateItem;
class ZAVPrtOptionLineCapItem;
class ZAVPrtOptionLineTypeOverlappingItem;
class ZAVPrtOptionLineTypeRuleItem;
class ZAVPrtOptionLineWidthRuleItem;
class ZAVPrtOptionRenderingModeItem;
class ZAVPrtOptionRenderingQualityItem;
class ZAVPrtOptionTextBlankingItem;
class ZAVPrtOptionWhiteVectorInBlackItem;
class ZAVPrtOptionZoomTextItem;
class ZAVPrtPreviewCtlItem;
class ZAVPrtPreviewFormItem;
class ZAVPrtPrinterSelectionGroupPrinterItem;
class ZAVPrtPrinterSelectionPrintToFileItem;
class ZAVPrtPrinterSelectionPrintToOneFileItem;
class ZAVPrtPrinterSelectionPrinterSelectedItem;
class ZAVPrtPrinterSelectionPrinterTypeItem;
class ZAVPrtRangeAreaItem;
class ZAVPrtRangeClipToSheetItem;
class ZAVPrtRangePrintDetailSheetItem;
class ZAVPrtRangeSheetRangeItem;

// The held items, in the helper's order: H(accessor after Get, setter, item class).
#define ZAVPrtFormAccessHelper_ITEMS(H)                                                                             \
  H(PrinterSelectionPrinterType, SetPrinterSelectionPrinterType, ZAVPrtPrinterSelectionPrinterTypeItem)             \
  H(PrinterSelectionGroupPrinter, SetPrinterSelectionGroupPrinter, ZAVPrtPrinterSelectionGroupPrinterItem)          \
  H(PrinterSelectionPrinterSelected, SetPrinterSelectionPrinterSelected, ZAVPrtPrinterSelectionPrinterSelectedItem) \
  H(PrinterSelectionPrintToFile, SetPrinterSelectionPrintToFile, ZAVPrtPrinterSelectionPrintToFileItem)             \
  H(FilePathPrintToFile, SetFilePathPrintToFile, ZAVPrtFilePathPrintToFileItem)                                     \
  H(PrinterSelectionPrintToOneFile, SetPrinterSelectionPrintToOneFile, ZAVPrtPrinterSelectionPrintToOneFileItem)    \
  H(PrinterSelectedFormLabel, SetPrinterSelectedFormLabel, ZAVPrtLabelItem)                                         \
  H(OrientationPageLabel, SetOrientationPageLabel, ZAVPrtLabelItem)                                                 \
  H(LayoutForm, SetLayoutForm, ZAVPrtLayoutFormItem)                                                                \
  H(LayoutMargin, SetLayoutMargin, ZAVPrtLayoutMarginLayoutItem)                                                    \
  H(LayoutMarginRotation, SetLayoutMarginRotation, ZAVPrtLayoutRotationItem)                                        \
  H(LayoutMarginFitting, SetLayoutMarginFitting, ZAVPrtLayoutFittingItem)                                           \
  H(LayoutMarginScale, SetLayoutMarginScale, ZAVPrtLayoutScaleItem)                                                 \
  H(LayoutAlignment, SetLayoutAlignment, ZAVPrtLayoutAlignmentItem)                                                 \
  H(LayoutPageSize, SetLayoutPageSize, ZAVPrtLayoutPageSizeItem)                                                    \
  H(LayoutUseImageFormat, SetLayoutUseImageFormat, ZAVPrtLayoutUseImageFormatItem)                                  \
  H(RangeArea, SetRangeArea, ZAVPrtRangeAreaItem)                                                                   \
  H(RangeSheet, SetRangeSheet, ZAVPrtRangeSheetRangeItem)                                                           \
  H(RangeClipToSheet, SetRangeClipToSheet, ZAVPrtRangeClipToSheetItem)                                              \
  H(RangePrintDetailSheet, SetRangePrintDetailSheet, ZAVPrtRangePrintDetailSheetItem)                               \
  H(OptionColorMode, SetOptionColorMode, ZAVPrtOptionColorModeItem)                                                 \
  H(OptionGammaFactor, SetOptionGammaFactor, ZAVPrtOptionGammaFactorItem)                                           \
  H(OptionWhiteVectorInBlack, SetOptionWhiteVectorInBlack, ZAVPrtOptionWhiteVectorInBlackItem)                      \
  H(OptionTextBlanking, SetOptionTextBlanking, ZAVPrtOptionTextBlankingItem)                                        \
  H(OptionRenderingMode, SetOptionRenderingMode, ZAVPrtOptionRenderingModeItem)                                     \
  H(OptionRenderingQuality, SetOptionRenderingQuality, ZAVPrtOptionRenderingQualityItem)                            \
  H(OptionLineWidthRule, SetOptionLineWidthRule, ZAVPrtOptionLineWidthRuleItem)          \
  H(OptionLineTypeRule, SetOptionLineTypeRule, ZAVPrtOptionLineTypeRuleItem)             \
  H(OptionLineCap, SetOptionLineCap, ZAVPrtOptionLineCapItem)                                                       \
  H(OptionZoomText, SetOptionZoomText, ZAVPrtOptionZoomTextItem)                                                    \
  H(OptionLineTypeOverlapping, SetOptionLinTypeOverlapping, ZAVPrtOptionLineTypeOverlappingItem)                   \
  H(OptionHLRActivate, SetOptionHLRActivate, ZAVPrtOptionHLRActivateItem)                                           \
  H(Option2DPointsActivate, SetOption2DPointsActivate, ZAVPrtOption2DPointsActivateItem)                            \
  H(BannerText, SetBannerText, ZAVPrtBannerTextItem)                                                                \
  H(BannerPosition, SetBannerPosition, ZAVPrtBannerPositionItem)                                                    \
  H(BannerUseBannerSize, SetBannerUseBannerSize, ZAVPrtBannerUseBannerSizeItem)                                     \
  H(BannerBannerSize, SetBannerBannerSize, ZAVPrtBannerBannerSizeItem)                                              \
  H(BannerInsertLogo, SetBannerInsertLogo, ZAVPrtBannerInsertLogoItem)                                              \
  H(FilePathLogo, SetFilePathLogo, ZAVPrtFilePathLogoItem)                                                          \
  H(PreviewForm, SetPreviewForm, ZAVPrtPreviewFormItem)                                                             \
  H(PreviewCtl, SetPreviewCtl, ZAVPrtPreviewCtlItem)                                                                \
  H(NbCopy, SetNbCopy, ZAVPrtNbCopyItem)

#define ZAV_PRT_HELPER_ACCESSORS(Name, Setter, Item) \
  Item* Get##Name() const;                           \
  void Setter(Item* item);
#define ZAV_PRT_HELPER_FIELD(Name, Setter, Item) ZAVPrtWeakRef<Item> m_##Name;

class ZAV_EXPORT ZAVPrtFormAccessHelper : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVPrtFormAccessHelper)
public:
  ZAVPrtFormAccessHelper();
  ZAVPrtFormAccessHelper(const ZAVPrtFormAccessHelper&);
  ZAVPrtFormAccessHelper& operator=(const ZAVPrtFormAccessHelper&);
  ~ZAVPrtFormAccessHelper() override;
  const char* IsA() const override;
  int IsAKindOf(const char* className) const override;
  // Helpers are made with their constructor: null.
  static ZAVBaseUnknown* CreateItself();

  ZAVPrtFormAccessHelper_ITEMS(ZAV_PRT_HELPER_ACCESSORS)

  // The area shown for print area 2 (selection) and 3 (document area) is that area
  // only while its flag is set, else the whole document.
  unsigned char GetSelection() const;
  void SetSelection(unsigned char selection);
  unsigned char GetDraftingArea() const;
  void SetDraftingArea(unsigned char draftingArea);
  // Kept for the controller; not read here.
  ZAVDocType GetDocType() const;
  void SetDocType(ZAVDocType type);
  // The printer group shown, shared by every helper (see the header comment).
  int GetGroupIndex() const;
  void SetGroupIndex(int index);

  // From the printing core's codes to what the panel shows; codes not listed give 0
  // or the empty text.
  ZAVUnicodeString ConvertArea(ZAVPrintArea area);  // catalog "ZAVPrintPanelController"
  ZAVPrtEnumDeclare::PrtBannerPositionEnum ConvertBannerPosition(ZAVPrintBannerPosition position);
  ZAVPrtEnumDeclare::PrtLayoutRotationEnum ConvertZAVPrtRotation(ZAVPrintRotation rotation);
  ZAVPrtEnumDeclare::PrtLayoutFittingEnum ConvertFitting(int mapToPaper);
  ZAVPrtEnumDeclare::PrtOptionLineCapEnum ConvertLineCap(ZAVPrintLineCap cap);
  ZAVPrtEnumDeclare::PrtOptionLineRuleEnum ConvertLineRule(ZAVPrintLineRule mode);
  ZAVUnicodeString ConvertOrientation(ZAVPrintOrientation orientation);  // fixed English texts
  ZAVPrtEnumDeclare::PrtOptionRenderModeEnum ConvertRenderingMode(ZAVPrintRenderMode mode);

  // Fills the held items (see the header comment); resets the parameters' scale to 1.0.
  void Init(ZAVPrintParameters* parameters);

private:
  ZAVPrtFormAccessHelper_ITEMS(ZAV_PRT_HELPER_FIELD)
  unsigned char _selection = 0;
  unsigned char _draftingArea = 0;
  ZAVDocType _docType = 0;
  static int _groupIndex;
};
