#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicElement.h"

/// A trade that objects of certain classes can belong to, with methods of its own.
class WEMIDicDiscipline : public WEMIDicElement {
  QAV_DECLARE_INTERFACE(WEMIDicDiscipline, WEMIDicElement, "{B51FBCF7-3850-4545-9EF8-E8514E4F6280}");

  /// S_OK when the discipline is marked as exposed, else S_FALSE.
  virtual HRESULT hasQXML5Exposure() = 0;
  /// Whether a customer declared the discipline.
  virtual HRESULT GetIsCustoDiscipline(unsigned char& isCusto) = 0;
  /// Whether the discipline has a method of that type.
  virtual HRESULT supportMethodType(const QAVString& methodType, unsigned char& supported) = 0;
  /// The procedure bound to a type of method.
  virtual HRESULT getProcedureForMethodType(const QAVString& methodType, WEMIDicProcedure** procedure) = 0;
  /// The procedure bound to a usage.
  virtual HRESULT getProcedureForMethodUsage(const QAVString& usage, WEMIDicProcedure** procedure) = 0;
  /// The procedure bound to a usage of one type of method.
  virtual HRESULT getProcedureForMethodUsage(const QAVString& methodType, const QAVString& usage,
                                             WEMIDicProcedure** procedure) = 0;
  /// The discipline's creation mode.
  virtual HRESULT GetCreationMode(unsigned char& mode) = 0;
  /// Whether the class of that name belongs to the discipline.
  virtual HRESULT IsClassInDiscipline(const QAVString* className, unsigned char& isIn) = 0;
  /// Says whether a customer declared the discipline.
  virtual HRESULT SetIsCustoDiscipline(unsigned char isCusto) = 0;
  /// Whether customers may use the discipline; S_FALSE for an unknown purpose.
  virtual HRESULT IsExposedForPurpose(WEMDicCUSTOMEREXPOSITIONPURPOSE purpose, unsigned char& exposed) const = 0;
  /// The classes that belong to the discipline.
  virtual HRESULT GetClasses(QAVListPtrIUnknown* classes) = 0;
  /// Sets the creation mode.
  virtual HRESULT SetCreationMode(unsigned char mode) = 0;
  /// Says how far customers may use the discipline.
  virtual HRESULT SetCustomerExposition(WEMDicCUSTOMEREXPOSITION exposition) = 0;
  /// Adds the class of that name.
  virtual HRESULT AddClass(const QAVString& className) = 0;
};

inline constexpr const IID& IID_WEMIDicDiscipline = WEMIDicDiscipline::interfaceId;
