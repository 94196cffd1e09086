// The vector-file information window. Map of this file:
//   kinds          the table of vector file kinds: text, stream kind, interpreter
//   construction   file facts, the image, controls, layout, subscriptions
//   statistics     the interpreter's lines, the More window, closing
#include "ZAVVectorImageDlgInfo.h"
#include "ZAVEnvironment.h"
#include "ZAVFileServices.h"
#include "ZAVPrintInterpreter.h"
#include "ZAVVectorImageBrowseDialog.h"

#include <cstdio>
#include <vector>

ZAV_IMPLEMENT_CLASS(ZAVVectorImageDlgInfo, ZAVDlgDialog, "Velorin")

namespace {

// ------------------------------------------------------------------ kinds

struct VectorKind {
  const char* text;  // shown in "TypeInfo"
  // Given to the input stream in GetPrimitivesInfo; the two names after it select the interpreter
  // that reads that stream.
  const char* streamKind;
  const char* interpreterClass;
  const char* interpreterLibrary;
};
// By vector file type, from 1 (ZAVVectorImage.h). HP-GL is read as HP-GL/2.
constexpr VectorKind kKinds[] = {
    {"CGM", "CGM", "ZAVPrintCGMInterpreter", "ZAVPrtInterpreterCGM"},
    {"HP-GL", "HPGL2", "ZAVPrintHPGL2Interpreter", "ZAVPrtInterpreterHPGL2"},
    {"HP-GL2", "HPGL2", "ZAVPrintHPGL2Interpreter", "ZAVPrtInterpreterHPGL2"},
    {"PS", "PS", "ZAVPrintEPSInterpreter", "ZAVPrtInterpreterPostscript"},
    {"SVG", "SVG", "ZAVPrintSVGInterpreter", "ZAVPrtInterpreterSVG"},
};

// Types count from 1 and the array from 0, so type 5 gives kKinds[4], SVG. Type 0, negative types
// and 6 or more give null, which callers take as no known kind.
const VectorKind* KindOf(int type) {
  return type >= 1 && type <= static_cast<int>(std::size(kKinds)) ? &kKinds[type - 1] : nullptr;
}

// Style given to every editor of this window, since they only display values.
constexpr uint64_t kReadOnlyEditor = 0x4000000;

// %g keeps at most six significant digits and drops trailing zeros: 210.0 with " mm" gives "210
// mm", while 1234567 gives "1.23457e+06 mm".
ZAVUnicodeString Number(double value, const char* suffix) {
  char text[64];
  std::snprintf(text, sizeof text, "%g%s", value, suffix);
  return ZAVUnicodeString(text);
}

}  // namespace

// ------------------------------------------------------------------ construction

ZAVVectorImageDlgInfo::ZAVVectorImageDlgInfo(ZAVDialog* parent, const ZAVString& name, const ZAVVectorImage* image,
                                             const char* fileName, int withMore)
    : ZAVDlgDialog(parent, name, 0x40600), _fileName(fileName ? fileName : ""), _image(image), _withMore(withMore) {
  // A null fileName has already become an empty string, so the facts are requested whatever the
  // name is.
  Build(image, true);
}

ZAVVectorImageDlgInfo::ZAVVectorImageDlgInfo(ZAVDialog* parent, const ZAVString& name, const ZAVVectorImage* image,
                                             ZAVUnicodeString fileName, int withMore)
    : ZAVDlgDialog(parent, name, 0x40600), _fileName(std::move(fileName)), _image(image), _withMore(withMore) {
  // Tests the member, not the parameter, whose text has been moved away. An empty name skips the
  // file facts and leaves their members at their initial values.
  Build(image, !_fileName.IsEmpty());
}

ZAVVectorImageDlgInfo::~ZAVVectorImageDlgInfo() = default;  // the loaded image goes with _loadedImage

