// Print devices: the journal of jobs, and the files a device on a path writes (see
// the header for where a job goes and how its files are named).
#include "ZAVPrinterDevice.h"
#include "ZAVPrintCoreTestControl.h"

#include "ZAVPrintFileGenerator.h"

#include "ZAVClassReset.h"
#include "ZAVDictionary.h"
#include "ZAVEnvironment.h"
#include "ZAVPrintLogManager.h"
#include "ZAVPrintPropertiesManager.h"
#include "ZAVPrintWriter.h"
#include "ZAVTemporaryFiles.h"
#include "ZAVVelorinFeedback.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <string_view>
#include <unistd.h>

ZAV_IMPLEMENT_CLASS(ZAVPrintDevice, ZAVBaseUnknown, "PrintCore")
ZAV_IMPLEMENT_CLASS(ZAVPrinterDevice, ZAVPrintDevice, "PrintCore")

namespace {

std::vector<ZAVPrintJobRecord>& Journal() {
  static auto* journal = new std::vector<ZAVPrintJobRecord>;
  return *journal;
}

struct InjectedFailure {
  bool armed = false;
  int type = 0, succeeds = 0;
  ZAVUnicodeString message;
};
InjectedFailure g_failure;

constexpr std::string_view kSheetVariable = "${ZAVPRT_DOC_SHEETS_NUM}";

// The name of file `index` (0-based) of a job whose first sheet is `first`.
std::string FileName(std::string path, int first, size_t index, bool severalFiles) {
  const std::string number = std::to_string(first + static_cast<long>(index));
  bool numbered = false;
  for (size_t at = path.find(kSheetVariable); at != std::string::npos; at = path.find(kSheetVariable, at)) {
    path.replace(at, kSheetVariable.size(), number);
    at += number.size();
    numbered = true;
  }
  if (severalFiles && index > 0 && !numbered) {
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    const size_t at = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1) ? dot : path.size();
    path.insert(at, "_" + number);
  }
  return ZAVExpandString(path).Str();
}

// A job's file is written as a hidden ".zavprint-<pid>-<n>.part" beside it.
constexpr ZAVTemporaryFileForm kPartFile{".zavprint-", '-', ".part"};

// Writes a complete file or nothing: a new temporary file beside it, renamed at the end.
class FileOutput {
public:
  bool Open(const std::string& path, std::string& error) {
    _path = path;
    if (const int refused = ZAVCheckFileAccessHook(path, 2)) return Fail(refused, error);
    // A short hidden name in the same folder, so the rename stays on one file system
    // and a long final name never makes it too long; O_EXCL makes each one new.
    ZAVUnicodeString folder, name;
    ZAVSplitPath(path, folder, name);
    if (folder.IsEmpty()) folder = ZAVUnicodeString(".");
    // What killed jobs left in this folder goes first.
    ZAVSweepTemporaryFiles(folder.Str(), kPartFile, ZAVSweep::OfEndedProcesses);
    for (unsigned attempt = 0; attempt < 100 && _fd < 0; ++attempt) {
      _temporary = ZAVMakePath(folder, ZAVUnicodeString(ZAVTemporaryFileName(kPartFile, attempt))).Str();
      _fd = open(_temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
      if (_fd < 0 && errno != EEXIST) return Fail(errno, error);
    }
    if (_fd < 0) return Fail(EEXIST, error);
    _buffer.reserve(kBufferSize);
    return true;
  }
  // Writers hand over their bytes in many small pieces: they are gathered and
  // written a buffer at a time.
  bool Write(const unsigned char* data, size_t size) {
    if (_error != 0) return false;
    if (_buffer.size() + size > kBufferSize && !Flush()) return false;
    if (size >= kBufferSize) return WriteAll(data, size);
    _buffer.insert(_buffer.end(), data, data + size);
    return true;
  }
  // The next bytes go at that offset from the start (the temporary file's).
  bool Seek(uint64_t offset) {
    if (_error != 0 || !Flush()) return false;
    if (lseek(_fd, static_cast<off_t>(offset), SEEK_SET) == static_cast<off_t>(offset)) return true;
    _error = errno;
    return false;
  }
  bool Commit(std::string& error) {
    Flush();
    const int closed = close(_fd);
    _fd = -1;
    if (_error == 0 && closed != 0) _error = errno;
    if (_error == 0 && rename(_temporary.c_str(), _path.c_str()) != 0) _error = errno;
    if (_error != 0) return Fail(_error, error);
    _temporary.clear();
    return true;
  }
  // When writing failed: the reason, as Open and Commit give it.
  bool WriteFailed(std::string& error) const { return _error != 0 && !Fail(_error, error); }
  ~FileOutput() {
    if (_fd >= 0) close(_fd);
    if (!_temporary.empty()) unlink(_temporary.c_str());
  }

private:
  static constexpr size_t kBufferSize = 64 * 1024;

  bool Flush() {
    const bool written = WriteAll(_buffer.data(), _buffer.size());
    _buffer.clear();
    return written;
  }
  bool WriteAll(const unsigned char* data, size_t size) {
    while (size && _error == 0) {
      const ssize_t n = write(_fd, data, size);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        _error = n < 0 ? errno : EIO;
        break;
      }
      data += n;
      size -= static_cast<size_t>(n);
    }
    return _error == 0;
  }
  bool Fail(int code, std::string& error) const {
    error = "Cannot write to file " + _path + ": " + std::strerror(code) + ".";
    return false;
  }
  std::string _path, _temporary;
  std::vector<unsigned char> _buffer;
  int _fd = -1;
  int _error = 0;
};

