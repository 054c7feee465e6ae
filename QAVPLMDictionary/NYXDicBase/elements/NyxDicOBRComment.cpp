/*
 * Gives a comment two optional children, a role and a short role, each in a replaceable place of
 * its own. Both creation methods run through one template and differ only in place, tag and
 * interface. Writing, forgetting and flushing handle the two places one after the other and share
 * the rest of the work with the base class.
 */
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicOBRComment.h"

#include "QAVPLMDictionary/NYXDicBase/elements/InterfaceBinding.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicRole.h"
#include "QAVPLMDictionary/NYXDicBase/elements/NyxDicShortRole.h"
#include "QAVPLMDictionary/NYXDicTools/NyxDicTagWriter.h"
#include "QAVPLMDictionary/NYXDicTools/diagnostics/NyxDicTrace.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicRole.h"
#include "QAVPLMDictionary/WEMIDicInterfaces/elements/WEMIDicShortRole.h"

namespace {

template <class Role, class Interface>
HRESULT createRoleIn(NyxDicOBRComment& comment, NyxDicReplaceableChild<Role>& place, const char* tag, Interface** out) {
  // The child takes over the name that the comment has at this moment.
  const NyxDicIdentity identity(NyxDicIdentity::WithUuid, comment.name());
  const Role* role = place.create(identity, comment);
  // The creation comes before this test, so a caller that passes null gets `E_FAIL` and a trace
  // line although the child was made.
  const HRESULT rc = out ? mq::bind_Interface(role, out) : E_FAIL;
  if (FAILED(rc)) NYX_TRACE(0, "*** ERROR *** Could not create " << tag << " " << identity.name << " in " << comment);
  return rc;
}

}  // namespace

HRESULT NyxDicOBRComment::CreateRole(WEMIDicRole** role) { return createRoleIn(*this, _role, "Role", role); }

HRESULT NyxDicOBRComment::CreateShortRole(WEMIDicShortRole** shortRole) {
  return createRoleIn(*this, _shortRole, "ShortRole", shortRole);
}

HRESULT NyxDicOBRComment::GetRole(WEMIDicRole** role) const { return mq::bind_Interface(_role.get(), role); }

HRESULT NyxDicOBRComment::GetShortRole(WEMIDicShortRole** shortRole) const {
  return mq::bind_Interface(_shortRole.get(), shortRole);
}

HRESULT NyxDicOBRComment::writeXML(NyxDicTagWriter& writer) const {
  openWithText(writer);
  writer.beginChildren();
  if (const auto* role = _role.get()) role->writeXML(writer);
  if (const auto* shortRole = _shortRole.get()) shortRole->writeXML(writer);
  return writer.close();
}

void NyxDicOBRComment::childRemoved(const NyxDicObj& child) {
  // The child's kind is not tested here: after the base, both places are asked to forget it.
  NyxDicComment::childRemoved(child);
  _role.forget(child);
  _shortRole.forget(child);
}

HRESULT NyxDicOBRComment::FlushAll() {
  _role.removeAll(*this);
  _shortRole.removeAll(*this);
  return NyxDicComment::FlushAll();
}
