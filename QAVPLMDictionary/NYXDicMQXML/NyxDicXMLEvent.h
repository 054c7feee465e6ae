#pragma once

#include <deque>
#include <functional>

#include "QAVPLMDictionary/NYXDicMQXML/NyxDicXMLAttributes.h"
#include "platform/collections/QAVLists.h"

namespace mqxml {

/// An element whose end has not been read yet.
struct OpenElement {
  NyxDicXMLAttributes attributes;
  /// The text since the start tag, or since the latest child.
  QAVUnicodeString content = {};
  bool processed = false;
};

/// Something to do for each element at a path.
struct NyxDicXMLEvent {
  enum class Trigger {
    /// Once, at the element's first child or at its end.
    Element,
    /// Then too, and again for each later text that is not blank.
    Text,
  };

  /// Names in lower case, from the root.
  QAVListValQAVUnicodeString path;
  Trigger trigger;
  std::function<HRESULT(const OpenElement&)> process;
};

/// A deque, because a running event may add others.
using NyxDicXMLEvents = std::deque<NyxDicXMLEvent>;

}  // namespace mqxml