// The engine's feedback while a job's files are written: made by its late type when
// the print user interface entered it (none otherwise), the progress window opened
// at the start, moved after each file and closed at the end, whatever the end.
class JobFeedback {
public:
  JobFeedback() : _feedback(static_cast<ZAVVelorinFeedback*>(ZAVCreateLateType("ZAVVelorinFeedbackImpl"))) {
    if (_feedback) _feedback->CreateProgessBar();
  }
  void FileDone(size_t done, size_t total) {
    if (!_feedback || total == 0) return;
    _feedback->SetProgressBarPos(static_cast<int>(done * 100 / total));
    _feedback->UpdateDisplay();
  }
  ~JobFeedback() {
    if (_feedback) _feedback->CloseProgressBar();
  }
  JobFeedback(const JobFeedback&) = delete;
  JobFeedback& operator=(const JobFeedback&) = delete;

private:
  std::unique_ptr<ZAVVelorinFeedback> _feedback;
};

bool Report(int type, const std::string& message) {
  ZAVPrintPropertiesManager::AddInfo(type, message);
  return false;
}

}  // namespace

void ZAVPrintCoreTestControl::FailNextJob(int problemType, const ZAVUnicodeString& message, int succeeds) {
  g_failure = {true, problemType, succeeds, message};
}

const std::vector<ZAVPrintJobRecord>& ZAVPrintDevice::GetJournal() { return Journal(); }
void ZAVPrintDevice::ClearJournal() {
  Journal().clear();
  g_failure = InjectedFailure();
}

bool ZAVPrintDevice::Deliver(const ZAVListPtrZAVPrintImage&, const ZAVPrintParameters&, ZAVPrintJobRecord&) const {
  return true;
}

int ZAVPrintDevice::Print(const ZAVListPtrZAVPrintImage& images, const ZAVPrintParameters& parameters) {
  ZAVPrintJobRecord job = DescribeJob();
  for (int i = 1; i <= images.Size(); ++i)
    if (images[i]) job.images.push_back(images[i]->GetDescription());
  if (job.images.empty()) return 0;
  if (g_failure.armed) {
    g_failure.armed = false;
    ZAVPrintPropertiesManager::AddInfo(g_failure.type, g_failure.message);
    if (!g_failure.succeeds) return 0;
  }
  job.parameters = parameters;
  if (!Deliver(images, parameters, job)) return 0;
  Journal().push_back(std::move(job));
  return 1;
}

int ZAVPrintDevice::Print(ZAVPrintImage* image, const ZAVPrintParameters& parameters) {
  ZAVListPtrZAVPrintImage one;
  one.Append(image);
  return Print(one, parameters);
}

