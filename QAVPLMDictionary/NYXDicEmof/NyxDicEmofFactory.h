#pragma once

#include "QAVPLMDictionary/NYXDicEmof/NyxDicEmofElement.h"

/// Creates the elements of behaviour files by the names of their classes. The newest factory is the current one.
class NyxDicEmofFactory {
 public:
  NyxDicEmofFactory() { _instance = this; }
  NyxDicEmofFactory(const NyxDicEmofFactory&) = delete;
  NyxDicEmofFactory& operator=(const NyxDicEmofFactory&) = delete;
  virtual ~NyxDicEmofFactory();

  /// Null once the newest factory is gone.
  static NyxDicEmofFactory* getInstance() { return _instance; }
  static QAVRef<NyxDicEmofElement> createWithCurrent(std::string_view metaClass);

  /// A new element with one reference for the caller, or null with an error line. The base knows no class.
  virtual NyxDicEmofElement* create(const QAVString& metaClass);

 private:
  static NyxDicEmofFactory* _instance;
};
