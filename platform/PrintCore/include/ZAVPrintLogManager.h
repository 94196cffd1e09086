#pragma once
// ZAVPrintLogManager: the log of the print request in progress, one for the process.
// It knows how many sheets the document has and which one is being printed, and
// makes that number the value of "${ZAVPRT_DOC_SHEETS_NUM}" (SetEnvironment) so
// that file paths expanded afterwards name the sheet's file.
#include "ZAVPrintParameters.h"
#include <vector>

class ZAVPrintDevice;

class ZAV_EXPORT ZAVPrintLogManager {
public:
  static ZAVPrintLogManager* GetInstance();
  static void DestroyInstance();
  // The instance when one exists, else null (nothing is made).
  static ZAVPrintLogManager* FindInstance();

  void SetDocumentSheetsCount(int count) { _sheetsCount = count; }
  int GetDocumentSheetsCount() const { return _sheetsCount; }
  void SetDocumentSheetNumber(int number) { _sheetNumber = number; }
  int GetDocumentSheetNumber() const { return _sheetNumber; }
  // The variable ZAVPRT_DOC_SHEETS_NUM takes the sheet number last set.
  void SetEnvironment();

  void BeginPrintout(const ZAVUnicodeString& description, ZAVPrintDevice* device, const ZAVPrintParameters& parameters);
  void EndPrintout(int result);

  // What was logged, one line per event ("begin <description>", "end <result>").
  const std::vector<std::string>& GetEvents() const { return _events; }

private:
  int _sheetsCount = 0, _sheetNumber = 0;
  std::vector<std::string> _events;
};
