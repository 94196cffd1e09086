// The form access helper: its held items, the code conversions and the fill step.
#include "ZAVPrtFormAccessHelper.h"

#include "ZAVClassReset.h"
#include "ZAVDlgHelpers.h"
#include "ZAVPrinterManager.h"
#include "ZAVPrtBannerBannerSizeItem.h"
#include "ZAVPrtBannerInsertLogoItem.h"
#include "ZAVPrtBannerPositionItem.h"
#include "ZAVPrtBannerTextItem.h"
#include "ZAVPrtBannerUseBannerSizeItem.h"
#include "ZAVPrtFilePathLogoItem.h"
#include "ZAVPrtFilePathPrintToFileItem.h"
#include "ZAVPrtLabelItem.h"
#include "ZAVPrtLayoutAlignmentItem.h"
#include "ZAVPrtLayoutFittingItem.h"
#include "ZAVPrtLayoutFormItem.h"
#include "ZAVPrtLayoutMarginLayoutItem.h"
#include "ZAVPrtLayoutPageSizeItem.h"
#include "ZAVPrtLayoutRotationItem.h"
#include "ZAVPrtLayoutScaleItem.h"
#include "ZAVPrtLayoutUseImageFormatItem.h"
#include "ZAVPrtNbCopyItem.h"
#include "ZAVPrtOption2DPointsActivateItem.h"
#include "ZAVPrtOptionColorModeItem.h"
#include "ZAVPrtOptionGammaFactorItem.h"
#include "ZAVPrtOptionHLRActivateItem.h"
#include "ZAVPrtOptionLineCapItem.h"
#include "ZAVPrtOptionLineTypeOverlappingItem.h"
#include "ZAVPrtOptionLineTypeRuleItem.h"
#include "ZAVPrtOptionLineWidthRuleItem.h"
#include "ZAVPrtOptionRenderingModeItem.h"
#include "ZAVPrtOptionRenderingQualityItem.h"
#include "ZAVPrtOptionTextBlankingItem.h"
#include "ZAVPrtOptionWhiteVectorInBlackItem.h"
#include "ZAVPrtOptionZoomTextItem.h"
#include "ZAVPrtPreviewCtlItem.h"
#include "ZAVPrtPreviewFormItem.h"
#include "ZAVPrtPrinterSelectionGroupPrinterItem.h"
#include "ZAVPrtPrinterSelectionPrintToFileItem.h"
#include "ZAVPrtPrinterSelectionPrintToOneFileItem.h"
#include "ZAVPrtPrinterSelectionPrinterSelectedItem.h"
#include "ZAVPrtPrinterSelectionPrinterTypeItem.h"
#include "ZAVPrtRangeAreaItem.h"
#include "ZAVPrtRangeClipToSheetItem.h"
#include "ZAVPrtRangePrintDetailSheetItem.h"
#include "ZAVPrtRangeSheetRangeItem.h"

#include <array>
#include <utility>

namespace {

// Fills the print panel's items from a ZAVPrintParameters object. The caller first hands over the
// items and the selection and drafting-area flags through the setters, then calls Init, which
// translates the print codes with the Convert functions and skips items that are not held. Init
// also reads the printer list anew and writes a scale of 1 back into the parameters, so it is not
// a pure read. The group index is static and therefore shared by all helpers.
constexpr const char* kCatalog = "ZAVPrintPanelController";

// A code's value in a table of codes 0..N-1; any other code gives the fallback.
template <class T, size_t N>
T FromTable(const std::array<T, N>& table, int code, T fallback) {
  // The sign is tested before the cast, as -1 cast to size_t would be a huge index. With three
  // entries, codes 0 to 2 read the table, while -1 and 3 give the fallback.
  return code >= 0 && static_cast<size_t>(code) < N ? table[static_cast<size_t>(code)] : fallback;
}

}  // namespace

