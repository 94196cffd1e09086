// The print request of the print dialog: the dialog's current state becomes one
// print job, or one print call per sheet, on a device of the printing core; the
// problems the printing core collects meanwhile are shown in one box.
//
//   DoPrint            printer and copies; for print to file the name checks; the
//                      images; the one-file decision and the device; sending, between
//                      BeginPrintout and EndPrintout; the problems
//   RequestEnd         what every exit of a request undoes, early returns included
//   TileImages         with tiling, the tiles that print in place of the images and
//                      the sheet images they are cut from, released at every exit
//   CheckFileName      the checks of a print-to-file name, with their boxes
//   ReportPrintProblems  the problems collected while a preview was built
#include "l_ZAVPrintDialog.h"

#include "ZAVDlgHelpers.h"
#include "ZAVDlgNotify.h"
#include "ZAVEnvironment.h"
#include "ZAVPrintAreaDialog.h"
#include "ZAVPrintDialog.h"
#include "ZAVListPtrZAVPrint2DRepSupportImage.h"
#include "ZAVPrint2DRepSupportImage.h"
#include "ZAVPrintFileGenerator.h"
#include "ZAVPrintLogManager.h"
#include "ZAVPrintNumbers.h"
#include "ZAVPrintPropertiesManager.h"
#include "ZAVPrintSheetVariable.h"
#include "ZAVPrintTileParameters.h"
#include "ZAVPrintVisuParameters.h"
#include "ZAVPrintableObjectManager.h"
#include "ZAVPrinterDevice.h"
#include "ZAVPrinterDialog.h"
#include "ZAVRecord.h"
#include "ZAVViewer.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kLowMemoryDefault =
    "Not enough memory. Following actions may solve the problem:\n   - Decreasing the scale\n   - Decreasing DPI\n"
    "   - Choosing \"Fit in page\" and a reasonable paper size.";
constexpr const char* kMemoryWarningDefault =
    "Not enough memory : print preview may be blank or some elements maybe missing";
// The characters a file name may not hold, in the order the box lists them.
constexpr const char* kIllegalCharacters = "\\/:*?\"<>|";

// The tiles of one request and the sheet images they borrow their content from: the
// tiles go first. Tiling stays enabled in the printing core only while they print.
struct TileImages {
  ZAVListPtrZAVPrintImage tiles;
  std::vector<ZAVPrint2DRepSupportImage*> sheets;
  bool tilingEnabled = false;
  TileImages() = default;
  TileImages(const TileImages&) = delete;
  TileImages& operator=(const TileImages&) = delete;
  ~TileImages() {
    if (tilingEnabled) ZAVPrintPropertiesManager::SetTilingEnable(0);
    for (int i = 1; i <= tiles.Size(); ++i)
      if (tiles[i]) tiles[i]->Release();
    tiles.RemoveAll();
    for (ZAVPrint2DRepSupportImage* sheet : sheets)
      if (sheet) sheet->Release();
  }
};

constexpr uint64_t kErrorBox = 0x10140200, kWarningBox = 0x8140200, kWarningOKCancelBox = 0x8240200,
                   kQuestionBox = 0x840000;

// One box of the request: its name, its style, its title and its text (from the
// envelope's resources by key, with the parameter as /p1, else the default).
struct BoxKind {
  const char* name;
  uint64_t style;
  const char* title;
};
constexpr BoxKind kEmptyFilename{"EmptyFilename", kErrorBox, "Filename Error"};
constexpr BoxKind kIllegalCharactersBox{"IllegalCharacters", kErrorBox, "Filename Error"};
constexpr BoxKind kInvalidFilename{"InvalidFilename", kErrorBox, "Filename Error"};
constexpr BoxKind kCannotPrintToFile{"CannotPrintToFile", kErrorBox, "Print to File"};
constexpr BoxKind kReplaceFile{"ReplaceFile", kQuestionBox, "Print to File"};
constexpr BoxKind kWildCharWarning{"WildCharWarning", kWarningBox, "Print to One File Warning"};
constexpr BoxKind kPrintToOneFileWarning{"PrintToOneFileWarning", kWarningBox, "Print to One File Warning"};
constexpr BoxKind kPrintToFileWarning{"PrintToFileWarning", kWarningOKCancelBox, "Print to File Warning"};

