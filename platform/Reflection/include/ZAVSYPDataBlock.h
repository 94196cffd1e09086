#pragma once
// Data blocks: objects that are only named properties, each a boxed value, made by a
// factory that declares the properties (the rows of a styled panel's item views).
//
//   ZAVSYPDataBlockFactory            the declared properties, in order; makes blocks
//   ZAVSYPDataBlock                   the values, by name; PropertiesChanged on each set
//   ZAVSYPPropertiesChangedEventArgs  the names that changed
//
// A block copies the declarations when it is made: it does not depend on its
// factory afterwards (the factory may go first).
#include "ZAVSYPEvents.h"
#include "ZAVString.h"

#include <string>
#include <vector>

class ZAV_EXPORT ZAVSYPPropertiesChangedEventArgs : public ZAVSYPEventArgs {
  ZAV_DECLARE_CLASS(ZAVSYPPropertiesChangedEventArgs)
public:
  ZAVSYPPropertiesChangedEventArgs(ZAVBaseUnknown* origin, ZAVSYPEvent* event, std::vector<std::string> names)
      : ZAVSYPEventArgs(origin, event), _names(std::move(names)) {}
  const std::vector<std::string>& GetPropertyNames() const { return _names; }

private:
  std::vector<std::string> _names;
};

struct ZAVSYPDataBlockProperty {
  std::string name, storage;
  ZAVBaseUnknown_var defaultValue;  // may be empty
  int flag = 0;
};

class ZAV_EXPORT ZAVSYPDataBlock : public ZAVBaseUnknown {
  ZAV_DECLARE_CLASS(ZAVSYPDataBlock)
public:
  explicit ZAVSYPDataBlock(const std::vector<ZAVSYPDataBlockProperty>& properties);

  // The block's event, raised after every SetProperty with the property's name.
  static ZAVSYPEvent* PropertiesChanged();

  // Stores the value of a declared property (an empty value clears it) and raises
  // PropertiesChanged. 0; E_FAIL, storing nothing, for a name not declared.
  HRESULT SetProperty(const ZAVString& name, const ZAVBaseUnknown_var& value);
  // The value (empty when it has none); E_FAIL for a name not declared.
  HRESULT GetProperty(const ZAVString& name, ZAVBaseUnknown_var& value) const;
  // 1 when the property was set since the block was made (its default does not count).
  int IsPropertySet(const ZAVString& name) const;

  // Handlers of the block's event (the block keeps a reference to each); called in the
  // order added with the block as sender. Handlers whose target is gone are dropped.
  void AddHandler(ZAVSYPEvent* event, ZAVSYPEventHandler* handler);
  int CountHandlers() const { return static_cast<int>(_handlers.size()); }

private:
  struct Value {
    ZAVSYPDataBlockProperty declared;
    ZAVBaseUnknown_var value;
    int set = 0;
  };
  Value* Find(const ZAVString& name);
  std::vector<Value> _values;
  std::vector<ZAVSmartPtr<ZAVSYPEventHandler>> _handlers;
};

class ZAV_EXPORT ZAVSYPDataBlockFactory {
public:
  // Declares a property (access, the two texts and the last int are kept for the
  // callers' form). A name declared already is left out.
  void AddProperty(const ZAVString& name, const ZAVString& storage, int access, const ZAVUnicodeString& text,
                   const ZAVBaseUnknown_var& defaultValue, int flag, int extra, const ZAVUnicodeString& text2);
  const std::vector<ZAVSYPDataBlockProperty>& GetProperties() const { return _properties; }
  // A new block of the declared properties, with one reference for the caller.
  ZAVSYPDataBlock* CreateDataBlock() const { return new ZAVSYPDataBlock(_properties); }

private:
  std::vector<ZAVSYPDataBlockProperty> _properties;
};
