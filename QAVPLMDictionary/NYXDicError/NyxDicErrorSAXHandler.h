#pragma once

#include <vector>

#include "platform/xml/QAVSAXDefaultHandler.h"

class ConstraintSet;

/// Reads a declaration-constraints file into a rule set. Each rule or set goes to the innermost set around it.
///
/// A faulty element gives an error line and is left out, a set with all that it holds; the rest of the file is read.
class NyxDicErrorSAXHandler : public QAVSAXDefaultHandler {
 public:
  explicit NyxDicErrorSAXHandler(ConstraintSet& root) : _openSets{&root} {}

  HRESULT StartElement(const QAVUnicodeString& uri, const QAVUnicodeString& localName,
                       const QAVUnicodeString& qualifiedName, const QAVISAXAttributes_var& attributes) override;
  HRESULT EndElement(const QAVUnicodeString& uri, const QAVUnicodeString& localName,
                     const QAVUnicodeString& qualifiedName) override;

 private:
  std::vector<ConstraintSet*> _openSets;  ///< The root first. Null for a set that is left out.
};
