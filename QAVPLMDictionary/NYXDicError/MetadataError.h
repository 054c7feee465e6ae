#pragma once

#include <vector>

#include "platform/component/HRESULT.h"
#include "platform/text/QAVUnicodeString.h"

/// One kind of mistake in the metadata, and every place where it was found.
///
/// The writers report all occurrences so far, in order of recording, and write nothing while there is none. `file` is a
/// descriptor from `QAVFOpen`, which stays open.
class MetadataError {
 public:
  /// What the declaration-constraints file says about the mistake.
  struct Description {
    QAVUnicodeString number;
    QAVUnicodeString message;
    QAVUnicodeString explanationURL;
    bool isWarning = false;
  };

  struct Occurrence {
    QAVUnicodeString uuid;
    QAVUnicodeString elementName;
    QAVUnicodeString metadata;  ///< The element's package; for a package, its modeler.
  };

  MetadataError() = default;
  MetadataError(const MetadataError&) = delete;
  MetadataError& operator=(const MetadataError&) = delete;
  virtual ~MetadataError() = default;

  virtual QAVUnicodeString getErrorMSG() const { return _description.message; }
  virtual QAVUnicodeString getErrorNo() const { return _description.number; }
  virtual QAVUnicodeString getExplanationURL() const { return _description.explanationURL; }
  bool isWarning() const { return _description.isWarning; }

  /// Occurrences are never merged: a declaration that is checked twice is listed twice.
  virtual HRESULT addOccurence(QAVUnicodeString uuid, QAVUnicodeString elementName, QAVUnicodeString metadata);
  const std::vector<Occurrence>& occurrences() const { return _occurrences; }

  virtual HRESULT writeHTMLReport(unsigned int file) const;
  virtual HRESULT writeXMLReport(unsigned int file) const;
  /// One line on standard output for each occurrence.
  virtual HRESULT writeShellReport() const;

 protected:
  explicit MetadataError(Description description) : _description(std::move(description)) {}
  Description& description() { return _description; }

 private:
  /// "[ERROR C001]".
  QAVUnicodeString label() const;

  Description _description;
  std::vector<Occurrence> _occurrences;
};