// Each level steps one class up: 0 or less names this class, 1 asks ZAVDlgDialog with level 0, and
// so on.
ZAVString ZAVVectorImageDlgInfo::GetResourceFilename(int level) const {
  return level <= 0 ? ZAVString("ZAVVectorImageDlgInfo") : ZAVDlgDialog::GetResourceFilename(level - 1);
}

// The order matters: the file type is needed by ReadFileFacts and by the loading below, and the
// values read from the image must be in the members before CreateControls turns them into text.
// CreateLayout comes after it because it places the controls made there.
void ZAVVectorImageDlgInfo::Build(const ZAVVectorImage* image, bool readFacts) {
  _fileType = ZAVVectorImage::IsValidVectorFileEx(_fileName);
  if (readFacts) ReadFileFacts();
  // An image handed in by the caller takes precedence. Otherwise the file is loaded if its type is
  // known, and _loadedImage holds the result for as long as the window lives. If no image results,
  // _image stays null and the memory page is left out.
  if (!image && _fileType != 0) {
    _loadedImage = ZAVSmartPtr<ZAVVectorImage>::Adopt(ZAVVectorImage::CreateFromFileEx(_fileName, 0));
    _image = _loadedImage.get();
  }
  if (_image) {
    _image->GetInitialWidthAndHeight(_initialWidth, _initialHeight);
    _currentWidth = _image->GetCurrentWidth();
    _currentHeight = _image->GetCurrentHeight();
    _scale = _image->GetScale();
    _rotation = _image->GetRotation();
    _initialFormat = _image->GetInitialFormatName();
  }
  CreateControls();
  CreateLayout();
  AddAnalyseNotificationCB(this, GetDiaOKNotification(), &ZAVVectorImageDlgInfo::cb_Exit, nullptr);
  AddAnalyseNotificationCB(this, GetWindCloseNotification(), &ZAVVectorImageDlgInfo::cb_Exit, nullptr);
}

void ZAVVectorImageDlgInfo::ReadFileFacts() {
  ZAVFileInfo info;
  // With no file information or an unknown type, the name, folder and date are left as they were.
  if (ZAVGetFileInfo(_fileName, info) != 0 || _fileType == 0) {
    _readOnly = 0;
    _size = 0;
    return;
  }
  ZAVSplitPath(_fileName, _folderPart, _namePart);
  // A negative answer to the access check counts as read only.
  _readOnly = _ZAVFileAccess(_fileName, 2) < 0 ? 1 : 0;
  _size = info.size;
  _date = ZAVTime(info.modificationTime).ConvertToString("%Y - %m/%d - %H:%M");
}

