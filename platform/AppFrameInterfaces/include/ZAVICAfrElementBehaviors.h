#pragma once
// ZAVICAfrElementBehaviors: what the application frame asks of an element it shows in a
// styled panel. Served for an object by an adaptor registered in the dictionary for the
// object's class (ZAVDictionary.h, ZAVTie.h).
#include "ZAVCollections.h"

ZAV_EXPORT extern const IID IID_ZAVICAfrElementBehaviors;

class ZAV_EXPORT ZAVICAfrElementBehaviors : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVICAfrElementBehaviors)
public:
  ZAVICAfrElementBehaviors();
  ~ZAVICAfrElementBehaviors() override;

  // Replaces the list's contents with the element's property names in display order;
  // answers 0 on success.
  virtual long SortProperties(ZAVListValZAVString& properties) = 0;
};
