// The reflection framework's stand-in: builders, reflection meta-classes, adapters
// reaching properties by name, and the styled-panel checks.
#include "ZAVBoxingOfZAVUnicodeString.h"
#include "ZAVBoxingOfint.h"
#include "ZAVCheckFailure.h"
#include "ZAVDictionary.h"
#include "ZAVExtension.h"
#include "ZAVSYPCheck.h"
#include "ZAVSYPEvents.h"
#include "ZAVSYPReflectableAdapter.h"
#include "ZAVSYPMetaClassBuilder.h"
#include "ZAVTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A class with a text and an int property, its subclass with a boxed one, and the
// adapter that reflects them, written without the library's item pattern.
class ProbeObject : public ZAVBaseUnknown {
  // Gives the class the meta-object under which its adapter is registered and found.
  ZAV_DECLARE_CLASS(ProbeObject)
public:
  ZAVUnicodeString text;
  int number = 0;
  std::vector<std::string> events;  // the events its handlers delivered
};
ZAV_IMPLEMENT_CLASS(ProbeObject, ZAVBaseUnknown, "Test")

class ProbeObjectSYPIntro : public ZAVSYPReflectableAdapter {
  ZAV_DECLARE_CLASS(ProbeObjectSYPIntro)
};
// Ties the adapter to ProbeObject as its extension, so that asking a ProbeObject for the
// reflectable interface can lead to it.
ZAV_IMPLEMENT_EXTENSION(ProbeObjectSYPIntro, ZAVSYPReflectableAdapter, ProbeObject, "Test")

namespace {

// Null for anything but a ProbeObject. The accessors in the records below use the result without a
// test, so they must be called on a ProbeObject.
ProbeObject* Probe(ZAVBaseUnknown* obj) { return dynamic_cast<ProbeObject*>(obj); }

// A record joins a property's name and type to the two functions that read and write it on an
// object.
ZAVSYPMetaClassBuilderPropertyStruct_ZAVUnicodeString TextRecord(const char* name) {
  return {name, "", "ZAVUnicodeString", 0, "", 1, [](ZAVBaseUnknown* o) { return Probe(o)->text; },
          [](ZAVBaseUnknown* o, ZAVUnicodeString v) { Probe(o)->text = v; }, 0};
}
// The "bool" here ends up as the property's tag and does not limit its values: a test below stores
// 300 through it. The name may be null, which the builder test uses.
ZAVSYPMetaClassBuilderPropertyStruct_int IntRecord(const char* name) {
  return {name, "", "int", 0, "bool", 1, [](ZAVBaseUnknown* o) { return Probe(o)->number; },
          [](ZAVBaseUnknown* o, int v) { Probe(o)->number = v; }, 0};
}

// Writes one line per event, such as "ButtonPressed from itself" when the sender is the probe, so
// a test can check name, sender and value in a single comparison.
void DeliverToProbe(ProbeObject* probe, const ZAVUnicodeString& event, const ZAVBaseUnknown_var& sender,
                    ZAVBaseUnknown_var& inOut) {
  probe->events.push_back(event.Str() + (sender.get() == probe ? " from itself" : " from elsewhere") +
                          (inOut ? " with a value" : ""));
}
// Answers null when the object is null or not a ProbeObject; otherwise the caller owns the
// handler.
ZAVSYPEventHandler* ProbeHandler(ZAVBaseUnknown* obj) {
  return ZAVSYPEventCompatHandler<ProbeObject>::Make(obj, &DeliverToProbe);
}

// Describes ProbeObject, as a library's builder factory would.
void* MakeProbeBuilder(void*) {
  auto* builder = new ZAVSYPMetaClassBuilder("ProbeObject", "", "");
  ZAVSYPMetaClassBuilderPropertyStruct_int ints[] = {IntRecord("Number")};
  ZAVSYPMetaClassBuilderPropertyStruct_ZAVUnicodeString texts[] = {TextRecord("Text")};
  int one = 1;
  builder->SetProperties_int(one, ints);
  builder->SetProperties_ZAVUnicodeString(one, texts);
  ZAVSYPMetaClassBuilderEventHandlerStruct events[] = {{"ButtonPressed", ZAVSYPEventArgs::MetaObject(), &ProbeHandler}};
  builder->SetEventHandlers(one, events);
  // The meta-class is made last, once the properties and the handlers are declared. The creation
  // function lets objects be made by class name; null means no base class name is given.
  builder->CreateMetaClass([]() -> ZAVBaseUnknown* { return new ProbeObject; }, nullptr);
  return builder;
}

// The function the dictionary calls to serve the interface for an object; the lambda supplies a
// new adapter.
void* CreateProbeIntro(ZAVBaseUnknown* obj, ZAVBaseUnknown* second) {
  return ToCreateBOA(obj, second, ProbeObjectSYPIntro::MetaObject(), IID_ZAVISYPReflectable,
                     []() -> ZAVBaseUnknown* { return new ProbeObjectSYPIntro; });
}

class Reflection : public ZAVTestFixture {
protected:
  void SetUp() override {
    ZAVTestFixture::SetUp();
    // The key is the class name followed by SYPMetaClassBuilder; under it the builder is found
    // when ProbeObject is asked for by name.
    ZAVFillDictionary("ProbeObjectSYPMetaClassBuilder", &MakeProbeBuilder);
    // Enters the adapter as what serves the reflectable interface for a ProbeObject. Without it, a
    // panel made from a probe would stay empty.
    ZAVFillDictionary(ProbeObjectSYPIntro::MetaObject(), ZAVISYPReflectable::MetaObject(), &CreateProbeIntro,
                      nullptr, 1);
  }
};

}  // namespace

