// Every settings item of the panel, walked from one table of its properties as the
// panel's descriptions know them: the builder's records, the meta-classes, the display
// order, each property's default read through the panel, its announce mode, and its
// setter storing before it announces.
#include "ZAVBoxingOfZAVPrtSheetRange.h"
#include "ZAVBoxingOfdouble.h"
#include "ZAVBoxingOffloat.h"
#include "ZAVBoxingOfint.h"
#include "ZAVDictionary.h"
#include "ZAVICAfrElementBehaviors.h"
#include "ZAVItemPanel.h"
#include "ZAVSYPMetaClassBuilder.h"
#include "ZAVTestSupport.h"

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace {

// A property's value as the panel reads it: ints for "int" and the enumerations, texts,
// a float or a double for those storages, and a box for a custom value.
using Value = std::variant<int, float, double, std::string, ZAVBaseUnknown_var>;

enum class Announce { OnChange, Always };

struct Property {
  const char* item;
  const char* name;
  const char* storage;
  const char* tag;
  Announce announce;
  Value initial;  // what a new item holds
  Value other;    // a value that differs from it
};

ZAVBaseUnknown_var Sheets(int range, const char* sheets) {
  ZAVPrtSheetRange r;
  r.SetRange(ZAVPrtRangeEnum(range));
  r.SetSheetsToPrint(sheets);
  return ZAVBoxingOfZAVPrtSheetRange::Box(r);
}

// Every item's properties, in display order, written from the items' descriptions.
std::vector<Property> Properties() {
  const Announce O = Announce::OnChange, A = Announce::Always;
  return {
      {"ZAVPrtRangeAreaItem", "Area", "ZAVUnicodeString", "", O, std::string(""), std::string("Display")},
      {"ZAVPrtRangeClipToSheetItem", "ClipToSheet", "int", "bool", A, 0, 1},
      {"ZAVPrtRangePrintDetailSheetItem", "PrintDetailSheet", "int", "bool", A, 0, 1},
      {"ZAVPrtRangeSheetRangeItem", "SheetRange", "ZAVPrtSheetRange", "", A, Sheets(0, ""), Sheets(2, "1-3")},
  };
}

ZAVSYPPropertyGroup GroupOf(const std::string& storage) {
  if (storage == "ZAVUnicodeString") return ZAVSYPPropertyGroup::Text;
  if (storage == "int" || storage.rfind("enum--", 0) == 0) return ZAVSYPPropertyGroup::Int;
  return ZAVSYPPropertyGroup::Boxed;
}

Value Read(ZAVItemPanel& panel, const Property& p) {
  switch (GroupOf(p.storage)) {
    case ZAVSYPPropertyGroup::Int: {
      int v = -12345;
      EXPECT_EQ(panel.Get(p.name, v), S_OK) << p.name;
      return v;
    }
    case ZAVSYPPropertyGroup::Text: {
      ZAVUnicodeString v = "unread";
      EXPECT_EQ(panel.Get(p.name, v), S_OK) << p.name;
      return v.Str();
    }
    case ZAVSYPPropertyGroup::Boxed: break;
  }
  ZAVBaseUnknown_var box;
  EXPECT_EQ(panel.Get(p.name, box), S_OK) << p.name;
  if (std::string(p.storage) == "float") {
    float v = -12345.f;
    EXPECT_EQ(ZAVBoxingOffloat::Unbox(box, v), S_OK) << p.name << " is read as a float box";
    return v;
  }
  if (std::string(p.storage) == "double") {
    double v = -12345.;
    EXPECT_EQ(ZAVBoxingOfdouble::Unbox(box, v), S_OK) << p.name << " is read as a double box";
    return v;
  }
  return box;
}

HRESULT Write(ZAVItemPanel& panel, const Property& p, const Value& v) {
  if (auto* i = std::get_if<int>(&v)) return panel.Set(p.name, *i);
  if (auto* t = std::get_if<std::string>(&v)) return panel.Set(p.name, ZAVUnicodeString(*t));
  if (auto* f = std::get_if<float>(&v)) return panel.Set(p.name, ZAVBoxingOffloat::Box(*f));
  if (auto* d = std::get_if<double>(&v)) return panel.Set(p.name, ZAVBoxingOfdouble::Box(*d));
  return panel.Set(p.name, std::get<ZAVBaseUnknown_var>(v));
}

// Equal values; boxes by their value's equality.
bool Same(const Value& a, const Value& b) {
  if (a.index() != b.index()) return false;
  if (auto* box = std::get_if<ZAVBaseUnknown_var>(&a)) {
    auto* values = dynamic_cast<ZAVISYPValues*>(box->get());
    return values && values->Equals(std::get<ZAVBaseUnknown_var>(b));
  }
  return a == b;
}

std::string Show(const Value& v) {
  if (auto* i = std::get_if<int>(&v)) return std::to_string(*i);
  if (auto* f = std::get_if<float>(&v)) return std::to_string(*f) + "f";
  if (auto* d = std::get_if<double>(&v)) return std::to_string(*d);
  if (auto* t = std::get_if<std::string>(&v)) return '"' + *t + '"';
  const ZAVBaseUnknown_var& box = std::get<ZAVBaseUnknown_var>(v);
  return box ? std::string("a box of ") + box->IsA() : "no box";
}

void* Exported(const std::string& name) {
  void* self = dlopen(nullptr, RTLD_NOW);
  void* symbol = self ? dlsym(self, name.c_str()) : nullptr;
  if (self) dlclose(self);
  return symbol;
}

class PanelItems : public ZAVTestFixture {};

// The item class's meta-classes and builder, and its display order.
void CheckDeclaration(const std::string& item, const std::vector<Property>& rows) {
  auto* builder = static_cast<ZAVSYPMetaClassBuilder*>(ZAVCreateLateType((item + "SYPMetaClassBuilder").c_str()));
  ASSERT_NE(builder, nullptr) << "no builder late type";
  EXPECT_STREQ(builder->GetText(1), item.c_str());
  EXPECT_STREQ(builder->GetText(2), "");
  EXPECT_STREQ(builder->GetText(3), "");
  // The records: the boxed group, then the int group, then the texts, each in display order.
  std::vector<const Property*> filed;
  std::vector<ZAVSYPPropertyGroup> groups;
  for (ZAVSYPPropertyGroup g : {ZAVSYPPropertyGroup::Boxed, ZAVSYPPropertyGroup::Int, ZAVSYPPropertyGroup::Text}) {
    const size_t before = filed.size();
    for (const Property& p : rows)
      if (GroupOf(p.storage) == g) filed.push_back(&p);
    if (filed.size() > before) groups.push_back(g);
  }
  EXPECT_EQ(builder->GetGroupOrder(), groups);
  ASSERT_EQ(builder->GetProperties().size(), filed.size());
  for (size_t i = 0; i < filed.size(); ++i) {
    const ZAVSYPPropertyRecord& r = builder->GetProperties()[i];
    SCOPED_TRACE(filed[i]->name);
    EXPECT_EQ(r.name, filed[i]->name);
    EXPECT_EQ(r.category, "");
    EXPECT_EQ(r.storage, filed[i]->storage);
    EXPECT_EQ(r.options, 0);
    EXPECT_EQ(r.tag, filed[i]->tag);
    EXPECT_EQ(r.published, 1);
    EXPECT_EQ(r.reserved, 0);
    EXPECT_EQ(r.group, GroupOf(filed[i]->storage));
  }
  ASSERT_NE(builder->GetMetaClass(), nullptr);
  EXPECT_EQ(builder->GetMetaClass()->GetBaseClassName(), "");

  const ZAVMetaClass* meta = QueryMetaObject(item.c_str());
  ASSERT_NE(meta, nullptr) << "no meta-class made at load";
  EXPECT_EQ(meta->GetKind(), 1);
  EXPECT_EQ(meta->GetBase(), ZAVBaseUnknown::MetaObject());
  EXPECT_STREQ(meta->GetExtendedClass(), "ZAVNull");
  EXPECT_STREQ(meta->GetFramework(), "Velorin");
  const ZAVMetaClass* adapter = QueryMetaObject((item + "SYPIntro").c_str());
  ASSERT_NE(adapter, nullptr);
  EXPECT_EQ(adapter->GetKind(), 2);
  EXPECT_EQ(adapter->GetBase(), ZAVSYPIntrospectableAdapter::MetaObject());
  EXPECT_STREQ(adapter->GetExtendedClass(), item.c_str());

  // Made by the framework; its display order through the element behaviours.
  ZAVBaseUnknown_var made = ZAVBaseUnknown_var::Adopt(builder->GetMetaClass()->CreateInstance());
  ASSERT_TRUE(made);
  EXPECT_EQ(made->GetMetaObject(), meta);
  EXPECT_STREQ(made->IsA(), item.c_str());
  ZAVInterfaceVar<ZAVICAfrElementBehaviors> behaviors(made.get());
  ASSERT_TRUE(behaviors) << "no element-behaviours adaptor";
  EXPECT_EQ(behaviors->GetMetaObject()->GetKind(), 7);
  EXPECT_EQ(behaviors->GetMetaObject()->GetImplementedClass(), meta);
  // The adaptor class's MetaObject is exported: the same meta-class.
  const std::string adaptor = "TIEZAVICAfrElementBehaviors" + item;
  auto adaptorMeta = reinterpret_cast<const ZAVMetaClass* (*)()>(
      Exported("_ZN" + std::to_string(adaptor.size()) + adaptor + "10MetaObjectEv"));
  ASSERT_NE(adaptorMeta, nullptr) << adaptor << "::MetaObject is not exported";
  EXPECT_EQ(adaptorMeta(), behaviors->GetMetaObject());
  ZAVListValZAVString order;
  order.Append("Stale");
  EXPECT_EQ(behaviors->SortProperties(order), 0);
  std::vector<ZAVString> names;
  for (const Property& p : rows) names.push_back(p.name);
  EXPECT_EQ(order.Items(), names);
}

// Defaults, announce modes, and each setter through the panel touching its own property.
void CheckProperties(const std::string& item, const std::vector<Property>& rows) {
  ZAVBaseUnknown_var made = ZAVBaseUnknown_var::Adopt(ZAVSYPCreateInstance(item.c_str()));
  ASSERT_TRUE(made);
  ZAVItemPanel panel(made.get());
  ASSERT_TRUE(panel);
  for (const Property& p : rows) {
    SCOPED_TRACE(p.name);
    const Value held = Read(panel, p);
    EXPECT_TRUE(Same(held, p.initial)) << "a new item holds " << Show(held) << ", not " << Show(p.initial);
  }
  // The observer reads the property while it is announced: the new value is stored.
  std::vector<std::string> seen;
  const Property* writing = nullptr;
  panel.Adapter()->SetObserver([&](ZAVBaseUnknown*, const ZAVUnicodeString& name) {
    seen.push_back(name.Str() + (writing && Same(Read(panel, *writing), writing->other) ? " stored" : " not stored"));
  });
  for (size_t i = 0; i < rows.size(); ++i) {
    const Property& p = rows[i];
    SCOPED_TRACE(p.name);
    seen.clear();
    writing = nullptr;
    ASSERT_EQ(Write(panel, p, p.initial), S_OK);
    EXPECT_EQ(seen.size(), p.announce == Announce::Always ? 1u : 0u) << "the held value written again";
    seen.clear();
    writing = &p;
    ASSERT_EQ(Write(panel, p, p.other), S_OK);
    EXPECT_EQ(seen, std::vector<std::string>{std::string(p.name) + " stored"});
    EXPECT_TRUE(Same(Read(panel, p), p.other));
    for (size_t j = i + 1; j < rows.size(); ++j)
      EXPECT_TRUE(Same(Read(panel, rows[j]), rows[j].initial)) << rows[j].name << " changed with " << p.name;
  }
  panel.Adapter()->SetObserver(nullptr);
  EXPECT_EQ(panel.Set("NoSuchProperty", 1), E_FAIL);
}

}  // namespace

TEST_F(PanelItems, EveryItemFollowsItsDeclaration) {
  std::map<std::string, std::vector<Property>> items;
  std::vector<std::string> order;
  for (const Property& p : Properties()) {
    if (!items.count(p.item)) order.push_back(p.item);
    items[p.item].push_back(p);
  }
  for (const std::string& item : order) {
    SCOPED_TRACE(item);
    CheckDeclaration(item, items[item]);
    CheckProperties(item, items[item]);
  }
}
