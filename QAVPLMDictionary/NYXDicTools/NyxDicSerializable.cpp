#include "QAVPLMDictionary/NYXDicTools/NyxDicSerializable.h"

#include <ostream>

#include "platform/text/QAVOmxTextStream.h"

QAVOmxTextStream& operator<<(QAVOmxTextStream& stream, const NyxDicSerializable& object) {
  object.serialize(stream);
  return stream;
}

std::ostream& operator<<(std::ostream& stream, const NyxDicSerializable& object) {
  QAVOmxTextStream text;
  object.serialize(text);
  return stream << text.view();
}
