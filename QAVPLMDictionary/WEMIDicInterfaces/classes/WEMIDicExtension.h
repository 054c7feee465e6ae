#pragma once

#include "QAVPLMDictionary/WEMIDicInterfaces/classes/WEMIDicClass.h"

/// A set of attributes that can be added to objects of the classes in its scope.
///
/// It has the operations of WEMIDicClass, but a query for that interface is answered apart and can be refused.
class WEMIDicExtension : public WEMIDicClass {
  QAV_DECLARE_INTERFACE(WEMIDicExtension, WEMIDicGenericClass, "{9BBD177F-677C-0000-0280-030F66000000}");

  /// The classes that the extension applies to.
  virtual HRESULT GetScopes(QAVListPtrIUnknown* classes) = 0;
  /// The same, as a list of handles.
  virtual HRESULT GetScopes(QAVListValWEMIDicElement_var& classes) = 0;
  /// Whether a customer declared the extension.
  virtual unsigned char IsCustomerExtension() const = 0;
  /// Whether the extension lies in a deployment package.
  virtual unsigned char IsDeployment() const = 0;
  /// Whether the extension belongs to the IRPC family of types.
  virtual unsigned char isIRPC() const = 0;
  /// The procedure bound to a usage of one type of method; `*procedure` must be null.
  virtual HRESULT GetProcedure(const QAVString& methodType, const QAVString& usage, WEMIDicProcedure** procedure) = 0;
  /// Adds one simple attribute for each description.
  virtual HRESULT EnrichExtensionModelingAChapter(const QAVListValQAVAttributeInfos& attributes) = 0;
  /// Lets the extension apply to a class.
  virtual HRESULT AddScope(const WEMIDicClass* scope) = 0;
  /// Takes a class out of the scope.
  virtual HRESULT RemoveScope(const WEMIDicClass* scope) = 0;
};

inline constexpr const IID& IID_WEMIDicExtension = WEMIDicExtension::interfaceId;
