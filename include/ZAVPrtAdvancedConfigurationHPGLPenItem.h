#pragma once
// One row of the HP-GL pen table in an immersive list: the pen's number, its width in
// millimetres, whether it is active, and its colour. Not an reflected item: the list
// reaches it through ZAVIWEMBaseUI and ZAVIWEMColorModel, cell by cell:
//
//   cell       text            typed text                          style  background
//   "NumID"    the number      ignored (not editable)              -      white
//   "WidthID"  "0.35 mm"       a width from 0.1 to 3.1 mm, else    256    white
//                              refused with a warning box
//   "ActivID"  "1" or "0"      a number: 0 deactivates, any other  128    white
//                              activates (stored as 1)
//   "ColorID"  -               ignored                             16     the pen's colour
//
// Text is black; every cell colour carries the pen's alpha. A text that is no number is
// ignored, in the width cell and in the active cell alike. Other identifiers (compared
// exactly) change nothing and are not editable. The accessors store what they are given,
// unchecked, and nothing is announced.
#include "ZAVAdapterWEMBaseUI.h"
#include "ZAVPrtSettingsItem.h"

class ZAV_EXPORT ZAVPrtAdvancedConfigurationHPGLPenItem : public ZAVAdapterWEMBaseUI {
public:
  ZAVPrtAdvancedConfigurationHPGLPenItem();
  ZAVPrtAdvancedConfigurationHPGLPenItem(int index, float width, unsigned char enable, int red, int green, int blue);
  ZAVPrtAdvancedConfigurationHPGLPenItem(const ZAVPrtAdvancedConfigurationHPGLPenItem&) = default;
  ZAVPrtAdvancedConfigurationHPGLPenItem& operator=(const ZAVPrtAdvancedConfigurationHPGLPenItem&) = default;
  ~ZAVPrtAdvancedConfigurationHPGLPenItem() override;

  static unsigned ClassId();
  static const char* ClassName();
  static const ZAVMetaClass* MetaObject();
  const ZAVMetaClass* GetMetaObject() const override;
  const char* IsA() const override;
  int IsAKindOf(const char* className) const override;
  // Rows are made by their users: null.
  static ZAVBaseUnknown* CreateItself();

  int GetPenIndex() const;
  void SetPenIndex(int index);
  float GetPenWidth() const;
  void SetPenWidth(float width);
  unsigned char GetPenEnable() const;
  void SetPenEnable(unsigned char enable);
  void GetPenRGBA(unsigned& red, unsigned& green, unsigned& blue, unsigned& alpha) const;
  void SetPenRGBA(int red, int green, int blue, int alpha);
  // 1 for a width from 0.1 to 3.1 mm; else 0, after the "WarningBox" "Incorrect pen
  // width" on the current viewer (or the interactive application; none without either).
  unsigned char ValidateWidth(float width);

  HRESULT GetLabel(const ZAVString& id, ZAVUnicodeString& text) override;
  HRESULT SetLabel(const ZAVString& id, const ZAVUnicodeString& text) override;
  HRESULT IsEditableValue(const ZAVString& id) override;
  HRESULT GetStyle(const ZAVString& id, uint32_t& style) override;
  virtual HRESULT SetBackgroundColor(const ZAVString& id, const unsigned& red, const unsigned& green,
                                     const unsigned& blue, const unsigned& alpha);
  virtual HRESULT GetBackgroundColor(const ZAVString& id, unsigned& red, unsigned& green, unsigned& blue,
                                     unsigned& alpha);
  virtual HRESULT GetTextColor(const ZAVString& id, unsigned& red, unsigned& green, unsigned& blue, unsigned& alpha);

private:
  int m_PenIndex = 0;
  float m_PenWidth = 0.f;
  unsigned char m_PenEnable = 0;
  unsigned m_R = 0, m_G = 0, m_B = 0, m_A = 255;
  static const ZAVMetaClass* meta_object;
};

// The row's adaptors for the immersive list's two interfaces (a new one on each request).
extern "C" ZAV_EXPORT IUnknown* CreateTIEZAVIWEMBaseUIZAVPrtAdvancedConfigurationHPGLPenItem(ZAVBaseUnknown* obj,
                                                                                            ZAVBaseUnknown* second);
extern "C" ZAV_EXPORT IUnknown* CreateTIEZAVIWEMColorModelZAVPrtAdvancedConfigurationHPGLPenItem(ZAVBaseUnknown* obj,
                                                                                                ZAVBaseUnknown* second);
