#pragma once

#include <string_view>
#include <type_traits>

#include "platform/component/IID.h"

class QAVInterfaceRegistry;
struct QAVRegisteredEntry;

/// The run-time description of an interface or of an implementation class. Metaclasses are initialised at compile time
/// and never destroyed, so they may be used while libraries load and unload.
class QAVMetaClass {
 public:
  enum class Kind : unsigned char { Implementation, Interface };

  constexpr QAVMetaClass(const char* name, Kind kind, const IID& id, const QAVMetaClass* base, bool inheritsBase)
      : _id(id), _name(name), _base(base), _kind(kind), _inheritsBase(inheritsBase) {}
  QAVMetaClass(const QAVMetaClass&) = delete;
  QAVMetaClass& operator=(const QAVMetaClass&) = delete;

  const char* IsA() const { return _name; }
  Kind kind() const { return _kind; }
  /// The identifier of an interface; null for an implementation class.
  const IID& GetClassId() const { return _id; }
  const QAVMetaClass* base() const { return _base; }

  /// Whether this is the given metaclass, or has it among its bases.
  bool IsAKindOf(const QAVMetaClass* other) const;
  bool IsAKindOf(std::string_view name) const;

  /// Whether an instance may be handed out as the given interface: it is this one, or a base both of the metaclass and
  /// of the C++ class.
  bool derivesFromInterface(const IID& iid) const {
    for (const QAVMetaClass* meta = this; meta; meta = meta->_inheritsBase ? meta->_base : nullptr) {
      if (meta->_kind == Kind::Interface && meta->_id == iid) return true;
    }
    return false;
  }

 private:
  friend QAVInterfaceRegistry;

  IID _id;
  const char* _name;
  const QAVMetaClass* _base;
  /// The forwarders registered for this very class, in order of registration.
  mutable QAVRegisteredEntry* _entries = nullptr;
  Kind _kind;
  bool _inheritsBase;
};

/// The one metaclass of a class that uses one of the macros below. Reach it with `Class::MetaClass()`.
template <class Class>
inline constinit QAVMetaClass QAVMetaClassOf{
    Class::metaName, Class::metaKind, Class::metaKind == QAVMetaClass::Kind::Interface ? Class::interfaceId : IID(),
    Class::MetaBase::MetaClass(), std::is_base_of_v<typename Class::MetaBase, Class>};

#define QAV_DECLARE_METACLASS(Self, Base, KindName)                              \
 public:                                                                         \
  using MetaBase = Base;                                                         \
  static constexpr const char* metaName = #Self;                                 \
  static constexpr QAVMetaClass::Kind metaKind = QAVMetaClass::Kind::KindName;   \
  static constexpr QAVMetaClass* MetaClass() { return &QAVMetaClassOf<Self>; }   \
  QAVMetaClass* GetMetaObject() const override { return &QAVMetaClassOf<Self>; } \
  static constexpr const char* ClassName() { return metaName; }

/// Opens the body of an implementation class, and leaves the access public. `Base` is the base of the metaclass: the
/// class answers whatever `Base` answers, or `Base` itself when that is an interface it derives from.
///
///     class Circle : public Shape {
///       QAV_DECLARE_CLASS(Circle, Shape);
#define QAV_DECLARE_CLASS(Self, Base)               \
  QAV_DECLARE_METACLASS(Self, Base, Implementation) \
  static_assert(true)

/// Opens the body of an interface, and leaves the access public. Interfaces use single inheritance. `Base` is the base
/// of the metaclass, which queries follow; it need not be the C++ base. `Self::ClassId()` gives the identifier.
///
///     class IRound : public IShape {
///       QAV_DECLARE_INTERFACE(IRound, IShape, "{0F3A55C2-7B1E-4D09-8A64-91C2E7B3D5F0}");
#define QAV_DECLARE_INTERFACE(Self, Base, identifier)           \
  QAV_DECLARE_METACLASS(Self, Base, Interface)                  \
  static constexpr const IID& ClassId() { return interfaceId; } \
  static constexpr IID interfaceId { identifier }
