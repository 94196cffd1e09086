/*
 * Defines the identifiers and class data of two row interfaces, and the adapter base that rows
 * derive from. The adapter derives from ZAVBaseUnknown and not from ZAVIWEMBaseUI, so a cast from
 * one to the other does not follow from inheritance.
 */
#include "ZAVAdapterWEMBaseUI.h"
#include "ZAVIWEMBaseUI.h"
#include "ZAVIWEMColorModel.h"
#include "ZAVMetaClass.h"

const IID IID_ZAVIWEMBaseUI = {"ZAVIWEMBaseUI"};
const IID IID_ZAVIWEMColorModel = {"ZAVIWEMColorModel"};

ZAV_IMPLEMENT_INTERFACE(ZAVIWEMBaseUI, ZAVBaseUnknown, IID_ZAVIWEMBaseUI, "ImmersiveViewInterfaces")
ZAV_IMPLEMENT_INTERFACE(ZAVIWEMColorModel, ZAVBaseUnknown, IID_ZAVIWEMColorModel, "ImmersiveViewInterfaces")
ZAVIWEMBaseUI::ZAVIWEMBaseUI() = default;
ZAVIWEMBaseUI::~ZAVIWEMBaseUI() = default;
ZAVIWEMColorModel::ZAVIWEMColorModel() = default;
ZAVIWEMColorModel::~ZAVIWEMColorModel() = default;

ZAV_IMPLEMENT_CLASS(ZAVAdapterWEMBaseUI, ZAVBaseUnknown, "ImmersiveViewInterfaces")
ZAVAdapterWEMBaseUI::ZAVAdapterWEMBaseUI() = default;
// The base copy leaves out the reference count, so the copy starts with one reference of its own.
ZAVAdapterWEMBaseUI::ZAVAdapterWEMBaseUI(const ZAVAdapterWEMBaseUI& o) : ZAVBaseUnknown(o) {}
ZAVAdapterWEMBaseUI& ZAVAdapterWEMBaseUI::operator=(const ZAVAdapterWEMBaseUI& o) {
  ZAVBaseUnknown::operator=(o);
  return *this;
}
ZAVAdapterWEMBaseUI::~ZAVAdapterWEMBaseUI() = default;
// Leaves text untouched, so a caller must test the result before reading it.
HRESULT ZAVAdapterWEMBaseUI::GetLabel(const ZAVString&, ZAVUnicodeString&) { return E_FAIL; }
HRESULT ZAVAdapterWEMBaseUI::SetLabel(const ZAVString&, const ZAVUnicodeString&) { return E_FAIL; }
HRESULT ZAVAdapterWEMBaseUI::IsEditableValue(const ZAVString&) { return E_FAIL; }
HRESULT ZAVAdapterWEMBaseUI::GetStyle(const ZAVString&, uint32_t&) { return E_FAIL; }
