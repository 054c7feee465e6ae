#pragma once

#include "QAVPLMDictionary/NYXDicBase/values/NyxDicClauseOwner.h"

/// One condition of a range, named by its operator: "Equal", "LessThan", "Between", "Program". It has a value, or sub
/// clauses ("Min", "MaxEqual") that are clauses like itself. It answers `WEMIDicRangeClause`.
class NyxDicRangeClause : public NyxDicClauseOwner {
  QAV_DECLARE_CLASS(NyxDicRangeClause, NyxDicClauseOwner);

 public:
  static constexpr char kEqual[] = "Equal";
  static constexpr char kProgram[] = "Program";

  NyxDicRangeClause() : NyxDicClauseOwner(WEMDicRANGECLAUSE) {}
  explicit NyxDicRangeClause(const NyxDicIdentity& identity) : NyxDicRangeClause() { NyxDicNamed::Init(identity); }

  // Operator, value and sub clauses

  QAVUnicodeString getTag() const { return name().asQUS(); }
  QAVUnicodeString GetTag() const override { return getTag(); }

  /// `E_FAIL` for a clause without a name.
  HRESULT GetTag(QAVUnicodeString& tag) const;

  const QAVUnicodeString& value() const { return _value; }
  HRESULT GetValue(QAVUnicodeString& value) const;
  HRESULT getCDATA(QAVUnicodeString& value) const override { return GetValue(value); }

  /// Appends to the value, since character data may arrive in pieces.
  HRESULT setValue(const QAVUnicodeString& piece);

  /// `clause` is null after a failure.
  HRESULT createRangeSubClause(const NyxDicIdentity& identity, NyxDicRangeClause*& clause);
  HRESULT GetRangeSubClauseList(QAVListPtrIUnknown& clauses) const { return GetRangeClauseList(clauses); }

  // XML attributes. They are kept as given, "Name" included, and never become properties.

  /// Refuses an empty name or value, and a name that the clause has already.
  HRESULT setAttribute(std::string_view name, std::string_view value) override;

  /// `S_FALSE` and the empty text when the clause has no such attribute.
  HRESULT getAttribute(const QAVUnicodeString& name, QAVUnicodeString& value) const override;

  /// The attributes "Name" and "Argument" of a "Program" clause. `E_FAIL` on any other clause.
  HRESULT GetProgramName(QAVUnicodeString& name) const { return getProgramAttribute("Name", name); }
  HRESULT GetProgramArgument(QAVUnicodeString& argument) const { return getProgramAttribute("Argument", argument); }

  // Label and writing

  /// The value is part of the tag, so that each allowed value can have a label.
  HRESULT GetNLSTag(QAVUnicodeString& tag) const override;
  using NyxDicClauseOwner::GetNLSTag;

  /// Callers read the value of a clause from this list, as a name without a value. It is not what the writers write.
  HRESULT listXMLAttributes(NyxDicXMLAttributes& attributes) const override;

  HRESULT writeXML(NyxDicTagWriter& writer) const override;
  HRESULT writeCache(NyxDicTagWriter& writer) const override;

 private:
  HRESULT getProgramAttribute(const char* attribute, QAVUnicodeString& value) const;
  void openWithValue(NyxDicTagWriter& writer) const;

  QAVUnicodeString _value;
  NyxOrderedMap<QAVUnicodeString, QAVUnicodeString> _xmlAttrNames;
};
