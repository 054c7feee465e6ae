/*
 * Lets a parser pull bytes from a file or from text in memory through one Read call. The caller
 * passes the offset each time, so a source holds no read position. Fewer bytes than asked for,
 * with S_OK, mean that the end was reached.
 */
#include "platform/xml/reader/InputSources.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/system/QAVError.h"
#include "platform/system/QAVPath.h"

namespace qav::xml {
namespace {

class FileSource final : public QAVISAXInputSource {
 public:
  // Takes over the open descriptor, which the destructor closes.
  FileSource(int file, QAVUnicodeString path) : _file(file), _path(std::move(path)) {}
  ~FileSource() override { close(_file); }

  QAVUnicodeString GetSystemId() const override { return _path; }

  HRESULT Read(std::size_t offset, std::span<char> buffer, std::size_t& count) const override {
    for (count = 0; count < buffer.size();) {
      // pread may return less than asked. With a buffer of 100 and 60 bytes received, the next
      // round asks for 40 at offset + 60. An interrupted call adds nothing and is repeated.
      const ssize_t got =
          pread(_file, buffer.data() + count, buffer.size() - count, static_cast<off_t>(offset + count));
      if (got == 0) break;
      if (got > 0) count += static_cast<std::size_t>(got);
      if (got < 0 && errno != EINTR) return QAVSystemFailure("Read", _path);
    }
    return S_OK;
  }

 private:
  int _file;
  QAVUnicodeString _path;
};

class StringSource final : public QAVISAXInputSource {
 public:
  StringSource(QAVUnicodeString text, QAVUnicodeString systemId)
      : _text(std::move(text)), _systemId(std::move(systemId)) {}

  QAVUnicodeString GetSystemId() const override { return _systemId; }

  HRESULT Read(std::size_t offset, std::span<char> buffer, std::size_t& count) const override {
    // The test comes first because copy throws for an offset beyond the end. For a text of 10
    // bytes, offset 8 and a buffer of 4, count becomes 2.
    count = offset < _text.size() ? _text.view().copy(buffer.data(), buffer.size(), offset) : 0;
    return S_OK;
  }

 private:
  QAVUnicodeString _text;
  QAVUnicodeString _systemId;
};

}  // namespace

QAVISAXInputSource_var openFileSource(const QAVUnicodeString& path) {
  const QAVUnicodeString systemPath = MQYSysPath(path);
  // Without O_NONBLOCK, opening a named pipe would wait for a writer.
  const int file = open(systemPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (file >= 0) {
    auto source = QAVISAXInputSource_var::adopt(new FileSource(file, systemPath));
    struct stat status {};
    if (fstat(file, &status) == 0 && S_ISREG(status.st_mode)) return source;
    // Releasing the source closes the file, which may change errno, so errno is set afterwards.
    source = NULL_var;
    errno = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
  }
  QAVSystemFailure("CreateInputSourceFromFile", path);
  return NULL_var;
}

QAVISAXInputSource_var makeStringSource(QAVUnicodeString text, QAVUnicodeString systemId) {
  return QAVISAXInputSource_var::adopt(new StringSource(std::move(text), std::move(systemId)));
}

}  // namespace qav::xml
