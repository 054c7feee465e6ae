#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/WEMIDicFwd.h"

/// The way into the library for a host whose environments come from descriptions, not from an administration file.
///
/// The first call of the process loads the one dictionary and puts it in factory mode. Every later call, on any
/// factory, hands that dictionary out as it is. So does a call after a failed one: what was loaded stays.
class NYXDictionaryFactory : public QAVBaseUnknown {
 public:
  NYXDictionaryFactory();

  /// Loads the ".environment" files and the three package lists found along `QAVDictionaryPath`.
  HRESULT GetDictionary(WEMIDicMgr_var& oDictionary);
  /// Loads the metadata, then the environments, that the caller's stream sends.
  HRESULT GetDictionary(WEMIDicMgr_var& oDictionary, WEMIDicStream& iFromServer);

 private:
  QAVHandle<WEMIDicGet> get_;
};
