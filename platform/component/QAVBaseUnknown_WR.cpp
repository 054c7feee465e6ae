#include "platform/component/QAVBaseUnknown_WR.h"

/// The satellite that all weak references to one object share. The object holds one reference on it.
class QAVBaseUnknown_WR::Anchor : public QAVBaseUnknown {
 public:
  explicit Anchor(QAVBaseUnknown& target) : object(&target) {}

  QAVBaseUnknown* object;

 private:
  void leaveObject() override {
    object = nullptr;
    Release();
  }
};

QAVBaseUnknown_WR::QAVBaseUnknown_WR(const IUnknown* object) {
  if (!object) return;
  QAVBaseUnknown& target = *object->GetImpl();
  QAVBaseUnknown* anchor = target._satellites;
  while (anchor && anchor->forwarderNumber()) anchor = anchor->_satellites;
  if (!anchor) {
    anchor = new Anchor(target);
    target.attach(*anchor);
  }
  _anchor = anchor;
}

QAVBaseUnknown_var QAVBaseUnknown_WR::GetComponent() const {
  QAVBaseUnknown* object = _anchor ? static_cast<const Anchor&>(*_anchor).object : nullptr;
  // The anchor is told last, after the destructors of the derived classes have run.
  return object && object->m_cRef > 0 ? object : nullptr;
}
