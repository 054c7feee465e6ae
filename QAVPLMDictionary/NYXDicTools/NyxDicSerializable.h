#pragma once

#include <iosfwd>

class QAVOmxTextStream;

/// Base of the objects that can print themselves, to the platform's text stream or to a standard one.
class NyxDicSerializable {
 public:
  virtual ~NyxDicSerializable() = default;
  virtual void serialize(QAVOmxTextStream& stream) const = 0;

 protected:
  NyxDicSerializable() = default;
  NyxDicSerializable(const NyxDicSerializable&) = default;
  NyxDicSerializable& operator=(const NyxDicSerializable&) = default;
};

QAVOmxTextStream& operator<<(QAVOmxTextStream& stream, const NyxDicSerializable& object);
std::ostream& operator<<(std::ostream& stream, const NyxDicSerializable& object);
