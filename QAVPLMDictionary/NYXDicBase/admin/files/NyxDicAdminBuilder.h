#pragma once

#include "QAVPLMDictionary/NYXDicBase/admin/NyxDicAdminObj.h"

class NyxDicAdminDomain;
class NyxDicAdminEnvironment;
class NyxDicAdminEnvironmentDomain;
class NyxDicAdminProject;
class QAVISAXAttributes;

/// Turns the elements of one administration document into objects. Nesting is not checked: a child goes to the owner of
/// its kind that the document created last, wherever that stands.
class NyxDicAdminBuilder {
 public:
  explicit NyxDicAdminBuilder(NyxDictionary& dictionary) : _dictionary(dictionary) {}

  /// A failure has its error line.
  HRESULT process(WEMDicADMINTYPE type, const QAVISAXAttributes& attributes);

 private:
  NyxDictionary& _dictionary;
  NyxDicAdminLink<NyxDicAdminProject> _project;
  NyxDicAdminLink<NyxDicAdminDomain> _domain;
  NyxDicAdminLink<NyxDicAdminEnvironment> _environment;
  NyxDicAdminLink<NyxDicAdminEnvironmentDomain> _environmentDomain;
};