ZAV_IMPLEMENT_CLASS(ZAVPrtFormAccessHelper, ZAVBaseUnknown, "Velorin")

int ZAVPrtFormAccessHelper::_groupIndex = 0;
// The temporary helper serves only to reach the setter; the index is static, so the zero holds for
// every helper.
static const ZAVClassReset s_groupIndexReset("ZAVPrtFormAccessHelper", [] { ZAVPrtFormAccessHelper().SetGroupIndex(0); });

ZAVPrtFormAccessHelper::ZAVPrtFormAccessHelper() = default;
// Copies the instance members; the static group index is shared and not part of the copy.
ZAVPrtFormAccessHelper::ZAVPrtFormAccessHelper(const ZAVPrtFormAccessHelper&) = default;
ZAVPrtFormAccessHelper& ZAVPrtFormAccessHelper::operator=(const ZAVPrtFormAccessHelper&) = default;
ZAVPrtFormAccessHelper::~ZAVPrtFormAccessHelper() = default;
const char* ZAVPrtFormAccessHelper::IsA() const { return MetaObject()->GetClassName(); }
int ZAVPrtFormAccessHelper::IsAKindOf(const char* className) const { return MetaObject()->IsAKindOf(className); }
ZAVBaseUnknown* ZAVPrtFormAccessHelper::CreateItself() { return nullptr; }

// A null item is ignored, so a held item can be replaced but not cleared through its setter. The
// getter may answer null, which is why Init tests each one.
#define ZAV_PRT_HELPER_ACCESSORS_DEF(Name, Setter, Item)                        \
  Item* ZAVPrtFormAccessHelper::Get##Name() const { return m_##Name.Get(); }    \
  void ZAVPrtFormAccessHelper::Setter(Item* item) {                             \
    if (item) m_##Name = item;                                                  \
  }
ZAVPrtFormAccessHelper_ITEMS(ZAV_PRT_HELPER_ACCESSORS_DEF)

unsigned char ZAVPrtFormAccessHelper::GetSelection() const { return _selection; }
// Must be set before Init, which shows area 2 only when this flag is nonzero.
void ZAVPrtFormAccessHelper::SetSelection(unsigned char selection) { _selection = selection; }
unsigned char ZAVPrtFormAccessHelper::GetDraftingArea() const { return _draftingArea; }
// The same condition for area 3.
void ZAVPrtFormAccessHelper::SetDraftingArea(unsigned char draftingArea) { _draftingArea = draftingArea; }
ZAVDocType ZAVPrtFormAccessHelper::GetDocType() const { return _docType; }
void ZAVPrtFormAccessHelper::SetDocType(ZAVDocType type) { _docType = type; }
int ZAVPrtFormAccessHelper::GetGroupIndex() const { return _groupIndex; }
// 0 or less stands for the general entry; a positive index is one above the printer manager's own,
// so 3 makes Init ask for group 2.
void ZAVPrtFormAccessHelper::SetGroupIndex(int index) { _groupIndex = index; }

// ---------------------------------------------------------------- conversions

ZAVUnicodeString ZAVPrtFormAccessHelper::ConvertArea(ZAVPrintArea area) {
  static constexpr std::array<std::pair<const char*, const char*>, 4> kAreas{{
      {"wholeDoc.Title", "Whole document"},
      {"display.Title", "Display"},
      {"selection.Title", "Selection"},
      {"draftingArea.Title", "Document area"},
  }};
  // A code outside 0 to 3 gives an empty text and no catalog lookup. Code 3 looks up
  // "draftingArea.Title", with "Document area" as its default.
  if (area < 0 || area >= static_cast<int>(kAreas.size())) return ZAVUnicodeString();
  const auto& [key, text] = kAreas[static_cast<size_t>(area)];
  return ZAVDlgHelpers::CatalogText(kCatalog, key, text);
}

