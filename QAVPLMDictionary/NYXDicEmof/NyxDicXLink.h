#pragma once

#include <string_view>
#include <utility>

#include "platform/component/HRESULT.h"
#include "platform/text/QAVUnicodeString.h"

/// A cross reference of a behaviour file, such as "lib/Geo.proc#Area": a document, "#" and an id.
class NyxDicXLink {
 public:
  explicit NyxDicXLink(QAVUnicodeString href) : _href(std::move(href)) {}

  HRESULT getHref(QAVUnicodeString& href) const;
  /// What precedes the first "#".
  HRESULT getDocumentRelativePath(QAVUnicodeString& path) const;
  /// What follows the first "#"; the whole text when there is none.
  HRESULT getId(QAVUnicodeString& id) const;
  /// What follows the last "/" of the document. A backslash is part of the name.
  HRESULT getFileName(QAVUnicodeString& name) const;
  /// What follows the last "." of the file name (all of it when there is none), in lower case.
  HRESULT getFileType(QAVUnicodeString& type) const;

 private:
  std::string_view document() const;
  std::string_view fileName() const;

  QAVUnicodeString _href;
};

/// A cross reference that waits to be bound, with the property that is to hold its target.
struct NyxDicXLinkProperty {
  QAVUnicodeString propertyName;
  NyxDicXLink link;
};