TEST_F(Reflection, ABuilderDeclaresWhatItIsGivenAndRefusesImpossibleCounts) {
  ZAVSYPMetaClassBuilder builder("Probe", "a", "b");
  // The texts count from 1 in the order of the constructor's arguments; a number past the third
  // gives an empty text, not null.
  EXPECT_STREQ(builder.GetText(1), "Probe");
  EXPECT_STREQ(builder.GetText(3), "b");
  EXPECT_STREQ(builder.GetText(4), "");
  ZAVSYPMetaClassBuilderPropertyStruct_int ints[] = {IntRecord("Number"), IntRecord(nullptr), IntRecord("Number")};
  // The counts lie just outside the accepted range on either side. They must be refused before a
  // record is read, since the array holds three.
  for (int bad : {-1, ZAVSYPMetaClassBuilder::kMaxRecords + 1}) EXPECT_EQ(builder.SetProperties_int(bad, ints), E_FAIL);
  int one = 1;
  EXPECT_EQ(builder.SetProperties_ZAVUnicodeString(one, nullptr), E_FAIL);
  EXPECT_THAT(builder.GetProperties(), IsEmpty());

  // An unnamed record and a second "Number" are left out and reported.
  int three = 3;
  // The call still answers S_OK: a bad record costs itself and a report, not the good ones beside
  // it. One of the three stays, and with "Text" that makes two properties.
  EXPECT_EQ(builder.SetProperties_int(three, ints), S_OK);
  ZAVSYPMetaClassBuilderPropertyStruct_ZAVUnicodeString texts[] = {TextRecord("Text")};
  EXPECT_EQ(builder.SetProperties_ZAVUnicodeString(one, texts), S_OK);
  ASSERT_EQ(builder.GetProperties().size(), 2u);
  EXPECT_EQ(builder.GetProperties()[0].tag, "bool");
  EXPECT_EQ(builder.GetProperties()[1].name, "Text");
  EXPECT_THAT(builder.GetGroupOrder(), ElementsAre(ZAVSYPPropertyGroup::Int, ZAVSYPPropertyGroup::Text));
  EXPECT_EQ(ZAVGetCheckFailures().size(), 2u);
  // The reports add up until they are cleared, so without this the count after the event handlers
  // would be 3 instead of 1.
  ZAVClearCheckFailures();

  // The first record has no handler function and is accepted all the same; what a record needs is
  // a name.
  ZAVSYPMetaClassBuilderEventHandlerStruct events[] = {{"ButtonPressed", ZAVBaseUnknown::MetaObject(), nullptr},
                                                       {"", nullptr, nullptr}};
  int two = 2;
  EXPECT_EQ(builder.SetEventHandlers(two, events), S_OK);
  ASSERT_EQ(builder.GetEventHandlers().size(), 1u);  // the unnamed one reported
  EXPECT_EQ(builder.GetEventHandlers()[0].name, "ButtonPressed");
  EXPECT_EQ(ZAVGetCheckFailures().size(), 1u);
  ZAVClearCheckFailures();

  const ZAVSYPMetaClass* meta = builder.CreateMetaClass(nullptr, "ProbeBase");
  ASSERT_NE(meta, nullptr);
  // The second call answers the existing meta-class and ignores its arguments, so the base name
  // stays "ProbeBase".
  EXPECT_EQ(builder.CreateMetaClass(nullptr, nullptr), meta);  // one per builder
  EXPECT_EQ(meta->GetBaseClassName(), "ProbeBase");
  // Without a creation function the answer is null, so callers must test it.
  EXPECT_EQ(meta->CreateInstance(), nullptr);  // no creation function
}

