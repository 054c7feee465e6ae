#pragma once

#include "QAVPLMDictionary/NYXDicTools/NyxDicNonCopyable.h"
#include "platform/text/QAVString.h"

/// Under `NYXDIC_DumpPerfoLoadStream`, times the life of a stream handler and its three busy callbacks, and dumps the
/// four timers at the end. Their labels are "Timer_<handler>" and "Timer_<handler>::<callback>".
class NyxDicHandlerTimers : public NyxDicNonCopyable {
 public:
  static constexpr char kStartElement[] = "::StartElement";
  static constexpr char kEndElement[] = "::EndElement";
  static constexpr char kCharacters[] = "::Characters";

  /// Adds its own life to the timer of one callback.
  class Scope {
   public:
    Scope(const NyxDicHandlerTimers& timers, const char* callback);
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope();

   private:
    QAVString _label;  ///< Empty when nothing is timed.
  };

  explicit NyxDicHandlerTimers(const char* handlerName);
  ~NyxDicHandlerTimers() override;

  bool isOn() const { return _isOn; }

 private:
  QAVString labelOf(const char* callback) const { return QAVString("Timer_") + _handlerName + callback; }

  const char* const _handlerName;
  const bool _isOn;
};
