// The editors without events of their own:
//   ZAVVidCtlTweakerZAVPrtHPGLThicknessPrinting          model thickness or pen widths
//   ZAVVidCtlTweakerZAVPrtPaperOrientation               portrait or landscape
//   ZAVVidCtlTweakerZAVPrtIcon                           an icon's size, display and texture
//   ZAVVidCtlTweakerZAVPrtMarginLayout                   four margins and their bounds
//   ZAVVidCtlTweakerZAVPrtPrinterPropertiesCustomScript  a printer's custom print script
#include "ZAVVidCtlTweakerZAVPrtHPGLThicknessPrinting.h"
#include "ZAVVidCtlTweakerZAVPrtIcon.h"
#include "ZAVVidCtlTweakerZAVPrtMarginLayout.h"
#include "ZAVVidCtlTweakerZAVPrtPaperOrientation.h"
#include "ZAVVidCtlTweakerZAVPrtPrinterPropertiesCustomScript.h"

#include "ZAVBoxingOfZAVMathPoint2Df.h"
#include "ZAVBoxingOfZAVPrtHPGLThicknessPrinting.h"
#include "ZAVBoxingOfZAVPrtIcon.h"
#include "ZAVBoxingOfZAVPrtMarginLayout.h"
#include "ZAVBoxingOfZAVPrtPaperOrientation.h"
#include "ZAVBoxingOfZAVPrtPrinterPropertiesCustomScript.h"
#include "ZAVMsgCatalog.h"
#include "ZAVVidTweakerPattern.h"

// ---- flag pairs ----

ZAV_VID_DEFINE_TWEAKER(ZAVVidCtlTweakerZAVPrtHPGLThicknessPrinting, ZAVVidCtlTweakerZAVPrtHPGLThicknessPrinting_FIELDS,
                       ZAV_VID_NO_EVENTS)
ZAVVidCtlTweakerZAVPrtHPGLThicknessPrinting::ZAVVidCtlTweakerZAVPrtHPGLThicknessPrinting() {
  // The sheet's name is built from the boxed value type's name, as "Tweaker", that name, then
  // ".sypstyle"; renaming the type therefore calls for a sheet of the new name.
  SetStyleSheetName(StyleSheet());
}
// Runs when a whole value has been replaced, from SetValue or from Take. A setter for a single
// field does not come here: FieldChanged announces that field, "Value" and "TweakerData" itself.
void ZAVVidCtlTweakerZAVPrtHPGLThicknessPrinting::ZAVSYPModifyEditedProperties() {
  ZAVVidCtlTweaker::ZAVSYPModifyEditedProperties();
  // These strings must match the field names in the editor's table, since the builder enters its
  // properties under those names. A field added to the table needs its name here too, or replacing
  // the whole value would not announce it.
  for (const char* p : {"ModelThickness", "PenWidth"}) Announce(p);
}

// The macro also defines the builder factory that ZAVVidPanelEditorsLoad.cpp declares and calls by
// pasting the class name, so the name here and the one in ZAVVidPanelEditorsList.h must stay the
// same or the link fails.
ZAV_VID_DEFINE_TWEAKER(ZAVVidCtlTweakerZAVPrtPaperOrientation, ZAVVidCtlTweakerZAVPrtPaperOrientation_FIELDS,
                       ZAV_VID_NO_EVENTS)
ZAVVidCtlTweakerZAVPrtPaperOrientation::ZAVVidCtlTweakerZAVPrtPaperOrientation() { SetStyleSheetName(StyleSheet()); }
void ZAVVidCtlTweakerZAVPrtPaperOrientation::ZAVSYPModifyEditedProperties() {
  ZAVVidCtlTweaker::ZAVSYPModifyEditedProperties();
  // Both flags are announced, because a new value may change either; the generated setter of one
  // flag announces only that flag.
  for (const char* p : {"Portrait", "Landscape"}) Announce(p);
}

// ---- icon ----

