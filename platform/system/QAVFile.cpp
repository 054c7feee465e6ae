/*
 * Gives out numeric descriptors for buffered C streams that are kept in one process-wide table. An
 * operation looks its descriptor up and works on the entry found, which remembers whether the
 * stream is being written and whether written data was lost. The table's lock covers the lookup
 * but not the work that follows, so a descriptor must not be closed while another thread still
 * uses it.
 */
#include "platform/system/QAVFile.h"

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <mutex>
#include <unordered_map>

#include "platform/system/QAVError.h"
#include "platform/system/QAVPath.h"

namespace {

struct OpenFile {
  std::FILE* stream = nullptr;
  QAVUnicodeString path;
  bool writing = false;
  bool lostData = false;

  HRESULT failure(const char* operation) const { return QAVSystemFailure(operation, path); }

  HRESULT writeFailure(const char* operation) {
    // Never reset: later writes and flushes are refused, and the close fails even if the stream
    // itself then closes well.
    lostData = true;
    return failure(operation);
  }

  HRESULT flush() { return !writing || std::fflush(stream) == 0 ? S_OK : writeFailure("QAVFFlush"); }

  /// The C library wants a seek between a read and a write.
  HRESULT setDirection(bool write) {
    if (writing == write) return S_OK;
    const HRESULT result = flush();
    std::fseek(stream, 0, SEEK_CUR);
    writing = write;
    return result;
  }
};

/// Descriptors are not reused, so a stale one never reaches someone else's file.
class OpenFiles {
 public:
  /// Never destroyed: files are written during exit too, and the C library flushes those left open.
  static OpenFiles& instance() {
    static OpenFiles& files = *new OpenFiles;
    return files;
  }

  unsigned add(OpenFile file) {
    // Skips 0, which means none, and after the counter wraps round also the descriptors still
    // open.
    const std::lock_guard lock(_mutex);
    while (++_last == 0 || _files.contains(_last)) continue;
    _files.emplace(_last, std::move(file));
    return _last;
  }

  OpenFile* find(unsigned descriptor) {
    const std::lock_guard lock(_mutex);
    const auto found = _files.find(descriptor);
    // The pointer stays valid after the lock is released: a rehash leaves the map's elements in
    // place, so only `remove` ends it.
    return found == _files.end() ? nullptr : &found->second;
  }

  void remove(unsigned descriptor) {
    const std::lock_guard lock(_mutex);
    _files.erase(descriptor);
  }

 private:
  std::mutex _mutex;
  std::unordered_map<unsigned, OpenFile> _files;
  unsigned _last = 0;
};

OpenFile* fileOf(unsigned descriptor) { return OpenFiles::instance().find(descriptor); }

}  // namespace

HRESULT QAVFOpen(std::string_view path, const char* mode, unsigned* descriptor) {
  if (!descriptor) return E_INVALIDARG;
  *descriptor = 0;
  if (!mode || !*mode) return E_INVALIDARG;
  QAVUnicodeString systemPath = MQYSysPath(path);
  // "e" keeps the file, and its lock, from the programs that this process starts.
  std::FILE* stream = std::fopen(systemPath.c_str(), (std::string(mode) + 'e').c_str());
  if (!stream) return QAVSystemFailure("QAVFOpen", path);
  // The C library opens a directory for reading without complaint, so it has to be refused here.
  if (struct stat status; fstat(fileno(stream), &status) == 0 && S_ISDIR(status.st_mode)) {
    std::fclose(stream);
    // Set after the close, which may itself change `errno`.
    errno = EISDIR;
    return QAVSystemFailure("QAVFOpen", path);
  }
  *descriptor = OpenFiles::instance().add({stream, std::move(systemPath)});
  return S_OK;
}

