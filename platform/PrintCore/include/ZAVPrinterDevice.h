#pragma once
// Print devices.
//
// Where a job goes:
// - A ZAVPrinterDevice made without a printer prints nothing: every job fails.
// - Made on a printer alone, it sends the job to that printer. The stand-in has no
//   print queues: the job is entered in the journal and no file is written, so that
//   printing to a printer never writes into the working folder or anywhere else.
// - Made on a printer and a path, it writes the job into files there, in the
//   printer's language (ZAVPrintWriter.h); a printer whose language has no writer
//   (a system or external printer printing to a file) writes PDF, the document
//   language of Linux print queues.
//
// The files of a job: a language that holds several pages (PDF, EPS, CGM) writes
// all the images of a job into one file, one page each; any other writes one file
// per image. An image of several pages (ZAVPrintImage::AddPage) counts as that many
// images, in page order. In the path, "${ZAVPRT_DOC_SHEETS_NUM}" stands for the sheet number:
// the print log's sheet number (ZAVPrintLogManager) for the job's first image, or 1
// without a print log, counting up for each further file of the job; a job of
// several one-image files whose path has no sheet number names the later files with
// "_<number>" before the extension, so no file of the job overwrites another. Other
// environment variables are then expanded (ZAVExpandString).
//
// Each file is written beside its final name under a hidden temporary name
// ".zavprint-<pid>-<n>.part" (made new, never through a link) and renamed only when
// it is complete, so a failed job leaves no half file and an existing file is
// replaced whole; the temporary files a killed job left in the folder are removed
// when the next file is written there (ZAVTemporaryFiles.h). The file access hook
// (ZAVEnvironment.h) is asked for each file. A job that cannot be placed or written
// fails: the reason goes to the print properties manager (type 1 a message, type 2
// not enough memory, such as a raster beyond ZAVPrintRasterLimits) and Print answers
// 0; files the job completed before the failure stay.
//
// While a device writes a job's files it drives the print engine's feedback
// (ZAVVelorinFeedback.h), when the print user interface entered its late type: a
// progress window from 0 to 100, moved after each file.
//
// Every job a device completes is entered in the class-wide journal, which the host
// reports and the tests read: which printer or file, copies, document name, the
// images, the parameters and the files written.
#include "ZAVPrintImage.h"
#include "ZAVPrintParameters.h"
#include "ZAVPrinter.h"
#include <vector>

struct ZAV_EXPORT ZAVPrintJobRecord {
  ZAVUnicodeString printer;      // the printer's description
  ZAVUnicodeString path;         // the file path as given, empty for a printer
  ZAVUnicodeString documentName;
  int copies = 1;
  std::vector<ZAVUnicodeString> images;  // descriptions, in order
  ZAVPrintParameters parameters;
  std::vector<ZAVUnicodeString> files;   // the files written, as expanded, in order
};

class ZAV_EXPORT ZAVPrintDevice : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVPrintDevice)
public:
  // Prints the images as one job; non-zero on success (0 for an empty list or no image).
  virtual int Print(const ZAVListPtrZAVPrintImage& images, const ZAVPrintParameters& parameters);
  // Prints one image as one job.
  virtual int Print(ZAVPrintImage* image, const ZAVPrintParameters& parameters);

  static const std::vector<ZAVPrintJobRecord>& GetJournal();
  static void ClearJournal();

protected:
  virtual ZAVPrintJobRecord DescribeJob() const = 0;
  // Delivers a job that is about to be journalled (writes its files); false when it
  // failed, the problem having been reported.
  virtual bool Deliver(const ZAVListPtrZAVPrintImage& images, const ZAVPrintParameters& parameters,
                       ZAVPrintJobRecord& job) const;
};

class ZAV_EXPORT ZAVPrinterDevice : public ZAVPrintDevice {
  ZAV_DECLARE_CLASS(ZAVPrinterDevice)
public:
  ZAVPrinterDevice();  // no printer: every print fails
  explicit ZAVPrinterDevice(const ZAVPrinter& printer);
  ZAVPrinterDevice(const ZAVPrinter& printer, const ZAVUnicodeString& path);

  void SetCopies(int copies) { _copies = copies; }
  int GetCopies() const { return _copies; }
  void SetDocumentName(const ZAVUnicodeString& name) { _documentName = name; }
  const ZAVPrinter& GetPrinter() const { return _printer; }
  const ZAVUnicodeString& GetPath() const { return _path; }

  int Print(const ZAVListPtrZAVPrintImage& images, const ZAVPrintParameters& parameters) override;
  using ZAVPrintDevice::Print;

protected:
  ZAVPrintJobRecord DescribeJob() const override;
  bool Deliver(const ZAVListPtrZAVPrintImage& images, const ZAVPrintParameters& parameters,
               ZAVPrintJobRecord& job) const override;

private:

  ZAVPrinter _printer;
  ZAVUnicodeString _path, _documentName;
  int _copies = 1;
};
