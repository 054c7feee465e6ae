#pragma once

#include <cstddef>
#include <utility>

#include "QAVPLMDictionary/NYXDicEmof/NyxDicEmofObject.h"

/// A reference to an element of any package. Reads as null once that element is removed.
///
/// Use it for every pointer to an element that is neither one's owner nor one's child: a package can be removed while
/// others point into it, and every failed load does just that. A link holds a reference, so the memory stays valid;
/// drop it in `FlushAll`, or two elements that point at each other keep each other alive.
///
/// `Element` may be incomplete where a link is only declared, copied or destroyed.
/// `Root` is its base class that counts references and tells removal.
template <class Element, class Root = NyxDicEmofObject>
class NyxDicLink {
 public:
  NyxDicLink() = default;
  NyxDicLink(std::nullptr_t) {}
  NyxDicLink(Element* target) : _target(target) { retain(); }
  NyxDicLink(const NyxDicLink& other) : _target(other._target) { retain(); }
  NyxDicLink(NyxDicLink&& other) noexcept : _target(std::exchange(other._target, nullptr)) {}
  NyxDicLink& operator=(NyxDicLink other) noexcept {
    std::swap(_target, other._target);
    return *this;
  }
  ~NyxDicLink() { reset(); }

  Element* get() const { return *this ? static_cast<Element*>(_target) : nullptr; }
  /// What the link was made from, even once it is removed: enough to read the name that a new target must have.
  Element* target() const { return static_cast<Element*>(_target); }
  Element* operator->() const { return get(); }
  explicit operator bool() const { return _target && !_target->isNull(); }
  /// Whether it was made from an element that has been removed since.
  bool isLost() const { return _target && _target->isNull(); }

  void reset() {
    if (auto* target = std::exchange(_target, nullptr)) target->Release();
  }

  /// Links compare and hash by what they were made from, removed or not, so that they can be keys of a `NyxOrderedSet`.
  /// Such a set is searched with a link: `set.erase(NyxDicLink(this))`.
  bool operator==(const NyxDicLink&) const = default;
  std::uint32_t fullHash() const { return nyxHash(_target); }

 private:
  void retain() {
    if (_target) _target->AddRef();
  }

  Root* _target = nullptr;
};
