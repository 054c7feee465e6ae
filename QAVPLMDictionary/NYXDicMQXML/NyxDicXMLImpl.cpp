#include "QAVPLMDictionary/NYXDicMQXML/NyxDicXMLImpl.h"

#include "QAVPLMDictionary/NYXDicMQXML/NyxDicSubXML.h"
#include "QAVPLMDictionary/NYXDicTools/StringAlgo.h"

namespace mqxml {

void end(NyxDicXMLImpl& reader) { reader.leave(); }

// A caller's stream may keep the handler; the events point into this reader and its targets.
NyxDicXMLImpl::~NyxDicXMLImpl() { _handler->removeEvents(); }

void NyxDicXMLImpl::enter(std::string_view name) { _path.Append(mq::string_algo::lower(name)); }

void NyxDicXMLImpl::moveTo(const QAVListValQAVUnicodeString& path) {
  _path.RemoveAll();
  for (const QAVUnicodeString& name : path) enter(name);
}

void NyxDicXMLImpl::bind(const Content& text) {
  if (!text.target) return;
  runOrKeep({_path, NyxDicXMLEvent::Trigger::Text, [text](const OpenElement& element) {
               *text.target = element.content;
               return S_OK;
             }});
}

void NyxDicXMLImpl::bind(const Attribute& attribute) {
  runOrKeep({_path, NyxDicXMLEvent::Trigger::Element, [attribute](const OpenElement& element) {
               return element.attributes.getValue(attribute.name, *attribute.target);
             }});
}

void NyxDicXMLImpl::bind(const Foreach& loop) {
  if (!loop.callback) return;
  enter(loop.name);
  _handler->addEvent(
      {_path, NyxDicXMLEvent::Trigger::Element, [this, path = _path, callback = loop.callback](const OpenElement&) {
         _owner.setContext(path);
         return callback(_owner);
       }});
  leave();
}

void NyxDicXMLImpl::runOrKeep(NyxDicXMLEvent event) {
  if (const OpenElement* element = _handler->currentElementAt(_path)) {
    event.process(*element);
  } else {
    _handler->addEvent(std::move(event));
  }
}

}  // namespace mqxml