ZAVPrinterDevice::ZAVPrinterDevice() = default;
ZAVPrinterDevice::ZAVPrinterDevice(const ZAVPrinter& printer) : _printer(printer) {}
ZAVPrinterDevice::ZAVPrinterDevice(const ZAVPrinter& printer, const ZAVUnicodeString& path)
    : _printer(printer), _path(path) {}

int ZAVPrinterDevice::Print(const ZAVListPtrZAVPrintImage& images, const ZAVPrintParameters& parameters) {
  if (_printer.IsEmpty()) return 0;
  return ZAVPrintDevice::Print(images, parameters);
}

ZAVPrintJobRecord ZAVPrinterDevice::DescribeJob() const {
  ZAVPrintJobRecord job;
  job.printer = _printer.GetDescription();
  job.path = _path;
  job.documentName = _documentName;
  job.copies = _copies;
  return job;
}

bool ZAVPrinterDevice::Deliver(const ZAVListPtrZAVPrintImage& images, const ZAVPrintParameters& parameters,
                               ZAVPrintJobRecord& job) const {
  if (_path.IsEmpty()) return true;  // to the printer: the journal is all there is
  std::unique_ptr<ZAVPrintWriter> writer = ZAVPrintWriter::Make(_printer.GetLanguage());
  if (!writer) writer = ZAVPrintWriter::Make("PDF");
  const ZAVPrintFileGenerator* generator = _printer.GetGenerator();
  writer->SetDriverProperties(generator ? generator->GetDriverProperties() : nullptr);

  std::vector<ZAVPrintPage> pages;
  for (int i = 1; i <= images.Size(); ++i) {
    ZAVPrintImage* image = images[i];
    if (!image) continue;
    // An image of several pages prints each of them, each placed on its own sheet.
    for (int k = 1; k <= image->GetPageCount(); ++k) {
      const ZAVPrintImage* page = image->GetPage(k);
      std::string why;
      std::optional<ZAVPrintPlacement> placement =
          ZAVComputePrintPlacement(parameters, page->GetWidth(), page->GetHeight(), &why);
      if (!placement) return Report(1, "Cannot print " + page->GetDescription().Str() + ": " + why);
      pages.push_back({page, *placement});
    }
  }

  const ZAVPrintLogManager* log = ZAVPrintLogManager::FindInstance();
  const int first = log && log->GetDocumentSheetNumber() > 0 ? log->GetDocumentSheetNumber() : 1;
  const bool severalFiles = !writer->HoldsSeveralPages() && pages.size() > 1;
  const size_t fileCount = writer->HoldsSeveralPages() ? 1 : pages.size();
  JobFeedback feedback;
  for (size_t f = 0; f < fileCount; ++f) {
    const std::string path = FileName(_path.Str(), first, f, severalFiles);
    if (!ZAVIsValidPath(path)) return Report(1, "Cannot write to file " + path + ": the name is not valid.");
    std::vector<ZAVPrintPage> filePages;
    if (writer->HoldsSeveralPages()) filePages = pages;
    else filePages = {pages[f]};
    FileOutput file;
    std::string error;
    if (!file.Open(path, error)) return Report(1, error);
    ZAVPrintWriteProblem problem;
    const ZAVPrintSink sink = [&file](const unsigned char* data, size_t size) { return file.Write(data, size); };
    writer->SetSeek([&file](uint64_t offset) { return file.Seek(offset); });
    if (!writer->Write(filePages, parameters, sink, problem)) {
      // The file's own reason (a full disk, say) tells the user more than the writer's.
      if (file.WriteFailed(error)) return Report(1, error);
      return Report(problem.type, problem.message);
    }
    if (!file.Commit(error)) return Report(1, error);
    job.files.emplace_back(path);
    feedback.FileDone(f + 1, fileCount);
  }
  return true;
}

namespace {
const ZAVClassReset s_journalReset("ZAVPrintDevice", [] { ZAVPrintDevice::ClearJournal(); });
}  // namespace
