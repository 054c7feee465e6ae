#pragma once

#include "platform/component/QAVRef.h"
#include "platform/knowledge/attributes/QAVAttributeInfosAbstractLetter.h"

/// The description of one attribute of a type: an envelope that is cheap to copy, around the letter that answers.
/// Copies share the letter, and are equal. Ask with `->`:
///
///     if (description->IsWritable()) ...
class QAVAttributeInfos {
 public:
  using Letter = QAVAttributeInfosAbstractLetter;

  /// `letter` must not be null.
  explicit QAVAttributeInfos(QAVRef<Letter> letter) : _letter(std::move(letter)) {}
  QAVAttributeInfos(const QAVAttributeInfos&) = default;
  QAVAttributeInfos& operator=(const QAVAttributeInfos&) = default;
  virtual ~QAVAttributeInfos() = default;

  Letter* operator->() const { return _letter.get(); }

  QAVUnicodeString Name() const { return _letter->Name(); }
  const QAVIType_var& Type() const { return _letter->Type(); }
  /// The label as `type` shows it.
  QAVUnicodeString GetNLSName(const QAVIType_var& type) const {
    QAVUnicodeString label;
    _letter->NLSName(type, label);
    return label;
  }

  bool operator==(const QAVAttributeInfos& other) const { return _letter == other._letter; }

 private:
  QAVRef<Letter> _letter;
};
