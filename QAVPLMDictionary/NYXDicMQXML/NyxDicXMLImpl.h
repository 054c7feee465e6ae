#pragma once

#include "QAVPLMDictionary/NYXDicMQXML/Description.h"
#include "QAVPLMDictionary/NYXDicMQXML/NyxDicXMLHandler.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicNonCopyable.h"
#include "platform/component/QAVRef.h"

namespace mqxml {

/// Keeps the path that a reader's description has reached, and turns the items into events of the handler.
class NyxDicXMLImpl final : public NyxDicNonCopyable {
 public:
  explicit NyxDicXMLImpl(NyxDicSubXML& owner) : _owner(owner) {}
  ~NyxDicXMLImpl() override;

  NyxDicXMLHandler& handler() const { return *_handler; }

  void enter(std::string_view name);
  void leave() { _path.RemovePosition(_path.Size()); }
  void moveTo(const QAVListValQAVUnicodeString& path);

  void bind(const Content& text);
  void bind(const Attribute& attribute);
  void bind(const Foreach& loop);

 private:
  /// Runs the event at once, ignoring its result, when the handler stands on the element; else keeps it.
  void runOrKeep(NyxDicXMLEvent event);

  NyxDicSubXML& _owner;
  QAVListValQAVUnicodeString _path;
  const QAVRef<NyxDicXMLHandler> _handler = QAVMakeRef<NyxDicXMLHandler>();
};

}  // namespace mqxml
