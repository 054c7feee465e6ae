#pragma once

#include <memory>

#include "QAVPLMDictionary/NYXDicMQXML/Description.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicNonCopyable.h"
#include "platform/collections/QAVLists.h"

namespace mqxml {

/// A reader of small XML documents that is told what to take, instead of being given a handler.
///
///     mqxml::NyxDicXMLFile xml(path);
///     xml >> mqxml::start("kernel") >> mqxml::foreach("package", readPackage) >> mqxml::end;
///     return xml.parse(false);
///
/// A callback gets the reader positioned on its element, before the element's children are read; the text and the
/// attributes that it asks for are copied at once. Every other item waits for the parse and lasts to its end, so its
/// target must too. Names of elements and attributes match in any letter case.
class NyxDicSubXML : public NyxDicNonCopyable {
 public:
  using Manipulator = void (*)(NyxDicXMLImpl&);

  ~NyxDicSubXML() override;

  virtual NyxDicSubXML& operator>>(const Foreach& loop) = 0;
  virtual NyxDicSubXML& operator>>(const Content& text) = 0;
  virtual NyxDicSubXML& operator>>(const Start& element) = 0;
  virtual NyxDicSubXML& operator>>(Manipulator manipulator) = 0;
  NyxDicSubXML& operator>>(const Attribute& attribute);
  template <class Context>
  NyxDicSubXML& operator>>(const ForeachWithContext<Context>& loop) {
    if (!loop.callback) return *this;
    return *this >> Foreach{loop.name, [loop](NyxDicSubXML& xml) { return loop.callback(loop.context, xml); }};
  }

  /// The name of the source, for messages.
  virtual QAVUnicodeString fileLocation() const = 0;

  /// Makes the items that follow apply to the element at that path, given from the root.
  virtual void setContext(const QAVListValQAVUnicodeString& path) = 0;

 protected:
  NyxDicSubXML();

  NyxDicXMLImpl& impl() const { return *_impl; }

 private:
  std::unique_ptr<NyxDicXMLImpl> _impl;
};

}  // namespace mqxml
