/*
 * Registers two interface classes with the class system under "PrintCore" and defines their
 * interface identifiers by name.
 */
#include "ZAVIPrintableDrafting.h"

ZAV_IMPLEMENT_CLASS(ZAVIPrintableDrafting, ZAVBaseUnknown, "PrintCore")
ZAV_IMPLEMENT_CLASS(ZAVIPrintDraftingInformations, ZAVBaseUnknown, "PrintCore")

const IID IID_ZAVIPrintableDrafting = {"ZAVIPrintableDrafting"};
const IID IID_ZAVIPrintDraftingInformations = {"ZAVIPrintDraftingInformations"};
