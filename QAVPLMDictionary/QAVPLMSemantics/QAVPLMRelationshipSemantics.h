#pragma once

#include "platform/collections/QAVListVal.h"
#include "platform/component/HRESULT.h"
#include "platform/text/QAVUnicodeString.h"

/// Which way a deletion travels along a relationship.
enum SRPropagOnDelete : int { SRPropagOnDelete_None, SRPropagOnDelete_Outward, SRPropagOnDelete_Inward };
enum SRVisibility : int { SRVisibility_No, SRVisibility_Yes };
enum SROrientation : int { SROrientation_Neutral, SROrientation_In, SROrientation_Out, SROrientation_InOut };
/// What a relationship is sensitive to when it is synchronised.
enum SRSynchroSensitivity : int {
  SRSynchroSensitivity_None,
  SRSynchroSensitivity_Last,
  SRSynchroSensitivity_Path,
  SRSynchroSensitivity_PathAndLast,
};

class QAVPLMRelationshipSemantics;
using QAVListValQAVPLMRelationshipSemantics = QAVListVal<QAVPLMRelationshipSemantics>;

/// One entry of the catalogue of relationship semantics, a file on `QAVDictionaryPath` that is read anew at each call.
/// Only an entry that comes from the file is valid.
class QAVPLMRelationshipSemantics {
 public:
  // The vocabulary of the file. Letter case matters.
  static constexpr char _XMLName[] = "PLMRelationshipSemantics.xml";
  static constexpr char _DTDName[] = "PLMRelationshipSemantics.dtd";
  static constexpr char _AttrName[] = "Name";
  static constexpr char _AttrPropagOnDelete[] = "PropagOnDelete";
  static constexpr char _AttrVisibility[] = "Visibility";
  static constexpr char _AttrOrientation[] = "Orientation";
  static constexpr char _AttrSynchroSensitivity[] = "SynchroSensitivity";
  static constexpr char _ValuePropagOnDelete_None[] = "None";
  static constexpr char _ValuePropagOnDelete_Outward[] = "Outward";
  static constexpr char _ValuePropagOnDelete_Inward[] = "Inward";
  static constexpr char _ValueVisibility_No[] = "No";
  static constexpr char _ValueVisibility_Yes[] = "Yes";
  static constexpr char _ValueOrientation_Neutral[] = "Neutral";
  static constexpr char _ValueOrientation_In[] = "In";
  static constexpr char _ValueOrientation_Out[] = "Out";
  static constexpr char _ValueOrientation_InOut[] = "InOut";
  static constexpr char _ValueSynchroSensitivity_None[] = "None";
  static constexpr char _ValueSynchroSensitivity_Last[] = "Last";
  static constexpr char _ValueSynchroSensitivity_Path[] = "Path";
  static constexpr char _ValueSynchroSensitivity_PathAndLast[] = "PathAndLast";

  QAVPLMRelationshipSemantics() = default;
  QAVPLMRelationshipSemantics(QAVUnicodeString name, SRPropagOnDelete propagOnDelete, SRVisibility visibility,
                              SROrientation orientation, SRSynchroSensitivity synchroSensitivity);
  QAVPLMRelationshipSemantics(const QAVPLMRelationshipSemantics&) = default;
  QAVPLMRelationshipSemantics& operator=(const QAVPLMRelationshipSemantics&) = default;
  virtual ~QAVPLMRelationshipSemantics() = default;

  /// Validity counts too.
  bool operator==(const QAVPLMRelationshipSemantics&) const = default;

  /// `E_FAIL`, with the outputs untouched, for an entry that is not valid.
  HRESULT GetSemantics(QAVUnicodeString& name, SRPropagOnDelete& propagOnDelete, SRVisibility& visibility,
                       SROrientation& orientation, SRSynchroSensitivity& synchroSensitivity) const;

  /// The entries in the order of the file. One bad entry fails the whole listing, and leaves the list empty.
  static HRESULT ListAvailableRelationshipSemantics(QAVListValQAVPLMRelationshipSemantics& list);

  /// The first entry of exactly that name; `E_FAIL`, with `semantics` untouched, when there is none.
  static HRESULT GetSemanticsByName(const QAVUnicodeString& name, QAVPLMRelationshipSemantics& semantics);

 protected:
  void SetValid() { _valid = true; }

 private:
  friend class QAVSAXHandlerForSemantics;

  /// No DTD is read, so `dtdPath` is left as it is.
  static HRESULT GetXMLAndDTDFilePath(QAVUnicodeString& xmlPath, QAVUnicodeString& dtdPath);

  QAVUnicodeString _name;
  SRPropagOnDelete _propagOnDelete = SRPropagOnDelete_None;
  SRVisibility _visibility = SRVisibility_No;
  SROrientation _orientation = SROrientation_Neutral;
  SRSynchroSensitivity _synchroSensitivity = SRSynchroSensitivity_None;
  bool _valid = false;
};
