#pragma once
// The value editors, in the order their builder late types are entered, right after the
// panel model's block: ZAV_VID_PANEL_EDITORS_LIST(X) calls X(EditorClass) once each.
#define ZAV_VID_PANEL_EDITORS_LIST(X)                                  \
  X(ZAVVidCtlTweakerZAVPrtAdvancedConfigurationK7PrintPluginDriverPath) \
  X(ZAVVidCtlTweakerZAVPrtFilePathLogo)                                 \
  X(ZAVVidCtlTweakerZAVPrtFilePathPrintToFile)                          \
  X(ZAVVidCtlTweakerZAVPrtHPGLThicknessPrinting)                        \
  X(ZAVVidCtlTweakerZAVPrtIcon)                                         \
  X(ZAVVidCtlTweakerZAVPrtMarginLayout)                                 \
  X(ZAVVidCtlTweakerZAVPrtPaperOrientation)                             \
  X(ZAVVidCtlTweakerZAVPrtPreviewCtl)                                   \
  X(ZAVVidCtlTweakerZAVPrtPrinterPropertiesCustomScript)                \
  X(ZAVVidCtlTweakerZAVPrtSheetRange)
