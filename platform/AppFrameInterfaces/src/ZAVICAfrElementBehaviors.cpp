/*
 * Defines the interface's identifier, its class implementation and its defaulted constructor and
 * destructor.
 */
#include "ZAVICAfrElementBehaviors.h"

// The header's extern declaration gives this const external linkage.
const IID IID_ZAVICAfrElementBehaviors = {"ZAVICAfrElementBehaviors"};

ZAV_IMPLEMENT_INTERFACE(ZAVICAfrElementBehaviors, ZAVBaseUnknown, IID_ZAVICAfrElementBehaviors, "AppFrameInterfaces")

ZAVICAfrElementBehaviors::ZAVICAfrElementBehaviors() = default;
ZAVICAfrElementBehaviors::~ZAVICAfrElementBehaviors() = default;