TEST_F(Reflection, AClassIsCreatedByNameThroughItsBuilderLateType) {
  EXPECT_EQ(ZAVSYPMetaClass::Obtain("NoSuchClass"), nullptr);
  EXPECT_EQ(ZAVSYPCreateInstance(""), nullptr);
  // No meta-class need exist beforehand: the name leads to the builder entered in SetUp, which
  // makes one, and that creates the object. The caller owns the result.
  ZAVBaseUnknown_var made = ZAVBaseUnknown_var::Adopt(ZAVSYPCreateInstance("ProbeObject"));
  ASSERT_NE(Probe(made.get()), nullptr);
  const ZAVSYPMetaClass* first = ZAVSYPMetaClass::Find("ProbeObject");
  ASSERT_NE(first, nullptr);
  // A second builder makes a meta-class of its own under the same name. The lookup must not move
  // to it, because the first may already be in use.
  std::unique_ptr<ZAVSYPMetaClassBuilder> another(static_cast<ZAVSYPMetaClassBuilder*>(MakeProbeBuilder(nullptr)));
  EXPECT_NE(another->GetMetaClass(), first);
  EXPECT_EQ(ZAVSYPMetaClass::Find("ProbeObject"), first);  // the first made stays the class's
}

TEST_F(Reflection, TheAdapterReachesThePropertiesByNameInTheirOwnForm) {
  // Declared before the panel, so it is destroyed after it and the panel never outlives its
  // principal here.
  ProbeObject probe;
  ZAVISYPReflectable_var panel(&probe);  // served by an extension entered for its class
  ASSERT_TRUE(panel);
  EXPECT_STREQ(panel->IsA(), "ProbeObjectSYPIntro");
  EXPECT_EQ(panel->GetImpl(0), &probe);
  EXPECT_EQ(panel->GetReflectableEx(), panel.get());
  const ZAVSYPMetaClass* meta = panel->GetSYPMetaClass();  // made on demand
  ASSERT_NE(meta, nullptr);
  EXPECT_EQ(meta, ZAVSYPMetaClass::Find("ProbeObject"));

  EXPECT_EQ(panel->SetProperty("Text", ZAVUnicodeString("abc")), S_OK);
  EXPECT_EQ(panel->SetProperty("Number", 300), S_OK);
  EXPECT_EQ(probe.text.Str(), "abc");
  EXPECT_EQ(probe.number, 300);
  int number = -1;
  ZAVUnicodeString text;
  // This box of 5 serves twice: as the wrong kind of value for "Text" and later as a valid one for
  // "Number".
  ZAVBaseUnknown_var box = ZAVBoxingOfint::Box(5);
  EXPECT_EQ(panel->GetProperty("Number", number), S_OK);
  EXPECT_EQ(number, 300);
  // Another form, another name or no name: refused, nothing touched.
  EXPECT_EQ(panel->SetProperty("Number", ZAVUnicodeString("1")), E_FAIL);
  EXPECT_EQ(panel->SetProperty("Text", box), E_FAIL);  // an int box for a text
  EXPECT_EQ(panel->GetProperty("Text", number), E_FAIL);
  EXPECT_EQ(panel->GetProperty("Missing", text), E_FAIL);
  EXPECT_EQ(panel->GetProperty(nullptr, text), E_FAIL);
  // The refused calls have left the outputs and the object as they were, so a caller may set a
  // default before it asks.
  EXPECT_EQ(number, 300);
  EXPECT_TRUE(text.IsEmpty());
  EXPECT_EQ(probe.number, 300);

  // Boxed, every property travels in the framework's own boxes.
  ZAVBaseUnknown_var read;
  EXPECT_EQ(panel->GetProperty("Number", read), S_OK);
  EXPECT_EQ(ZAVBoxingOfint::Unbox(read, number), S_OK);
  EXPECT_EQ(number, 300);
  EXPECT_EQ(panel->SetProperty("Number", box), S_OK);
  EXPECT_EQ(probe.number, 5);
  EXPECT_EQ(panel->SetProperty("Text", ZAVBoxingOfZAVUnicodeString::Box("boxed")), S_OK);
  EXPECT_EQ(panel->GetProperty("Text", read), S_OK);
  EXPECT_EQ(ZAVBoxingOfZAVUnicodeString::Unbox(read, text), S_OK);
  EXPECT_EQ(text.Str(), "boxed");
  // At this point read holds the text box fetched from "Text", so the class of the box is refused,
  // just as an int box was for the text.
  EXPECT_EQ(panel->SetProperty("Number", read), E_FAIL);  // a text box for an int
  EXPECT_EQ(probe.number, 5);

  // Attached properties: any name, removed by an empty box.
  EXPECT_EQ(panel->SetAttachedProperty("Column", box), S_OK);
  ZAVBaseUnknown_var attached;
  EXPECT_EQ(panel->GetAttachedProperty("Column", attached), S_OK);
  // The same box comes back, not a copy of it.
  EXPECT_EQ(attached.get(), box.get());
  EXPECT_EQ(panel->SetAttachedProperty("Column", ZAVBaseUnknown_var()), S_OK);
  EXPECT_EQ(panel->GetAttachedProperty("Column", attached), E_FAIL);
  EXPECT_EQ(panel->SetAttachedProperty("", box), E_FAIL);
}

