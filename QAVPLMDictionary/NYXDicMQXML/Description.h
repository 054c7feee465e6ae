#pragma once

// The items that describe to a reader what to take from a document. See `NyxDicSubXML`.

#include <functional>
#include <utility>

#include "platform/component/HRESULT.h"
#include "platform/text/QAVUnicodeString.h"

namespace mqxml {

class NyxDicSubXML;
class NyxDicXMLImpl;

/// Goes down into the child elements of that name.
struct Start {
  QAVUnicodeString name;
};
inline Start start(QAVUnicodeString name) { return {std::move(name)}; }

/// Goes back up one element.
void end(NyxDicXMLImpl& reader);

/// Takes the text of the current element.
struct Content {
  QAVUnicodeString* target;
};
inline Content content(QAVUnicodeString& target) { return {&target}; }

/// Takes an attribute of the current element. When the element lacks it the target is emptied and, unless the attribute
/// is asked for from the element's own callback, the parse fails.
struct Attribute {
  Attribute(QAVUnicodeString attributeName, QAVUnicodeString& value) : name(std::move(attributeName)), target(&value) {}

  QAVUnicodeString name;
  QAVUnicodeString* target;
};

/// Runs a callback for each child element of that name. A failing callback fails the parse.
struct Foreach {
  using Callback = std::function<HRESULT(NyxDicSubXML&)>;

  QAVUnicodeString name;
  Callback callback;
};
inline Foreach foreach (QAVUnicodeString name, Foreach::Callback callback) {
  return {std::move(name), std::move(callback)};
}

/// The same for a plain function that needs a context.
template <class Context>
struct ForeachWithContext {
  ForeachWithContext(QAVUnicodeString elementName, HRESULT (*function)(Context*, NyxDicSubXML&), Context* argument)
      : name(std::move(elementName)), callback(function), context(argument) {}

  QAVUnicodeString name;
  HRESULT (*callback)(Context*, NyxDicSubXML&);
  Context* context;
};

}  // namespace mqxml