int ShowBox(ZAVDialog* envelope, const BoxKind& kind, const ZAVUnicodeString& defaultText,
            const ZAVUnicodeString* parameter = nullptr) {
  return ZAVDlgHelpers::ShowBox(envelope, kind.name, kind.style,
                                ZAVDlgHelpers::Text(envelope, ZAVString(kind.name) + ".PText", defaultText, parameter),
                                kind.title);
}

// All images present have the same size (the first present sets it).
bool SameSize(const ZAVListPtrZAVPrintImage& images) {
  const ZAVPrintImage* previous = nullptr;
  for (int i = 1; i <= images.Size(); ++i) {
    const ZAVPrintImage* image = images[i];
    if (!image) continue;
    if (previous && (image->GetWidth() != previous->GetWidth() || image->GetHeight() != previous->GetHeight()))
      return false;
    previous = image;
  }
  return true;
}

bool HoldsSheetVariable(const ZAVUnicodeString& path) {
  return path.Str().find(ZAVPrintSheetVariable) != std::string::npos;
}

// The name a file path stands for once the print log's sheet number is in the
// environment: expanded, made real when it exists, and redirected during a replayed
// test run (the recorded paths name the recording machine's output folder).
ZAVUnicodeString TestedName(const ZAVUnicodeString& path) {
  ZAVUnicodeString tested = path;
  if (!tested.IsEmpty()) {
    tested = ZAVExpandString(tested);
    // A name ending in "/" names no file, whatever folder it names; so does a name
    // whose variables expand to nothing.
    if (tested.IsEmpty() || tested.Str().back() == '/') return tested;
    ZAVUnicodeString real = ZAVGetRealPath(tested);
    if (!real.IsEmpty()) tested = real;
  }
  ZAVRecord* record = ZAVRecord::GetMain();
  if (record && record->IsReplay()) {
    const std::string& s = tested.Str();
    size_t at = s.rfind("rt_x86");
    if (at == std::string::npos) at = s.rfind("rt_x64");
    if (at != std::string::npos)
      tested = ZAVUnicodeString(ZAVGetEnv("WRX_QTV_OUT") + "/" + s.substr(at + std::string("rt_x86").size()));
  }
  return tested;
}

// The tested name of the file of sheet `sheet`.
ZAVUnicodeString TestedNameOfSheet(ZAVPrintLogManager* log, const ZAVUnicodeString& path, int sheet) {
  log->SetDocumentSheetNumber(sheet);
  log->SetEnvironment();
  return TestedName(path);
}

// The file may be written: its name can reach the file system (no NUL byte), when it
// exists it is a writable file (not a folder), and its folder is writable.
bool Writable(const ZAVUnicodeString& tested) {
  if (!ZAVIsValidPath(tested)) return false;
  std::error_code error;
  if (std::filesystem::is_directory(tested.Str(), error)) return false;
  ZAVUnicodeString folder, name;
  ZAVSplitPath(tested, folder, name);
  if (folder.IsEmpty()) folder = ".";
  if (_ZAVFileAccess(tested, 0) == 0 && _ZAVFileAccess(tested, 2) != 0) return false;
  return _ZAVFileAccess(folder, 2) == 0;
}

}  // namespace

// What every exit of a request undoes, whichever way it leaves: the viewer hears the
// end of publishing when it heard the beginning, error collection ends, the captured
// rectangle shows again, and the print log goes. The device is held by the request.
struct l_ZAVPrintDialog::RequestEnd {
  l_ZAVPrintDialog& dialog;
  bool published = false, rectangleDetached = false, collecting = false;
  ~RequestEnd() {
    if (published && dialog._viewer)
      dialog._viewer->GetCallbackManager().DispatchCallbacks(ZAVViewer::VIEWER_END_PUBLISH, dialog._viewer, nullptr);
    if (collecting) {
      ZAVPrintPropertiesManager::SetOnErrorAction(0);
      ZAVPrintPropertiesManager::ClearInfo();
    }
    if (rectangleDetached) dialog.AttachAreaRectangle();
    ZAVPrintLogManager::DestroyInstance();
  }
};

