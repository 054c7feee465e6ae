#pragma once

/// Base of the classes whose objects are neither copied nor assigned.
class NyxDicNonCopyable {
 public:
  NyxDicNonCopyable(const NyxDicNonCopyable&) = delete;
  NyxDicNonCopyable& operator=(const NyxDicNonCopyable&) = delete;
  virtual ~NyxDicNonCopyable() = default;

 protected:
  NyxDicNonCopyable() = default;
};
