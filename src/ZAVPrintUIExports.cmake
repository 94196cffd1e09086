# The names libZAVPrintUI.so exports: the classes and functions other libraries of
# the platform construct or call directly, and the factories the dictionary and the
# styled-panel framework find by name. The linker hides every other name (a version
# script written from these two lists), so what a header declares with ZAV_EXPORT
# for its own module, and what the compiler instantiates of the platform's
# templates, stays inside the library.
#
# Classes: a name, or a glob on the demangled class name; each exports its members,
# its nested classes, its vtable and type information.
set(ZAV_EXPORTED_CLASSES
  # The print dialog.
  ZAVPrintDialog ZAVPrintDraftingDialog ZAVPrinterDialog ZAVPrintPageSetupDialog ZAVPrintPageLayoutDialog
  ZAVPrintPositionDialog ZAVPrintPreviewDialog ZAVPrintRangeDialog ZAVPrintOptionsDialog ZAVColorOptionsFrame
  ZAVPrintViewerDialog ZAVPrintImageViewerDialog ZAVVelorinFeedbackImpl ZAVListPtrZAVPrint2DRepSupportImage
  # Printers and print formats.
  ZAVPrinterManagerDialog ZAVPrinterManagerFrame ZAVPrinterConfigureDialog ZAVAddPrinterDialog
  ZAVDlgSettingsMultiList ZAVICCProfilesFrame ZAVSVGImportDialog ZAVVectorImageDlgInfo ZAVImage
  # The print panel model: the settings items, the value types with their shared
  # bases, their boxing classes, the form access helper and the enumerations' scope.
  ZAVPrt*Item ZAVPrtIcon ZAVPrtMarginLayout ZAVPrtPaperOrientation ZAVPrtPreviewCtl
  ZAVPrtPrinterPropertiesCustomScript ZAVPrtSheetRange ZAVPrtFilePathLogo ZAVPrtFilePathPrintToFile
  ZAVPrtHPGLThicknessPrinting ZAVPrtAdvancedConfigurationK7PrintPluginDriverPath
  ZAVBoxingOf* ZAVPrtFormAccessHelper ZAVPrtEnumDeclare
  # The editors and previews.
  ZAVVidCtlTweaker* ZAVPrtImagePreview ZAVMultimedia2DRasterizerUIWidget)

# Class templates, whose instantiations are exported as the classes are. The
# linker's globs cannot name "<": "?" stands for it.
set(ZAV_EXPORTED_TEMPLATES
  # The value types' shared bases.
  ZAVPrtFlagPair ZAVPrtFilePath)

# Single members of classes that are not exported themselves (demangled globs).
set(ZAV_EXPORTED_MEMBERS
  # The element-behaviours adaptors' meta-classes, which the editors ask for.
  TIEZAVICAfr*::MetaObject*)

# Plain (extern "C") names: globs on the symbol.
set(ZAV_EXPORTED_FUNCTIONS
  # Every late type's factory, and the adaptor and registration factories.
  fctCreate* CreateTIE* CreateBOA*
  # The capture entry points and the page-list parser.
  LaunchPrintForCapture LaunchPrintPropertiesForCapture CreateViewerImageForCapture StringAnalyzeForMultiDocPrinting
  # The enumerations' labels, factories and serializers, and the value types' unstreamers.
  ZAVSYP*)

# Writes the version script of those names to `file`. A demangled name holds spaces
# ("vtable for X"), which an unquoted glob cannot: "?" stands for them.
function(zav_write_export_map file)
  set(map "{\n  global:\n    extern \"C\" {\n")
  foreach(name ${ZAV_EXPORTED_FUNCTIONS})
    string(APPEND map "      ${name};\n")
  endforeach()
  string(APPEND map "    };\n    extern \"C++\" {\n")
  foreach(class ${ZAV_EXPORTED_CLASSES})
    # Members and nested classes; vtable, VTT, type information and guard
    # variables; thunks.
    foreach(glob "${class}::*" "*?for?${class}" "*?for?${class}::*" "*?to?${class}::*")
      string(APPEND map "      ${glob};\n")
    endforeach()
  endforeach()
  foreach(template ${ZAV_EXPORTED_TEMPLATES})
    foreach(glob "${template}?*" "*?for?${template}?*" "*?to?${template}?*")
      string(APPEND map "      ${glob};\n")
    endforeach()
  endforeach()
  foreach(member ${ZAV_EXPORTED_MEMBERS})
    string(APPEND map "      ${member};\n")
  endforeach()
  string(APPEND map "    };\n  local: *;\n};\n")
  file(GENERATE OUTPUT ${file} CONTENT "${map}")
endfunction()