ZAV_VID_DEFINE_TWEAKER(ZAVVidCtlTweakerZAVPrtIcon, ZAVVidCtlTweakerZAVPrtIcon_FIELDS, ZAV_VID_NO_EVENTS)
ZAVVidCtlTweakerZAVPrtIcon::ZAVVidCtlTweakerZAVPrtIcon() { SetStyleSheetName(StyleSheet()); }
void ZAVVidCtlTweakerZAVPrtIcon::ZAVSYPModifyEditedProperties() {
  ZAVVidCtlTweaker::ZAVSYPModifyEditedProperties();
  // All three are announced even when one alone differs: Take and SetValue compare whole values
  // and do not record which field changed.
  for (const char* p : {"MinDimension", "TextureName", "IsDisplay"}) Announce(p);
}

// ---- margins ----

ZAV_VID_DEFINE_TWEAKER(ZAVVidCtlTweakerZAVPrtMarginLayout, ZAVVidCtlTweakerZAVPrtMarginLayout_FIELDS, ZAV_VID_NO_EVENTS)
ZAVVidCtlTweakerZAVPrtMarginLayout::ZAVVidCtlTweakerZAVPrtMarginLayout() { SetStyleSheetName(StyleSheet()); }
void ZAVVidCtlTweakerZAVPrtMarginLayout::ZAVSYPModifyEditedProperties() {
  ZAVVidCtlTweaker::ZAVSYPModifyEditedProperties();
// Uses only Name out of the table's seven columns, but must accept them all, as ZAV_VID_FIELD_DEF
// does. A column added to the tables has to be added here as well.
#define ZAV_VID_ANNOUNCE_FIELD(C, Name, Kind, Storage, SetArg, GetRet, Mode) Announce(#Name);
  // Expands the field table once more, into one Announce call per field in table order, so a
  // margin or bound added to the table is announced without a change here.
  ZAVVidCtlTweakerZAVPrtMarginLayout_FIELDS(ZAV_VID_ANNOUNCE_FIELD, ZAVVidCtlTweakerZAVPrtMarginLayout)
#undef ZAV_VID_ANNOUNCE_FIELD
}

// ---- custom script ----

ZAV_VID_DEFINE_TWEAKER(ZAVVidCtlTweakerZAVPrtPrinterPropertiesCustomScript,
                       ZAVVidCtlTweakerZAVPrtPrinterPropertiesCustomScript_FIELDS, ZAV_VID_NO_EVENTS)
ZAVVidCtlTweakerZAVPrtPrinterPropertiesCustomScript::ZAVVidCtlTweakerZAVPrtPrinterPropertiesCustomScript() {
  SetStyleSheetName(StyleSheet());
  // The label is looked up under the editor's class name and this key; the last argument is the
  // default text.
  _windowsLabel = ZAVMsgCatalog::BuildMessage(ClassName(), "windows.Label", nullptr, 0, ZAVUnicodeString("WINDOWS"));
  _unixLabel = ZAVMsgCatalog::BuildMessage(ClassName(), "unix.Label", nullptr, 0, ZAVUnicodeString("UNIX"));
}
void ZAVVidCtlTweakerZAVPrtPrinterPropertiesCustomScript::ZAVSYPModifyEditedProperties() {
  ZAVVidCtlTweaker::ZAVSYPModifyEditedProperties();
  // "CustomReadOnly" belongs to the panel around the editor, which decides whether the
  // texts may be edited; it reads it again whenever the texts change.
  for (const char* p : {"WindowsText", "UnixText", "CustomReadOnly"}) Announce(p);
}
ZAVUnicodeString ZAVVidCtlTweakerZAVPrtPrinterPropertiesCustomScript::GetwindowsLabel() const { return _windowsLabel; }
// The labels belong to the editor and not to the edited value: setting one neither announces
// anything nor reports a value change, and a new value leaves it as it is.
void ZAVVidCtlTweakerZAVPrtPrinterPropertiesCustomScript::SetwindowsLabel(ZAVUnicodeString label) {
  _windowsLabel = std::move(label);
}
ZAVUnicodeString ZAVVidCtlTweakerZAVPrtPrinterPropertiesCustomScript::GetunixLabel() const { return _unixLabel; }
void ZAVVidCtlTweakerZAVPrtPrinterPropertiesCustomScript::SetunixLabel(ZAVUnicodeString label) {
  _unixLabel = std::move(label);
}