void ZAVVectorImageDlgInfo::CreateControls() {
  _mainFrame = new ZAVDlgFrame(this, "MainFrame", 0xC0000);
  _tabContainer = new ZAVDlgTabContainer(_mainFrame, "TabContainer", 0);
  const VectorKind* kind = KindOf(_fileType);

  // Takes the label and editor pointers by reference, so the new controls end up in the members
  // that CreateLayout uses later.
  auto pair = [](ZAVDialog* page, ZAVDlgLabel*& label, const char* labelName, ZAVDlgEditor*& info, const char* infoName,
                 const ZAVUnicodeString& text) {
    label = new ZAVDlgLabel(page, labelName, 0);
    info = new ZAVDlgEditor(page, infoName, kReadOnlyEditor);
    info->SetText(text);
  };
  // The file and statistics pages need a known kind, the memory page needs an image. Either
  // condition can hold without the other, so the window may show all three pages, some or none.
  if (kind) {
    _pageFile = new ZAVDlgTabPage(_tabContainer, "PageFile");
    char size[32];
    // The cast matches %lld whatever type _size has. The longest 64-bit number takes 20
    // characters, so with " Bytes" and the terminator 27 of the 32 bytes are used.
    std::snprintf(size, sizeof size, "%lld Bytes", static_cast<long long>(_size));
    pair(_pageFile, _nameLabel, "NameLabel", _nameInfo, "NameInfo", _namePart);
    pair(_pageFile, _pathLabel, "PathLabel", _pathInfo, "PathInfo", _folderPart);
    pair(_pageFile, _accessLabel, "AccessLabel", _accessInfo, "AccessInfo", _readOnly ? "read only" : "read write");
    pair(_pageFile, _dateLabel, "DateLabel", _dateInfo, "DateInfo", _date);
    pair(_pageFile, _typeLabel, "TypeLabel", _typeInfo, "TypeInfo", kind->text);
    pair(_pageFile, _sizeLabel, "SizeLabel", _sizeInfo, "SizeInfo", size);
    if (_withMore) {
      _moreButton = new ZAVDlgPushButton(_pageFile, "MoreButton");
      AddAnalyseNotificationCB(_moreButton, _moreButton->GetPushBActivateNotification(), &ZAVVectorImageDlgInfo::cb_More,
                               nullptr);
    }
  }
  if (_image) {
    _pageMemory = new ZAVDlgTabPage(_tabContainer, "PageMemory");
    pair(_pageMemory, _initFormatLabel, "InitFormatLabel", _initFormatInfo, "InitFormatInfo", _initialFormat.ToUnicode());
    _initSizeLabel = new ZAVDlgLabel(_pageMemory, "InitSizeLabel", 0);
    // The editor field is a reference to the member, so the assignment in the loop sets
    // _initSizeWidthInfo and the others directly.
    const struct {
      ZAVDlgEditor*& editor;
      const char* name;
      ZAVUnicodeString text;
    } sizes[] = {
        {_initSizeWidthInfo, "InitSizeWidthInfo", Number(_initialWidth, " mm")},
        {_initSizeHeightInfo, "InitSizeHeightInfo", Number(_initialHeight, " mm")},
        {_currentSizeWidthInfo, "CurrentSizeWidthInfo", Number(_currentWidth, " mm")},
        {_currentSizeHeightInfo, "CurrentSizeHeightInfo", Number(_currentHeight, " mm")},
    };
    for (size_t i = 0; i < std::size(sizes); ++i) {
      // The first two entries belong to InitSizeLabel, made above. The second label is created
      // just before the third entry, so each label precedes its own two editors; keep this index
      // in step with the table.
      if (i == 2) _currentSizeLabel = new ZAVDlgLabel(_pageMemory, "CurrentSizeLabel", 0);
      sizes[i].editor = new ZAVDlgEditor(_pageMemory, sizes[i].name, kReadOnlyEditor);
      sizes[i].editor->SetText(sizes[i].text);
    }
    pair(_pageMemory, _scaleLabel, "ScaleLabel", _scaleInfo, "ScaleInfo", Number(_scale, ""));
    pair(_pageMemory, _rotationLabel, "RotationLabel", _rotationInfo, "RotattionInfo", Number(_rotation, " degre"));
  }
  // Same condition as for the file page, but tested again here so that this page is created after
  // PageMemory.
  if (kind) {
    _pageStatistic = new ZAVDlgTabPage(_tabContainer, "PageStatistic");
    _list = new ZAVDlgSelectorList(_pageStatistic, "List", 0);
    ZAVListValZAVUnicodeString lines;
    // Reads the file through the interpreter while the window is being built; when no statistics
    // come back the list stays empty.
    GetPrimitivesInfo(lines);
    for (const ZAVUnicodeString& line : lines) _list->SetLine(line);
    _list->SetVisibleTextWidth(20);
    _list->SetVisibleLineCount(10);
  }
}

