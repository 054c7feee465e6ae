#include "platform/knowledge/attributes/QAVAttributePLMInfos.h"

namespace {

class PlainLetter : public QAVAttributeInfosAbstractLetter {
 public:
  PlainLetter(const QAVIType_var& type, QAVUnicodeString name, bool isWritable, QAVUnicodeString accessor)
      : _name(std::move(name)), _accessor(std::move(accessor)) {
    _type = type;
    _permissions = Permissions_visible;
    if (isWritable) _permissions |= Permissions_writable;
    if (!_accessor.empty()) _permissions |= Permissions_computed;
  }

  QAVUnicodeString Name() const override { return _name; }
  const QAVUnicodeString& Accessor() const override { return _accessor; }

 private:
  QAVUnicodeString _name;
  QAVUnicodeString _accessor;
};

}  // namespace

QAVAttributePLMInfos::QAVAttributePLMInfos(const QAVIType_var& type, const QAVUnicodeString& name, bool isWritable,
                                           const QAVUnicodeString& accessor)
    : QAVAttributeInfos(QAVMakeRef<PlainLetter>(type, name, isWritable, accessor)) {}
