// The panel's custom value types: plain copyable values held by the settings items
// and the value editors, boxed on their way through the reflection framework.
// Most are whole in their headers; here are what they do beyond storing:
//
//   ZAVPrtSheetRange                     assignment and equality leave out EnableRangeLabel
//   ZAVPrtMarginLayout                   equality of twelve floats
//   ZAVPrtPreviewCtl                     assignment and equality leave out ButtonLabel;
//                                        the page text from the catalog
//   ZAVPrtPrinterPropertiesCustomScript  equality takes the script flag
//   ZAVPrtIcon                           equality of the dimension as floats
//   the flag pairs and file paths        their destructors (ZAVPrtFlagPair.h,
//                                        ZAVPrtFilePath.h hold the rest)
//
// Texts are equal when Compare answers 2; floats compare as floats, so a NaN never
// equals anything.
#include "ZAVMsgCatalog.h"
#include "ZAVPrtAdvancedConfigurationK7PrintPluginDriverPath.h"
#include "ZAVPrtFilePathLogo.h"
#include "ZAVPrtFilePathPrintToFile.h"
#include "ZAVPrtHPGLThicknessPrinting.h"
#include "ZAVPrtIcon.h"
#include "ZAVPrtMarginLayout.h"
#include "ZAVPrtPaperOrientation.h"
#include "ZAVPrtPreviewCtl.h"
#include "ZAVPrtPrinterPropertiesCustomScript.h"
#include "ZAVPrtSheetRange.h"

// --- ZAVPrtSheetRange ---

ZAVPrtSheetRange::~ZAVPrtSheetRange() = default;

ZAVPrtSheetRange& ZAVPrtSheetRange::operator=(const ZAVPrtSheetRange& other) {
  _range = other._range;
  _sheetsToPrint = other._sheetsToPrint;
  return *this;
}

bool ZAVPrtSheetRange::operator==(const ZAVPrtSheetRange& other) const {
  return _range == other._range && _sheetsToPrint.Compare(other._sheetsToPrint) == 2;
}

// --- ZAVPrtMarginLayout ---

ZAVPrtMarginLayout::~ZAVPrtMarginLayout() = default;

bool ZAVPrtMarginLayout::operator==(const ZAVPrtMarginLayout& o) const {
  return _leftMargin == o._leftMargin && _rightMargin == o._rightMargin && _topMargin == o._topMargin &&
         _bottomMargin == o._bottomMargin && _minLeft == o._minLeft && _minRight == o._minRight &&
         _minTop == o._minTop && _minBottom == o._minBottom && _maxLeft == o._maxLeft &&
         _maxRight == o._maxRight && _maxTop == o._maxTop && _maxBottom == o._maxBottom;
}

// --- ZAVPrtPreviewCtl ---

ZAVPrtPreviewCtl::~ZAVPrtPreviewCtl() = default;

ZAVPrtPreviewCtl& ZAVPrtPreviewCtl::operator=(const ZAVPrtPreviewCtl& other) {
  _currentPage = other._currentPage;
  _currentPageIdx = other._currentPageIdx;
  _nbPages = other._nbPages;
  _updatePreview = other._updatePreview;
  return *this;
}

bool ZAVPrtPreviewCtl::operator==(const ZAVPrtPreviewCtl& other) const {
  return _currentPage.Compare(other._currentPage) == 2 && _currentPageIdx == other._currentPageIdx &&
         _nbPages == other._nbPages && _updatePreview == other._updatePreview;
}

void ZAVPrtPreviewCtl::SetCurrentPageIdx(int index) {
  _currentPageIdx = index;
  UpdateCurrentPage();
}

void ZAVPrtPreviewCtl::SetNbPages(int count) {
  _nbPages = count;
  UpdateCurrentPage();
}

void ZAVPrtPreviewCtl::UpdateCurrentPage() {
  const ZAVUnicodeString params[2] = {ZAVUnicodeString::BuildFromNum(_currentPageIdx, "%d"),
                                      ZAVUnicodeString::BuildFromNum(_nbPages, "%d")};
  const ZAVUnicodeString defaultText = ZAVUnicodeString("      Page ") + params[0] + " of " + params[1];
  _currentPage = ZAVMsgCatalog::BuildMessage("ZAVVidCtlTweakerZAVPrtPreviewCtl", "currentPage.Title", params, 2,
                                             defaultText);
}

// --- ZAVPrtPrinterPropertiesCustomScript ---

ZAVPrtPrinterPropertiesCustomScript::~ZAVPrtPrinterPropertiesCustomScript() = default;

bool ZAVPrtPrinterPropertiesCustomScript::operator==(const ZAVPrtPrinterPropertiesCustomScript& other) const {
  return _windowsText.Compare(other._windowsText) == 2 && _unixText.Compare(other._unixText) == 2 &&
         _scriptFlag == other._scriptFlag;
}

void ZAVPrtPrinterPropertiesCustomScript::SetWindowsText(const ZAVUnicodeString& text) {
  if (_windowsText.Compare(text) != 2) _windowsText = text;
}

void ZAVPrtPrinterPropertiesCustomScript::SetUnixText(const ZAVUnicodeString& text) {
  if (_unixText.Compare(text) != 2) _unixText = text;
}

// --- ZAVPrtIcon ---

ZAVPrtIcon::~ZAVPrtIcon() = default;

bool ZAVPrtIcon::operator==(const ZAVPrtIcon& other) const {
  return _minDimension.x == other._minDimension.x && _minDimension.y == other._minDimension.y &&
         _textureName.Compare(other._textureName) == 2 && _isDisplay == other._isDisplay;
}

// --- Destructors of the values whose behaviour lives in their headers ---

ZAVPrtAdvancedConfigurationK7PrintPluginDriverPath::~ZAVPrtAdvancedConfigurationK7PrintPluginDriverPath() = default;
ZAVPrtFilePathLogo::~ZAVPrtFilePathLogo() = default;
ZAVPrtFilePathPrintToFile::~ZAVPrtFilePathPrintToFile() = default;
ZAVPrtHPGLThicknessPrinting::~ZAVPrtHPGLThicknessPrinting() = default;
ZAVPrtPaperOrientation::~ZAVPrtPaperOrientation() = default;
