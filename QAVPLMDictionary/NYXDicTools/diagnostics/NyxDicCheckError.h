#pragma once

#include "platform/collections/QAVLists.h"
#include "platform/text/QAVUnicodeString.h"

/// One finding of a declaration check. Its text comes from the message catalogue "NyxDicCheckErrors", whose keys are
/// the error identifiers and in which "&1", "&2"... stand for the parameters.
class NyxDicCheckError {
 public:
  /// `objectId` names the object concerned, by convention as "Kind Package.Element". It may be empty.
  NyxDicCheckError(const QAVUnicodeString& errorId, const QAVUnicodeString& objectId,
                   const QAVListValQAVUnicodeString& parameters);
  NyxDicCheckError(const NyxDicCheckError&) = default;
  NyxDicCheckError(NyxDicCheckError&&) = default;
  NyxDicCheckError& operator=(const NyxDicCheckError&) = default;
  NyxDicCheckError& operator=(NyxDicCheckError&&) = default;
  virtual ~NyxDicCheckError() = default;

  QAVUnicodeString getId() const { return _errorId; }
  const QAVUnicodeString& getObjectId() const { return _objectId; }
  QAVListValQAVUnicodeString getMessageParameters() const { return _parameters; }

  /// A plain description that needs no catalogue: "errorId='...', objId='...', msgParams=['...']".
  QAVUnicodeString getAllProperties() const;
  /// The catalogue's text with the quoted parameters in place; the plain description when the catalogue has none.
  QAVUnicodeString getNlsError() const;
  /// The text that names the object, a blank, and `getNlsError()`; the plain description when the catalogue has none.
  QAVUnicodeString getNlsMessage() const;
  /// The part of the object identifier between its first blank and the next ".".
  QAVUnicodeString getPackageName() const;

  /// The catalogue's text for any key, with the quoted parameters in place; empty when it has none.
  static QAVUnicodeString catalogueText(const QAVUnicodeString& key, const QAVListValQAVUnicodeString& parameters);

 private:
  QAVUnicodeString _errorId;
  QAVUnicodeString _objectId;
  QAVListValQAVUnicodeString _parameters;
};
