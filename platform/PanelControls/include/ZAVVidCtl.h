#pragma once
// ZAVVidCtl: a control of a styled panel. Its content comes from a style: a style sheet
// file names styles, each a tree of named widgets; SetCustomStyle builds one of them as
// the control's children, so that the control finds them by name
// (RetrieveSypNamedObject) and the style's buttons raise named events on the control.
//
// Style sheets are found by file name in the folder "styles" of each resource folder
// (ZAVMsgCatalog::GetResourceFolders), the first that holds the file. A sheet is XML:
//
//     <StyleSheet>
//       <Style name="SVGLayersCtl">
//         <GroupBox name="SVGTreeLayers"/>
//         <Label name="SVGFileName" text="..."/>
//         <Button name="FilePathButton" label="File Path..." raise="ButtonFilePathPressed"/>
//       </Style>
//     </StyleSheet>
//
// Elements: Label (text), Button (label, raise), CheckBox (label, check, raise),
// Square, GroupBox (its one element child becomes its content), Grid (children with
// row, column, rows, columns). Every element may have a name and be visible="0".
// A Button or CheckBox with raise="Event" raises the reflection event of that name
// on the control when clicked (ZAVSYPRaiseEvent), which is how a style drives the
// control's handlers. Unknown elements and attributes are left out, and so are
// elements nested more than kMaxStyleDepth deep.
#include "ZAVVidGP.h"

#include <string_view>

class ZAV_EXPORT ZAVVidCtl : public ZAVVidGP {
  ZAV_DECLARE_CLASS(ZAVVidCtl)
public:
  ZAVVidCtl(ZAVCommand* parent, const ZAVString& name);
  ZAVVidCtl();
  ~ZAVVidCtl() override;

  // Builds the style of that name from the sheet (empty style name: the sheet's first
  // style), replacing what an earlier style built. extra: "" (no other use). Answers 1
  // when built; 0, with the content left as it was, when the sheet is not found, is
  // not a style sheet, is larger than kMaxStyleSheetBytes, or has no such style.
  int SetCustomStyle(const ZAVUnicodeString& sheet, const ZAVUnicodeString& style, const ZAVUnicodeString& extra);
  // The same from the sheet's text (the sheet's name is left as it was).
  int SetCustomStyleFromText(std::string_view sheetText, const ZAVUnicodeString& style);
  // The sheet and style last built (empty before).
  const ZAVUnicodeString& GetStyleSheet() const { return _sheet; }
  const ZAVUnicodeString& GetStyleName() const { return _style; }
  // The named object of the control's content, or null (no reference added).
  ZAVBaseUnknown* RetrieveSypNamedObject(const ZAVString& name) const;

  // 1: things may be dropped on the control (Drop event); 0 (the default): not.
  void SetDropMode(int mode) { _dropMode = mode; }
  int GetDropMode() const { return _dropMode; }
  // How the control is shown when its panel hides or shows it; 0 by default, 8 keeps
  // it shown with its panel. Kept as given.
  void SetVisibilityPolicy(int policy) { _visibilityPolicy = policy; }
  int GetVisibilityPolicy() const { return _visibilityPolicy; }

  // The message catalog of a level of the control's class chain: the plain control has
  // none (an empty name at every level); a control class answers its own at level 0
  // and its base's for level - 1 above.
  virtual ZAVString GetResourceFilename(int level = 0) const;

  // The path of a style sheet (empty when no resource folder holds it).
  static ZAVUnicodeString FindStyleSheet(const ZAVUnicodeString& sheet);
  static constexpr size_t kMaxStyleSheetBytes = 1u << 20;
  // Elements nested deeper (group boxes and grids in one another) are left out.
  static constexpr int kMaxStyleDepth = 32;

private:
  ZAVUnicodeString _sheet, _style;
  int _dropMode = 0;
  int _visibilityPolicy = 0;
};