int l_ZAVPrintDialog::CheckFileName(const ZAVUnicodeString& tested) {
  ZAVUnicodeString folder, name;
  ZAVSplitPath(tested, folder, name);
  if (name.IsEmpty()) {
    ShowBox(_envelope, kEmptyFilename, "The filename is empty. Please enter a valid name.", &name);
    return 0;
  }
  const std::string& s = name.Str();
  // A name that is only an extension (".pdf") wins over illegal characters (".p*f").
  if (s.find('.') == 0 && s.rfind('.') == 0) {
    ShowBox(_envelope, kInvalidFilename, "A filename cannot just be a file extension. Please rename your file.",
            &name);
    return 0;
  }
  if (s.find_first_of(kIllegalCharacters) != std::string::npos) {
    ShowBox(_envelope, kIllegalCharactersBox,
            "/p1 is not a valid filename.\nPlease remove any illegal character from this list: \\ / : * ? \" < > |",
            &name);
    return 0;
  }
  return 1;
}

int l_ZAVPrintDialog::CheckWriteAccess(const ZAVUnicodeString& tested) {
  if (Writable(tested)) return 1;
  ShowBox(_envelope, kCannotPrintToFile, "Cannot write to file /p1", &tested);
  return 0;
}

int l_ZAVPrintDialog::AskReplace(const ZAVUnicodeString& tested) {
  return ShowBox(_envelope, kReplaceFile, "/p1 already exists.\nDo you want to replace it?", &tested) ==
         ZAVDlgNotifyYes;
}

void l_ZAVPrintDialog::DetachAreaRectangle() {
  if (_areaFrame) _areaFrame->DetachRectangle();
}

void l_ZAVPrintDialog::AttachAreaRectangle() {
  if (_areaFrame) _areaFrame->AttachRectangle();
}