ZAVUnicodeString ZAVPrtFormAccessHelper::ConvertOrientation(ZAVPrintOrientation orientation) {
  // These texts do not go through the catalog, unlike the areas. An unknown code gives an empty
  // text.
  static constexpr std::array<const char*, 3> kOrientations{"Portrait", "Landscape", "Best Fit"};
  return ZAVUnicodeString(FromTable(kOrientations, orientation, ""));
}

ZAVPrtEnumDeclare::PrtBannerPositionEnum ZAVPrtFormAccessHelper::ConvertBannerPosition(
    ZAVPrintBannerPosition position) {
  using E = ZAVPrtEnumDeclare;
  // Indexed by the print code, so the order here must follow the print codes and not the panel's
  // labels. An unknown position becomes no banner.
  static constexpr std::array<E::PrtBannerPositionEnum, 5> kPositions{
      E::PrtBannerNone, E::PrtBannerTopHorizontal, E::PrtBannerBottomHorizontal, E::PrtBannerLeftVertical,
      E::PrtBannerRightVertical};
  return FromTable(kPositions, position, E::PrtBannerNone);
}

ZAVPrtEnumDeclare::PrtLayoutRotationEnum ZAVPrtFormAccessHelper::ConvertZAVPrtRotation(ZAVPrintRotation rotation) {
  using E = ZAVPrtEnumDeclare;
  // The print codes put best rotation last, at 4, while the panel's label table has it first. A
  // plain cast would therefore show code 0 as "Best Rotation" instead of "Rotation:0".
  static constexpr std::array<E::PrtLayoutRotationEnum, 5> kRotations{
      E::PrtRotation0, E::PrtRotation90, E::PrtRotation180, E::PrtRotation270, E::PrtBestRotation};
  return FromTable(kRotations, rotation, E::PrtBestRotation);
}

// Map-to-paper: 0 the user's position and scale, 1 fit in page, 2 no fitting.
ZAVPrtEnumDeclare::PrtLayoutFittingEnum ZAVPrtFormAccessHelper::ConvertFitting(int mapToPaper) {
  using E = ZAVPrtEnumDeclare;
  // Runs opposite to the panel's labels: code 0 gives "Fit to:", the last label, and code 2 gives
  // "No fitting", the first.
  static constexpr std::array<E::PrtLayoutFittingEnum, 3> kFittings{E::PrtFitTo, E::PrtFitInPage, E::PrtNoFitting};
  return FromTable(kFittings, mapToPaper, E::PrtNoFitting);
}

ZAVPrtEnumDeclare::PrtOptionLineCapEnum ZAVPrtFormAccessHelper::ConvertLineCap(ZAVPrintLineCap cap) {
  using E = ZAVPrtEnumDeclare;
  // Borrows the line rule table for its range check and reuses the resulting number as a cap: 1
  // becomes scaled, then square. This holds while both enumerations number their three values
  // alike; reordering the line rule table would change the caps too. An unknown code falls back to
  // flat.
  return static_cast<E::PrtOptionLineCapEnum>(ConvertLineRule(cap));
}

ZAVPrtEnumDeclare::PrtOptionLineRuleEnum ZAVPrtFormAccessHelper::ConvertLineRule(
    ZAVPrintLineRule mode) {
  using E = ZAVPrtEnumDeclare;
  // Also serves ConvertLineCap, so a change here reaches the line caps.
  static constexpr std::array<E::PrtOptionLineRuleEnum, 3> kLineModes{E::PrtLineAbsolute, E::PrtLineScaled,
                                                                           E::PrtLineNoThickness};
  return FromTable(kLineModes, mode, E::PrtLineAbsolute);
}