void ZAVVectorImageDlgInfo::CreateLayout() {
  // A page pointer is set only if CreateControls made that page, so its controls may be used only
  // inside this test.
  if (_pageFile) {
    // Labels (and the button) in the first column, their editors in the second.
    const std::pair<ZAVDialog*, ZAVDlgEditor*> rows[] = {{_nameLabel, _nameInfo},     {_pathLabel, _pathInfo},
                                                         {_accessLabel, _accessInfo}, {_dateLabel, _dateInfo},
                                                         {_typeLabel, _typeInfo},     {_sizeLabel, _sizeInfo}};
    int row = 0;
    for (const auto& [label, info] : rows) {
      label->SetGridConstraints(row, 0);
      // The row advances here, after the label has used it. The six pairs take rows 0 to 5.
      info->SetGridConstraints(row++, 1);
      // The path gets more room than the other values.
      info->SetVisibleTextWidth(info == _pathInfo ? 22 : 12);
    }
    // After the loop row is 6, the first free row below the pairs. The button exists only when the
    // window was opened with withMore.
    if (_moreButton) _moreButton->SetGridConstraints(row, 0);
  }
  if (_pageMemory) {
    // Labels; the two width editors; then the format, the heights, scale and rotation.
    const struct {
      ZAVDialog* label;
      ZAVDlgEditor* width;
      ZAVDlgEditor* last;
    } rows[] = {{_initFormatLabel, nullptr, _initFormatInfo},
                {_initSizeLabel, _initSizeWidthInfo, _initSizeHeightInfo},
                {_currentSizeLabel, _currentSizeWidthInfo, _currentSizeHeightInfo},
                {_scaleLabel, nullptr, _scaleInfo},
                {_rotationLabel, nullptr, _rotationInfo}};
    int row = 0;
    for (const auto& r : rows) {
      r.label->SetGridConstraints(row, 0);
      // Rows with a single value have no width editor and leave column 1 empty, so that value
      // stands in column 2 beneath the heights.
      if (r.width) {
        r.width->SetGridConstraints(row, 1);
        r.width->SetVisibleTextWidth(12);
      }
      r.last->SetGridConstraints(row++, 2);
      r.last->SetVisibleTextWidth(12);
    }
  }
}

// ------------------------------------------------------------------ statistics

void ZAVVectorImageDlgInfo::GetPrimitivesInfo(ZAVListValZAVUnicodeString& lines) const {
  // Works out the kind from the file name again, so it depends on nothing but _fileName. An
  // unknown kind returns with lines untouched.
  const VectorKind* kind = KindOf(ZAVVectorImage::IsValidVectorFileEx(_fileName));
  if (!kind) return;
  // Declared before the interpreter, which receives a plain pointer to it: locals are destroyed in
  // reverse order, so the stream outlives the interpreter.
  auto stream = ZAVSmartPtr<ZAVPrintInputFileStream>::Adopt(new ZAVPrintInputFileStream(_fileName, kind->streamKind));
  auto interpreter = ZAVSmartPtr<ZAVPrintInterpreter>::Adopt(
      ZAVPrintInterpreter::Create(kind->interpreterClass, kind->interpreterLibrary, stream.get()));
  // If no interpreter could be created, lines is left as it came in, which both callers see as an
  // empty list.
  if (interpreter) interpreter->GetStatistics(lines);
}

// Reads the statistics afresh on each press rather than taking them from the list on the
// statistics page.
void ZAVVectorImageDlgInfo::cb_More(ZAVCommand*, ZAVNotification*, void*) {
  ZAVListValZAVUnicodeString lines;
  GetPrimitivesInfo(lines);
  // Without statistics no window is opened.
  if (lines.Size() == 0) return;
  // The pointer is not kept: the browse window requests its own destruction when it is closed.
  auto* browse = new ZAVVectorImageBrowseDialog(this, "MoreInfo", lines.Items());
  browse->SetVisibility(ZAVDlgShow);
}

void ZAVVectorImageDlgInfo::cb_Exit(ZAVCommand*, ZAVNotification*, void*) {
  // Destroyed after the current action: the father may act on the close it hears.
  RemoveAnalyseNotificationCB(this, GetWindCloseNotification());
  RequestDelayedDestruction();
  // cb_Exit no longer listens at this point, so this reaches the other subscribers without calling
  // it again.
  SendNotification(this, GetWindCloseNotification());
}