TEST_F(Reflection, AnAdapterWhosePrincipalIsGoneReachesNothing) {
  // Made with new so that it can end while the panel is still there.
  auto* probe = new ProbeObject;
  ZAVISYPReflectable_var panel(probe);
  ASSERT_TRUE(panel);
  auto* adapter = ZAVSysDynamicCast<ZAVSYPReflectableAdapter>(panel.get());
  ASSERT_NE(adapter, nullptr);
  ProbeObject other;
  // An adapter stays with its first principal: another object is refused with 0, while naming the
  // same one again is harmless and answers 1.
  EXPECT_EQ(adapter->SetImpl(&other), 0);  // bound once
  EXPECT_EQ(adapter->SetImpl(probe), 1);
  // This is the last reference, since the panel does not keep its principal alive. From here on
  // the adapter must answer null or E_FAIL instead of using the old pointer.
  probe->Release();
  EXPECT_EQ(panel->GetImpl(0), nullptr);
  EXPECT_EQ(panel->GetSYPMetaClass(), nullptr);
  EXPECT_EQ(panel->SetProperty("Number", 1), E_FAIL);
  int number = 4;
  EXPECT_EQ(panel->GetProperty("Number", number), E_FAIL);
  EXPECT_EQ(number, 4);
}

TEST_F(Reflection, AnnouncementsAreKeptInOrderAndToldToTheObserver) {
  ProbeObject probe;
  ZAVISYPReflectable_var panel(&probe);
  auto* adapter = ZAVSysDynamicCast<ZAVSYPReflectableAdapter>(panel.get());
  ASSERT_NE(adapter, nullptr);
  std::vector<std::string> told;
  // The observer gets the principal, not the adapter, together with the name of the property.
  adapter->SetObserver([&](ZAVBaseUnknown* principal, const ZAVUnicodeString& name) {
    EXPECT_EQ(principal, &probe);
    told.push_back(name.Str());
  });
  // Announcing a name changes no property; it is passed to the observer and also added to the
  // adapter's own list, which is read below.
  EXPECT_EQ(adapter->DispatchModifyProperty("Text"), S_OK);
  adapter->DispatchModifyProperty("Number");
  EXPECT_THAT(told, ElementsAre("Text", "Number"));
  ASSERT_EQ(adapter->GetDispatchedProperties().size(), 2u);
  EXPECT_EQ(adapter->GetDispatchedProperties()[1].Str(), "Number");
}

