#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/WEMIDicFwd.h"
#include "platform/component/HRESULT.h"
#include "platform/text/QAVUnicodeString.h"

class NyxDicProvider_ABC;
class NyxDictionary;

/// The process context: it owns the one dictionary, hands out its manager, and follows the host from login to exit.
///
/// It exists from the loading of the library to the very end of the process. Callers serialise their calls.
class NyxDicData {
 public:
  static NyxDicData& env();

  NyxDicData(const NyxDicData&) = delete;
  NyxDicData& operator=(const NyxDicData&) = delete;

  /// The dictionary, which the first call creates. Null once it has been flushed.
  NyxDictionary* getDictionary();
  /// Puts the dictionary, which is created when there is none, in factory mode and lets the provider fill it. Only the
  /// first provider is asked. The dictionary is given, and kept, even when the load fails.
  HRESULT createDictionary(NyxDictionary*& oDictionary, NyxDicProvider_ABC& iProvider);
  bool isDictionaryValid() const { return _dictionary != nullptr; }
  /// The dictionary that is held. Calling this while there is none ends the process.
  NyxDictionary& getDictionaryImplByUsingGlobalVariable() const;

  /// Hands out the manager with one reference for the caller. The first call subscribes to the host's idle event.
  HRESULT get_WEMIDicMgr(WEMIDicMgr*& oMgr);

  /// Lets go of the dictionary, which lives on while a caller holds an interface on it. Under the test tool it is
  /// flushed first.
  void Flush();

  /// True until the host's first idle notification.
  bool isLoginTime() const { return _isLoginTime; }
  /// True once the process has begun to exit.
  bool isExitTime() const { return _isExitTime; }
  /// The decimal point of the C locale when the library was loaded.
  const QAVUnicodeString& decimalPoint() const { return _decimalPoint; }

  /// The number in `NYXDIC_LOG_LOADED_METADATA`; 0 when it is not set.
  int loadedMetadataLogLevel() const;
  /// The number in `NYXDIC_LOG_LOADED_ADMIN`; 0 when it is not set.
  int loadedAdminLogLevel() const;
  /// The number in `NYXDIC_ADMIN_TRACE_LEVEL`; 0 when it is not set.
  int adminTraceLevel() const;

 private:
  friend class NyxDicCommand;
  friend int exit_flush(int code);

  NyxDicData();

  void adopt(NyxDictionary* dictionary);
  /// Whether the host, nameless until now, has just turned out to be a batch tool.
  bool noteApplicationName();
  /// Whether the time has just come to load the rest of the cache: the login is over, or there will be none.
  bool followLogin(bool becameBatchTool);
  void endLogin();

  NyxDictionary* _dictionary = nullptr;  ///< Holds one reference.
  bool _mayCreateDictionary = true;
  bool _hasProviderRun = false;
  bool _isFirstCall = true;
  bool _isLoginTime = true;
  bool _wasLoginTimeAtLastCall = false;
  bool _isExitTime = false;
  QAVUnicodeString _lastApplicationName;
  QAVUnicodeString _decimalPoint;
};

/// The exit hook: flushes the process context, and gives `code` back.
int exit_flush(int code);