HRESULT QAVFRead(unsigned descriptor, void* buffer, std::size_t size, std::size_t* bytesRead) {
  if (bytesRead) *bytesRead = 0;
  OpenFile* file = fileOf(descriptor);
  if (!file) return E_FAIL;
  if (size == 0) return S_OK;
  if (!buffer) return E_INVALIDARG;
  if (FAILED(file->setDirection(false))) return E_FAIL;
  // Forgets an earlier end of file, so that bytes appended since can be read, and an earlier
  // error, so that the test below concerns this read alone.
  std::clearerr(file->stream);
  const std::size_t count = std::fread(buffer, 1, size, file->stream);
  if (bytesRead) *bytesRead = count;
  return std::ferror(file->stream) ? file->failure("QAVFRead") : S_OK;
}

HRESULT QAVFWrite(unsigned descriptor, std::string_view bytes) {
  return QAVFWrite(descriptor, bytes.data(), bytes.size());
}

HRESULT QAVFWrite(unsigned descriptor, const void* bytes, std::size_t size) {
  OpenFile* file = fileOf(descriptor);
  if (!file || file->lostData) return E_FAIL;
  if (size == 0) return S_OK;
  if (!bytes) return E_INVALIDARG;
  // The result needs no check: a change to writing starts from reading, when `flush` has nothing
  // to do.
  file->setDirection(true);
  return std::fwrite(bytes, 1, size, file->stream) == size ? S_OK : file->writeFailure("QAVFWrite");
}

HRESULT QAVFFlush(unsigned descriptor) {
  OpenFile* file = fileOf(descriptor);
  return file && !file->lostData ? file->flush() : E_FAIL;
}

HRESULT QAVFSize(unsigned descriptor, std::size_t* size) {
  if (!size) return E_INVALIDARG;
  *size = 0;
  OpenFile* file = fileOf(descriptor);
  // Without the flush, `fstat` would miss the bytes that are still in the stream's buffer.
  if (!file || FAILED(file->flush())) return E_FAIL;
  struct stat status;
  if (fstat(fileno(file->stream), &status) != 0) return file->failure("QAVFSize");
  *size = static_cast<std::size_t>(status.st_size);
  return S_OK;
}

HRESULT QAVFTruncate(unsigned descriptor, std::size_t size) {
  OpenFile* file = fileOf(descriptor);
  // Buffered bytes must go out before the cut, or they would be written after it and lengthen the
  // file again.
  if (!file || FAILED(file->flush())) return E_FAIL;
  const auto end = static_cast<off_t>(size);
  // `ftruncate` leaves the position alone. After a cut from 100 bytes to 10, a write at the old
  // position 100 would leave 90 zero bytes in between, hence the seek to the end.
  const bool done = ftruncate(fileno(file->stream), end) == 0 && fseeko(file->stream, 0, SEEK_END) == 0;
  return done ? S_OK : file->failure("QAVFTruncate");
}

HRESULT QAVFLock(unsigned descriptor) {
  const OpenFile* file = fileOf(descriptor);
  if (!file) return E_FAIL;
  if (flock(fileno(file->stream), LOCK_EX | LOCK_NB) != 0) {
    return errno == EWOULDBLOCK ? E_ACCESSDENIED : file->failure("QAVFLock");
  }
  struct stat status {};
  // Checked once the lock is held, so that a deletion between the open and the lock is noticed
  // too.
  return fstat(fileno(file->stream), &status) == 0 && status.st_nlink > 0 ? S_OK : E_FAIL;
}

HRESULT QAVFClose(unsigned descriptor) {
  OpenFile* file = fileOf(descriptor);
  if (!file) return E_FAIL;
  // `fclose` ends the stream even when it fails, so the entry is removed either way and the stream
  // must not be touched again.
  if (std::fclose(file->stream) != 0) file->writeFailure("QAVFClose");
  // Worked out before `remove`, which destroys the entry that `file` points to.
  const HRESULT result = file->lostData ? E_FAIL : S_OK;
  OpenFiles::instance().remove(descriptor);
  return result;
}