int l_ZAVPrintDialog::DoPrint() {
  ZAVPrintImage* current = _manager ? _manager->GetCurrentImage() : nullptr;
  if (_application) _application->SetBusyCursor(1);  // the toolkit resets it when the user action ends
  // A count no int can hold prints nothing rather than some other count.
  const std::optional<int> copies = _copiesSpinner ? ZAVPrintIntFromReal(_copiesSpinner->GetValue()) : 1;
  if (!copies) return 0;
  if (!_printerPanel) return 0;
  const ZAVPrinter printer = _printerPanel->GetCurrentPrinter();
  if (printer.IsEmpty()) return 0;

  RequestEnd end{*this};
  const bool toFile = _printerPanel->GetPrintToFileState() == ZAVDlgCheck;
  const bool oneFileOption = _printerPanel->GetPrintToOneFile() == 1;
  ZAVUnicodeString path;  // as the user gave it
  if (toFile) {
    _printerPanel->GetPrintToFilePath(path);
    ZAVPrintLogManager* log = ZAVPrintLogManager::GetInstance();
    log->SetDocumentSheetsCount(1);
    const ZAVUnicodeString tested = TestedNameOfSheet(log, path, 1);
    if (!CheckFileName(tested) || !CheckWriteAccess(tested)) return 0;
    // With the sheet number in the name every file of the job is checked below,
    // once the sheets are known.
    if (!HoldsSheetVariable(path) && ZAVFileStat(tested) == 0 && !AskReplace(tested)) return 0;
  }

  if (_corner1.x != _corner2.x && _corner1.y != _corner2.y) {
    DetachAreaRectangle();
    end.rectangleDetached = true;
  }
  ZAVListPtrZAVPrintImage* images = GetImagesToPrint();
  ZAVPrintPropertiesManager::SetOnErrorAction(1);
  ZAVPrintPropertiesManager::ClearInfo();
  end.collecting = true;
  if (_viewer) {
    auto* publish = new ZAVPublishNotification(1, 1);
    _viewer->GetCallbackManager().DispatchCallbacks(ZAVViewer::VIEWER_BEGIN_PUBLISH, _viewer, publish, publish);
    publish->Release();
    end.published = true;
  }

  int result = 0;
  TileImages tiled;
  const bool tiling = ZAVDlgHelpers::IsChecked(_tilingCheck);
  if (tiling && images && images->Size() > 0) {
    InitTileParameters();
    // Each image is cut into its kept cells, in the order of the images; a sheet
    // image that cannot be made keeps its place, so the removed flags stay with
    // their sheets.
    for (int i = 1; i <= images->Size() && _tileParameters; ++i) {
      ZAVPrint2DRepSupportImage* sheet = Build2DRepImage((*images)[i], _parameters);
      tiled.sheets.push_back(sheet);
      std::unique_ptr<ZAVListPtrZAVPrint2DRepSupportImage> tiles(BuildTileImages(sheet, i - 1, *_tileParameters));
      for (int t = 1; tiles && t <= tiles->Size(); ++t) tiled.tiles.Append((*tiles)[t]);
    }
    images = &tiled.tiles;
  }
  // Nothing to print (no manager, a range that names no sheet, no tile kept) sends
  // nothing.
  if (images && images->Size() > 0) {
    const int count = images->Size();
    const bool severalToFile = count > 1 && toFile;
    // What a device writes for a system printer is a document of pages.
    ZAVPrintFileGenerator* generator = printer.GetGenerator();
    const bool oneFilePossible = !printer.IsDriverUnix() || (generator && generator->CanSaveInOneFile());
    // One file asked of a driver that writes one image a file: the sheet number stays
    // in the name, so that each sheet keeps its own file.
    const bool cannotOneFile = severalToFile && oneFileOption && !oneFilePossible;
    ZAVUnicodeString devicePath = path;  // what the file device writes to
    if (toFile && oneFileOption && !cannotOneFile && HoldsSheetVariable(path)) {
      devicePath = ZAVPrintReplaceText(path, ZAVPrintSheetVariable, "");
      ShowBox(_envelope, kWildCharWarning,
              "The use of wildchar '*' is not compatible with option 'Print to one file'.\nWildchar '*' will be "
              "ignored.");
    }
    // Several images to a file: one file, or one file per sheet.
    if (severalToFile) {
      _parameters.SetSaveInOneFile(0);
      if (oneFileOption) {
        if (oneFilePossible)
          _parameters.SetSaveInOneFile(1);
        else
          ShowBox(_envelope, kPrintToOneFileWarning,
                  "The current driver doesn't support the print of several images into a single file.");
      }
      if (_parameters.GetSaveInOneFile() == 0 && !HoldsSheetVariable(devicePath) &&
          ShowBox(_envelope, kPrintToFileWarning,
                  "Only one file will be generated, use wildchar character '*' to indicate the number of the "
                  "sheet.\n Click Cancel to abort print job, Ok to process anyway") != ZAVDlgNotifyOK)
        return 0;
    }
    // A driver that cannot write several images into one file gets them sheet by
    // sheet, as the two warnings told the user; otherwise the option decides.
    _parameters.SetSaveInOneFile(oneFileOption && !cannotOneFile ? 1 : 0);
    // The one file the warning announced holds every sheet where the output holds
    // pages: sent one call a sheet, each sheet would replace the one before.
    const bool sheetsIntoOneFile = severalToFile && oneFilePossible && !HoldsSheetVariable(devicePath);

    ZAVSmartPtr<ZAVPrinterDevice> device = ZAVSmartPtr<ZAVPrinterDevice>::Adopt(
        toFile ? new ZAVPrinterDevice(printer, devicePath) : new ZAVPrinterDevice(printer));
    if (!toFile) device->SetCopies(*copies);
    if (current) device->SetDocumentName(current->GetDescription());

    ZAVPrintParameters job = _parameters;
    if (sheetsIntoOneFile) job.SetSaveInOneFile(1);
    if (tiling) {
      // A tile is already at its printed size: it prints as it is, from the tile
      // position.
      job.SetScale(1.f);
      job.SetRotation(0);
      job.SetMapToPaper(0);
      job.SetWhitePixel(0);
      job.SetTextBlanking(0);
      if (ZAVPrintVisuParameters* visu = job.GetVisuParameters(); visu && visu->GetPrintRenderMode() != 2)
        visu->SetPrintRenderMode(1);
      ZAVPrintPropertiesManager::SetTilingEnable(1);
      tiled.tilingEnabled = true;
    }
    const bool windowsDirect = !toFile && !printer.IsDriverUnix();
    const bool oneJob = job.GetSaveInOneFile() == 1 || (windowsDirect && SameSize(*images));
    ZAVPrintLogManager* log = ZAVPrintLogManager::GetInstance();

    // Files of later sheets are not replaced unasked: every file the job will write
    // is checked before anything is sent, and one question covers those that exist.
    if (toFile && HoldsSheetVariable(path)) {
      const int files = oneJob || !HoldsSheetVariable(devicePath) ? 1 : count;
      ZAVUnicodeString firstExisting;
      for (int sheet = 1; sheet <= files; ++sheet) {
        const ZAVUnicodeString tested = TestedNameOfSheet(log, devicePath, sheet);
        if (!CheckWriteAccess(tested)) return 0;
        if (firstExisting.IsEmpty() && ZAVFileStat(tested) == 0) firstExisting = tested;
      }
      if (!firstExisting.IsEmpty() && !AskReplace(firstExisting)) return 0;
    }

    if (ZAVIsEnvSet("QTVPrint_DISABLE_WHITEBG") && _viewer) {
      float r, g, b;
      _viewer->GetBackgroundColor(r, g, b);
      job.SetBackgroundColor(r, g, b);
    }
    log->SetDocumentSheetsCount(count);
    log->SetDocumentSheetNumber(1);
    if (current) log->BeginPrintout(current->GetDescription(), device.get(), job);
    if (oneJob) {
      std::fprintf(stderr, "parameters.GetSaveI&nOneFile() = %d\n", job.GetSaveInOneFile());
      std::fprintf(stderr, "Sending %d pages to printer\n", count);
      result = device->Print(*images, job);
    } else {
      for (int i = 1; i <= count; ++i) {
        log->SetDocumentSheetNumber(i);
        ZAVPrintImage* image = (*images)[i];
        if (_envelope && image) {
          std::fprintf(stderr, "Sending page number %d to printer\n", i);
          result = _envelope->Print(image, device.get(), job);
        }
        if (!result) break;
      }
    }
    log->EndPrintout(result);
  }

  if (end.published) {
    _viewer->GetCallbackManager().DispatchCallbacks(ZAVViewer::VIEWER_END_PUBLISH, _viewer, nullptr);
    end.published = false;
  }
  ZAVUnicodeString messages;
  bool memoryProblem = false, problems = false;
  for (int i = 1; i <= ZAVPrintPropertiesManager::GetNbInfo(); ++i) {
    switch (ZAVPrintPropertiesManager::GetInfoType(i)) {
      case 1:
        messages += ZAVPrintPropertiesManager::GetInfoMsg(i) + "\n";
        problems = true;
        break;
      case 2:
        if (messages.IsEmpty()) {
          messages += ZAVDlgHelpers::Text(_envelope, "LowMemoryError", kLowMemoryDefault) + "\n";
        }
        memoryProblem = problems = true;
        break;
      default:
        break;
    }
  }
  if (memoryProblem) result = 0;
  ZAVPrintPropertiesManager::SetOnErrorAction(0);
  ZAVPrintPropertiesManager::ClearInfo();
  end.collecting = false;
  if (end.rectangleDetached) {
    AttachAreaRectangle();
    end.rectangleDetached = false;
  }
  if (!result && problems && _envelope) ZAVDlgHelpers::ShowBox(_envelope, "PrintFailed", kErrorBox, messages, "Print");
  return result;
}

int l_ZAVPrintDialog::ReportPrintProblems() {
  ZAVUnicodeString messages;
  bool memoryProblem = false;
  for (int i = 1; i <= ZAVPrintPropertiesManager::GetNbInfo(); ++i) {
    const int type = ZAVPrintPropertiesManager::GetInfoType(i);
    if (type == 1) messages += ZAVPrintPropertiesManager::GetInfoMsg(i) + "\n";
    if (type == 2) memoryProblem = true;
  }
  const bool problems = !messages.IsEmpty() || memoryProblem;
  if (problems && _application) {
    ZAVUnicodeString text;
    if (memoryProblem) text = ZAVDlgHelpers::Text(_envelope, "MemoryWarning", kMemoryWarningDefault);
    if (!messages.IsEmpty()) {
      if (!text.IsEmpty()) text += "\n";
      text += messages;
    }
    ZAVDlgHelpers::ShowBox(_envelope, "PrintFailed", kErrorBox, text, "Print");
    _application->UpdateDisplay();
  }
  ZAVPrintPropertiesManager::SetOnErrorAction(0);
  ZAVPrintPropertiesManager::ClearInfo();
  return problems ? 1 : 0;
}
