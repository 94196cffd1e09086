#pragma once
// ZAVPrintPropertiesManager: collects the problems the printing core meets while
// SetOnErrorAction(1) is in force, for the print dialog to show in one box.
// Problem types: 1 a message, 2 not enough memory. Class-wide; positions 1-based.
#include "ZAVUnicodeString.h"

class ZAV_EXPORT ZAVPrintPropertiesManager {
public:
  static void SetOnErrorAction(int collect);
  static int GetOnErrorAction();
  // Called where a problem arises; kept only while collecting.
  static void AddInfo(int type, const ZAVUnicodeString& message);
  static void ClearInfo();
  static int GetNbInfo();
  static int GetInfoType(int position);  // 0 outside 1..GetNbInfo()
  static ZAVUnicodeString GetInfoMsg(int position);

  // Settings of the print in progress.
  static void SetTilingEnable(int on);
  static int GetTilingEnable();
  static void SetStrokeFontPrintRatio(double ratio);
  static double GetStrokeFontPrintRatio();
  static void SetCurrentPrintingApplication(int application);
  static int GetCurrentPrintingApplication();

  // Forgets everything (tests).
  static void Reset();
};