TEST_F(Reflection, AnExtensionsEntryGoesWithTheRegistrationsAfterIt) {
  // Taken before the new entry, so that cutting the dictionary back to this size removes that
  // entry and keeps those made in SetUp.
  const size_t mark = ZAVDictionarySize();
  ASSERT_EQ(ZAVFillDictionary(fct_RetrieveMetaObject("ProbeLateSYPIntro", 2, ZAVSYPReflectableAdapter::MetaObject(),
                                                     "ProbeLate", "Test"),
                              ZAVISYPReflectable::MetaObject(), &CreateProbeIntro, nullptr, 1),
            1);
  EXPECT_EQ(ZAVDictionaryOrder().back(), "ProbeLateSYPIntro/ZAVISYPReflectable");
  // The entry exists, but without an object to extend there is nothing to serve, so the answer is
  // null.
  EXPECT_EQ(ZAVCreateInterfaceImplementation("ProbeLate", IID_ZAVISYPReflectable, nullptr, nullptr), nullptr);
  bool found = false;
  ProbeObject probe;
  ZAVBaseUnknown_var served =
      ZAVBaseUnknown_var::Adopt(ZAVCreateInterfaceImplementation("ProbeLate", IID_ZAVISYPReflectable, &probe, nullptr, &found));
  EXPECT_TRUE(found);
  ZAVDictionaryTruncate(mark);
  // Here found comes in as true from the call before, so a false afterwards shows that the call
  // itself wrote it. The answer is dropped because nothing is registered to create one.
  ZAVCreateInterfaceImplementation("ProbeLate", IID_ZAVISYPReflectable, &probe, nullptr, &found);
  EXPECT_FALSE(found);
}

TEST_F(Reflection, AnEventRaisedOnAnObjectReachesItsMemberThroughItsHandler) {
  ProbeObject probe;
  EXPECT_EQ(ZAVSYPRaiseEvent(&probe, "ButtonPressed"), 1);
  // An unknown event and a null object both answer 0, and neither leaves a report.
  EXPECT_EQ(ZAVSYPRaiseEvent(&probe, "NoSuchEvent"), 0);
  EXPECT_EQ(ZAVSYPRaiseEvent(nullptr, "ButtonPressed"), 0);
  EXPECT_THAT(probe.events, ElementsAre("ButtonPressed from itself"));
  EXPECT_THAT(ZAVGetCheckFailures(), IsEmpty());
}

TEST_F(Reflection, TheAdapterGivesTheHandlerOfAnEventForItsPrincipal) {
  auto* probe = new ProbeObject;
  ZAVISYPReflectable_var panel(probe);
  ASSERT_TRUE(panel);
  // The handler is handed over with one reference for the caller, so it is adopted; an ordinary
  // assignment would count it twice.
  ZAVSmartPtr<ZAVSYPEventHandler> handler = ZAVSmartPtr<ZAVSYPEventHandler>::Adopt(panel->GetEventHandler("ButtonPressed"));
  ASSERT_TRUE(handler);
  EXPECT_EQ(handler->GetRefCount(), 1u);  // the caller's
  auto event = ZAVSmartPtr<ZAVSYPEvent>::Adopt(new ZAVSYPEvent("ButtonPressed"));
  // The arguments name the probe as the origin of the event. Handle compares the sender with it,
  // so both must be the same object for the event to arrive.
  ZAVSYPEventArgs args(probe, event.get());
  handler->Handle(probe, &args);
  EXPECT_THAT(probe->events, ElementsAre("ButtonPressed from itself"));
  EXPECT_EQ(panel->GetEventHandler("NoSuchEvent"), nullptr);
  EXPECT_EQ(panel->GetEventHandler(nullptr), nullptr);
  // The handler outlives its target because the test holds it. It does not keep the probe alive;
  // it just reports that the target is gone.
  probe->Release();  // the principal goes: no handler any more
  EXPECT_EQ(panel->GetEventHandler("ButtonPressed"), nullptr);
  EXPECT_EQ(handler->IsTargetGone(), 1);
}

