#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "platform/component/QAVBaseUnknown.h"

/// The empty value of every handle.
inline constexpr std::nullptr_t NULL_var = nullptr;

/// Holds one reference on an object, seen as `Interface`; the type behind every `_var` name.
///
/// A handle takes any interface pointer or handle and asks the object for its own interface: it is empty when the
/// object does not answer. Declaring, copying, testing and destroying a handle need only a forward declaration of
/// `Interface`.
template <class Interface>
class QAVHandle {
 public:
  QAVHandle() = default;
  QAVHandle(std::nullptr_t) {}
  template <class Source>
  requires std::is_convertible_v<Source*, const IUnknown*> QAVHandle(Source* source)
      : _object(query(const_cast<std::remove_const_t<Source>*>(source))) {}
  template <class Source>
  QAVHandle(const QAVHandle<Source>& source) : _object(query(source.get())) {}
  QAVHandle(const QAVHandle& other) : _object(retained(other._object)) {}
  QAVHandle(QAVHandle&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
  QAVHandle& operator=(QAVHandle other) noexcept {
    std::swap(_object, other._object);
    return *this;
  }
  ~QAVHandle() {
    if (_object) _object->Release();
  }

  /// Takes over the caller's reference, without a query.
  static QAVHandle adopt(Interface* object) {
    QAVHandle handle;
    handle._object = object;
    return handle;
  }
  /// Takes a reference of its own, without a query.
  static QAVHandle retain(Interface* object) {
    retained(object);
    return adopt(object);
  }
  /// Hands the reference to the caller, and becomes empty.
  [[nodiscard]] Interface* detach() { return static_cast<Interface*>(std::exchange(_object, nullptr)); }

  Interface* get() const { return static_cast<Interface*>(_object); }
  Interface* operator->() const { return get(); }
  Interface& operator*() const { return *get(); }
  operator Interface*() const { return get(); }
  explicit operator bool() const { return _object != nullptr; }
  bool operator!() const { return _object == nullptr; }

  /// Handles and pointers are equal when they lead to one object, through whichever interfaces.
  bool operator==(std::nullptr_t) const { return _object == nullptr; }
  template <class Other>
  bool operator==(const QAVHandle<Other>& other) const {
    return leadsTo(other._object);
  }
  template <class Other>
  bool operator==(Other* other) const {
    if constexpr (std::is_base_of_v<QAVBaseUnknown, Other>) {
      return leadsTo(other);
    } else {
      return leadsTo(other ? other->GetImpl() : nullptr);
    }
  }

 private:
  template <class>
  friend class QAVHandle;

  bool leadsTo(const QAVBaseUnknown* other) const { return _object == other || (_object && _object->IsEqual(other)); }

  static QAVBaseUnknown* retained(QAVBaseUnknown* object) {
    if (object) object->AddRef();
    return object;
  }

  /// Whether every `Source` answers the interface by itself, so that no query is needed.
  template <class Source>
  static constexpr bool isKnownToAnswer() {
    if constexpr (!std::is_base_of_v<Interface, Source>) {
      return false;
    } else if constexpr (std::is_same_v<Interface, Source> || std::is_same_v<Interface, QAVBaseUnknown>) {
      return true;
    } else {
      return isKnownToAnswer<typename Source::MetaBase>();
    }
  }

  template <class Source>
  static QAVBaseUnknown* query(Source* source) {
    if constexpr (isKnownToAnswer<Source>()) {
      return retained(source);
    } else {
      void* answer = nullptr;
      if (!source || FAILED(static_cast<IUnknown*>(source)->QueryInterface(Interface::ClassId(), &answer)))
        return nullptr;
      return static_cast<Interface*>(answer);
    }
  }

  QAVBaseUnknown* _object = nullptr;
};

using QAVBaseUnknown_var = QAVHandle<QAVBaseUnknown>;