ZAVPrtEnumDeclare::PrtOptionRenderModeEnum ZAVPrtFormAccessHelper::ConvertRenderingMode(ZAVPrintRenderMode mode) {
  using E = ZAVPrtEnumDeclare;
  // The order differs from the panel's labels from the third entry on: code 2 is rasterization
  // here, while the third label is "Hidden Line Removal". The table must stay; a cast would pick
  // wrong modes.
  static constexpr std::array<E::PrtOptionRenderModeEnum, 7> kModes{
      E::PrtRenderDefault,         E::PrtRenderWireframe,
      E::PrtRenderRasterization,   E::PrtRenderOnScreen,
      E::PrtRenderHiddenLineRemoval, E::PrtRenderShadingWithTriangles,
      E::PrtRenderDynamicHiddenLineRemoval};
  return FromTable(kModes, mode, E::PrtRenderDefault);
}

// ---------------------------------------------------------------- the fill step

void ZAVPrtFormAccessHelper::Init(ZAVPrintParameters* parameters) {
  // With no parameters nothing happens at all: the printer list is not read and the items keep
  // their values.
  if (!parameters) return;
  ZAVPrintParameters& p = *parameters;

  // The printers, and the default one (none when the index names no printer).
  ZAVPrinterManager::ReadPrinterList();
  ZAVListPtrZAVPrinter printers = ZAVPrinterManager::GetPrinterList();
  // Counts from 0 while the list counts from 1, so index 0 names printers[1]. A negative index, or
  // one not below the size, leaves no default printer.
  const int defaultIndex = ZAVPrinterManager::GetDefaultPrinterIndex();
  // May be null. The items that depend on it then keep their values or get a fixed default, as
  // each step below decides.
  const ZAVPrintVisuParameters* visu = p.GetVisuParameters();
  ZAVPrinter_var defaultPrinter =
      defaultIndex >= 0 && defaultIndex < printers.Size() ? printers[defaultIndex + 1] : nullptr;

  // Both stay empty without a default printer, and the items are still given the empty texts,
  // which clears what they showed before.
  ZAVUnicodeString deviceName, description;
  const ZAVUnicodeString general = ZAVDlgHelpers::CatalogText(kCatalog, "allPrinter.Title", "General");
  if (defaultPrinter) {
    deviceName = defaultPrinter->GetDeviceName();
    description = defaultPrinter->GetDescription();
  }

  if (auto* selected = GetPrinterSelectionPrinterSelected()) {
    selected->SetPrinterList(printers);
    // Passed on unchecked, so the item receives the manager's index even when it names no printer.
    selected->SetSelectedPrinterIndex(defaultIndex);
    selected->SetPrinterName(deviceName);
    // Nested on purpose of the flow: the group name is set only when the selected-printer item is
    // held as well.
    if (auto* group = GetPrinterSelectionGroupPrinter()) {
      if (_groupIndex > 0) {
        ZAVUnicodeString name;
        ZAVPrinterManager::GetPrinterGroupNameFromIndex(_groupIndex - 1, name);
        group->SetGroupPrinterName(name);
      } else {
        group->SetGroupPrinterName(general);
      }
    }
  }
  if (auto* type = GetPrinterSelectionPrinterType()) type->SetType(description);
  // Starts switched off whatever the parameters hold.
  if (auto* toFile = GetPrinterSelectionPrintToFile()) toFile->SetPrintToFile(0);
  if (auto* oneFile = GetPrinterSelectionPrintToOneFile()) oneFile->SetPrintToOneFile(p.GetSaveInOneFile());

  auto* formLabel = GetPrinterSelectedFormLabel();
  auto* orientationLabel = GetOrientationPageLabel();
  // The two labels are filled together or not at all; if either label or the printer is absent,
  // both keep their text.
  if (formLabel && defaultPrinter && orientationLabel) {
    formLabel->SetLabel(defaultPrinter->GetDefaultForm().GetUnicodeName());
    orientationLabel->SetLabel(ConvertOrientation(defaultPrinter->GetDefaultForm().GetOrientation()));
  }
  // Unlike the labels above, the form name is emptied when there is no default printer.
  if (auto* form = GetLayoutForm())
    form->SetFormName(defaultPrinter ? defaultPrinter->GetDefaultForm().GetUnicodeName() : ZAVUnicodeString());
  if (auto* imageFormat = GetLayoutUseImageFormat()) imageFormat->SetUseImageFormat(p.GetImageFormatUse());

  // The call takes left, right, top, bottom in that order; swapping two arguments would still
  // compile.
  float left = 0, right = 0, top = 0, bottom = 0;
  p.GetMargins(left, right, top, bottom);
  if (auto* margin = GetLayoutMargin()) {
    // Changes a copy and sets it back, so the item receives the four margins in one call and the
    // layout's other contents are carried over.
    ZAVPrtMarginLayout layout = margin->GetMarginLayout();
    layout.SetLeftMargin(left);
    layout.SetRightMargin(right);
    layout.SetTopMargin(top);
    layout.SetBottomMargin(bottom);
    margin->SetMarginLayout(layout);
  }
  if (auto* rotation = GetLayoutMarginRotation()) rotation->SetRotation(ConvertZAVPrtRotation(p.GetRotation()));
  if (auto* fitting = GetLayoutMarginFitting()) fitting->SetFitting(ConvertFitting(p.GetMapToPaper()));

  // The panel starts at the scale of 1: its controller relies on the reset.
  p.SetScale(1.0f);
  // Read after the reset, so the item shows 1 times 100, that is 100 percent. Reading earlier
  // would show the old scale while the parameters already hold 1.
  if (auto* scale = GetLayoutMarginScale()) scale->SetScale(p.GetScale() * 100);
  // Fixed at the centre; no alignment is read from the parameters.
  if (auto* alignment = GetLayoutAlignment()) alignment->SetAlignment(ZAVPrtEnumDeclare::PrtAlignCenter);

  if (auto* clip = GetRangeClipToSheet()) {
    // The default without visu parameters is off. With them only an exact 1 switches it on, so a 2
    // gives 0.
    clip->SetClipToSheet(0);
    if (visu) clip->SetClipToSheet(visu->GetClipToSheet() == 1 ? 1 : 0);
  }
  if (auto* detail = GetRangePrintDetailSheet()) {
    // Here the default without visu parameters is on; otherwise the same exact test for 1 applies.
    detail->SetPrintDetailSheet(1);
    if (visu) detail->SetPrintDetailSheet(visu->GetPrintDetailSheets() == 1 ? 1 : 0);
  }
  if (visu) {
    const ZAVRawCollint& images = visu->GetImageNumList();
    if (auto* sheet = GetRangeSheet()) {
      ZAVPrtSheetRange range = sheet->GetSheetRange();
      // The list counts from 1, and the size is tested first so that an empty list is never
      // indexed. A single AllImages entry means the whole range; an empty list, one ordinary image
      // number or several entries mean the active one.
      const bool all = images.Size() == 1 && images[1] == ZAVPrintVisuParameters::AllImages;
      range.SetRange(all ? ZAVPrtRangeAll : ZAVPrtRangeActive);
      sheet->SetSheetRange(range);
    }
  }

  const ZAVPrintArea printArea = p.GetArea();
  if (auto* area = GetRangeArea()) {
    ZAVPrintArea shown = printArea;
    // Falls back to the whole document when the chosen area is not available: area 2 with no
    // selection shows "Whole document". Only the shown text changes; the parameters keep area 2.
    if ((printArea == 2 && !_selection) || (printArea == 3 && !_draftingArea)) shown = 0;
    ZAVUnicodeString text = ConvertArea(shown);
    area->SetArea(text);
  }

  if (auto* colour = GetOptionColorMode()) {
    // One row per colour mode with exactly one flag set, so mode 1 gives 0, 1, 0 and selects
    // greyscale.
    static constexpr std::array<std::array<unsigned char, 3>, 3> kColourFlags{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    const ZAVPrintColorMode mode = p.GetColorMode();
    // An unknown mode leaves the three flags as the item had them.
    if (mode >= 0 && mode < 3) {
      const auto& flags = kColourFlags[static_cast<size_t>(mode)];
      colour->SetTrueColor(flags[0]);
      colour->SetGreyscale(flags[1]);
      colour->SetMonochrome(flags[2]);
    }
  }
  // Starts at 1 whatever the parameters hold.
  if (auto* gamma = GetOptionGammaFactor()) gamma->SetGammaFactor(1.0f);
  if (auto* white = GetOptionWhiteVectorInBlack())
    white->SetWhiteVectorInBlack(static_cast<unsigned char>(p.GetWhitePixel()));
  if (auto* blanking = GetOptionTextBlanking()) blanking->SetTextBlanking(p.GetTextBlanking());
  // Needs both the item and the visu parameters; without the latter the mode is left alone.
  if (auto* rendering = GetOptionRenderingMode(); rendering && visu)
    rendering->SetRenderingMode(ConvertRenderingMode(visu->GetPrintRenderMode()));
  // Custom quality takes precedence over the number. Otherwise a quality of 100 gives 2, "High",
  // and 150 gives 3, the same value as "Customized". The resolution is set in both cases.
  if (auto* quality = GetOptionRenderingQuality()) {
    // As the panel's controller reads it: the quality's fiftieth, passed on whatever it is.
    const int level = p.GetUseCustomQuality() ? ZAVPrtEnumDeclare::PrtQualityCustomized : p.GetQuality() / 50;
    quality->SetRenderingQuality(static_cast<ZAVPrtEnumDeclare::PrtOptionRenderingQualityEnum>(level));
    quality->SetDpi(p.GetDPI());
  }
  if (auto* width = GetOptionLineWidthRule())
    width->SetLineWidthRule(ConvertLineRule(p.GetLineWidthRuleMode()));
  if (auto* type = GetOptionLineTypeRule())
    type->SetLineTypeRule(ConvertLineRule(p.GetLineTypeRuleMode()));
  if (auto* cap = GetOptionLineCap()) cap->SetLineCap(ConvertLineCap(p.GetLineCap()));
  if (auto* zoom = GetOptionZoomText(); zoom && visu)
    zoom->SetZoomText(static_cast<unsigned char>(visu->GetZoomText()));
  if (auto* overlapping = GetOptionLineTypeOverlapping()) overlapping->SetLineTypeOverlapping(p.GetLTOCheck());
  if (auto* hlr = GetOptionHLRActivate(); hlr && visu)
    hlr->SetHLRActivate(static_cast<unsigned char>(visu->GetHLRPolyhedric()));
  // Only an exact 1 turns the points on; any other filter value gives 0.
  if (auto* points = GetOption2DPointsActivate(); points && visu)
    points->Set2DPointsActivate(visu->GetPrintFilterElement() == 1 ? 1 : 0);

  if (auto* text = GetBannerText()) text->SetText(p.GetBanner());
  if (auto* position = GetBannerPosition()) position->SetPosition(ConvertBannerPosition(p.GetBannerPosition()));
  auto* useSize = GetBannerUseBannerSize();
  auto* size = GetBannerBannerSize();
  // The flag and the size come from one call and are shown as a pair, so neither item is filled
  // unless both are held.
  if (useSize && size) {
    unsigned char defined = 0;
    float bannerSize = 0.0f;
    p.GetBannerSize(defined, bannerSize);
    useSize->SetUseBannerSize(defined);
    size->SetBannerSize(bannerSize);
  }
  if (auto* logo = GetBannerInsertLogo()) logo->SetInsertLogo(static_cast<unsigned char>(p.GetLogoVisibility()));
  if (auto* logoFile = GetFilePathLogo()) {
    // Only the path is replaced in a copy of the held value, which is then set back whole.
    ZAVPrtFilePathLogo path = logoFile->GetFilePathLogo();
    path.SetFilePath(p.GetLogoFileNameUnicode());
    logoFile->SetFilePathLogo(path);
  }
}