TEST_F(Reflection, AHandlerRefusesWhatBreaksItsContractAndForgetsAGoneTarget) {
  EXPECT_EQ(ProbeHandler(nullptr), nullptr);
  ProbeObject probe;
  ProbeObjectSYPIntro extension;
  EXPECT_EQ(ProbeHandler(&extension), nullptr);  // not a ProbeObject
  std::vector<std::string> reported;
  for (const auto& f : ZAVGetCheckFailures()) reported.push_back(f.what);
  // The two refusals can be told apart: i_pObj is the null argument itself, pObj the result of a
  // cast that found no ProbeObject.
  EXPECT_THAT(reported, ElementsAre("null pointer: i_pObj", "null pointer: pObj"));
  ZAVClearCheckFailures();

  auto* other = new ProbeObject;
  ZAVSmartPtr<ZAVSYPEventHandler> handler = ZAVSmartPtr<ZAVSYPEventHandler>::Adopt(ProbeHandler(other));
  ASSERT_TRUE(handler);
  EXPECT_EQ(handler->GetHandledArgumentsMetaObject(), ZAVSYPEventArgs::MetaObject());
  auto event = ZAVSmartPtr<ZAVSYPEvent>::Adopt(new ZAVSYPEvent("Pressed"));
  ZAVSYPEventArgs fromOther(other, event.get());
  ZAVSYPEventArgs noEvent(other, nullptr);
  handler->Handle(nullptr, &fromOther);
  handler->Handle(other, nullptr);
  // Four faulty calls are made but three reports are expected, since a sender other than the
  // origin is an ordinary case and not a broken contract.
  handler->Handle(&probe, &fromOther);  // the sender is not the origin: silently nothing
  handler->Handle(other, &noEvent);
  reported.clear();
  for (const auto& f : ZAVGetCheckFailures()) reported.push_back(f.what);
  EXPECT_THAT(reported, ElementsAre("null pointer: i_pSender", "null pointer: i_pArgs", "null pointer: pEvent"));
  handler->Handle(other, &fromOther);
  // A single entry also shows that none of the four calls before it got through to the target.
  EXPECT_THAT(other->events, ElementsAre("Pressed from itself"));

  EXPECT_EQ(handler->IsTargetGone(), 0);
  other->Release();
  EXPECT_EQ(handler->IsTargetGone(), 1);
  // Removes the three reports from above, so that the empty list at the end speaks for the last
  // call alone.
  ZAVClearCheckFailures();
  // The released object can no longer be passed as the sender, so probe takes that place.
  handler->Handle(&probe, &fromOther);  // no target: silently nothing
  EXPECT_THAT(ZAVGetCheckFailures(), IsEmpty());
}

TEST_F(Reflection, TheChecksReportWhereAndWhatAndReturn) {
  CheckFailure__("Bad Reflectable implementation!", "item.cpp", 12, nullptr);
  // A remark that is not empty is added in brackets after the name.
  Check_Pointer_Failed__("i_pObj", "editor.cpp", 3, "the sender");
  Check_TRUE_Failed__("_pFunc != NULL", nullptr, 0, "");
  const auto& f = ZAVGetCheckFailures();
  ASSERT_EQ(f.size(), 3u);
  EXPECT_EQ(f[0].where, "item.cpp:12");
  EXPECT_EQ(f[0].what, "Bad Reflectable implementation!");
  EXPECT_EQ(f[1].what, "null pointer: i_pObj (the sender)");
  EXPECT_EQ(f[2].where, ":0");
  EXPECT_EQ(f[2].what, "condition failed: _pFunc != NULL");
}
